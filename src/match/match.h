// The game in play. The players' lines, energy and fouls, and the teams' fouls and time-outs, are
// in their records; the rest is here. A plain value that holds ids only and is never saved.
//
//   setUpGame (setup.h)      BeforeTipOff
//   startGame (engine.h)     Live      <--------------------+
//   step or playPeriod       PeriodOver                     |
//   endPeriod                Break, then resumePlay --------+
//                            or FinalBuzzer
//   bookGame (booking.h)     Booked
//
// A call that does not fit the stage does nothing. The user's say is in orders.h.
#pragma once

#include "league/league.h"
#include "match/play.h"

#include <optional>
#include <string>
#include <vector>

namespace zelvor {

inline constexpr int foulOutLimit = 6;
inline constexpr double fullEnergy = 100;

enum class MatchStage { NotSetUp, BeforeTipOff, Live, PeriodOver, Break, FinalBuzzer, Booked };

enum class EngineStep { StartPossesion, inbound, rebound, FreeThrows, looseball };

enum class PaceOrder { Normal, Fast, Slow };

enum class SetPlayType { Isolation, Drive, PostUp, Three };
constexpr auto textsOf(SetPlayType) {
    return textTable("单打", "突破", "背身单打", "三分球");
}

/// The play that the user can call for one of his five.
struct CalledPlay {
    zelvor::SetPlayType SetPlayType = zelvor::SetPlayType::Isolation;
    int SelectedSlot = 0;      ///< A place on the court, whoever stands there.
    bool RunPlayArmed = false; ///< Paid for, and waiting for the next shot.
};

struct Crowd {
    int spectators = 0;
    bool soldOut = false; ///< More wanted in than the arena holds.
};

struct Match {
    MatchStage stage = MatchStage::NotSetUp;

    // Who plays. In the All-Star game the two teams only lend their rows to East and West.
    EnumArray<Side, TeamId> todaysGames;
    Lineup Home, Away;               ///< Copies of the rosters, which substitutions leave alone.
    std::optional<Side> userSide;    ///< None in a game between computer teams.
    bool AllStarWeekend = false;     ///< Stays set while the All-Star game's result is shown.
    std::optional<Crowd> Attendance; ///< Only at the games of the user's team.

    // How it stands.
    GameClock clock;
    int HomeScoreVar = 0, AwayScoreVar = 0;
    Play lastPlay;
    /// Since the last jump ball; if watched, this period's. Before the tip-off, only its row.
    std::vector<PlayByPlayRow> PlayByPlay{PlayByPlayRow{}};

    // What comes next.
    EngineStep NextGamePlay = EngineStep::StartPossesion;
    Side possesion = Side::Home;
    bool Skiptime = false;     ///< The next step is free: the clock stands.
    bool SubsPossible = false; ///< The ball is dead.
    PlayerId FTPID = noPlayer; ///< At the line, while `NextGamePlay` is `FreeThrows`.
    int FTC = 2, FTShot = 0;   ///< His throws: awarded, and taken so far.

    // The user's orders.
    PaceOrder TimeManagement = PaceOrder::Normal;
    bool IntentionalFoul = false;
    CalledPlay PlayerPlayByPlay;
    int DoubleTeamsTotal = 0;
    bool pendingTimeout = false; ///< Requested, and charged already.
    bool pendingSubs = false;
    /// How the two request buttons look. A break puts the lamps out and leaves the requests.
    bool timeoutLooksPending = false, subsLooksPending = false;
    bool TimeOutActive = false; ///< No step is played until `resumePlay`.

    Lineup& lineup(Side side) { return side == Side::Home ? Home : Away; }
    const Lineup& lineup(Side side) const { return side == Side::Home ? Home : Away; }
    int& score(Side side) { return side == Side::Home ? HomeScoreVar : AwayScoreVar; }
    int score(Side side) const { return side == Side::Home ? HomeScoreVar : AwayScoreVar; }
    int lead(Side side) const { return score(side) - score(opposite(side)); }

    bool youAreAtHome() const { return userSide == Side::Home; }
    bool isOver() const { return stage >= MatchStage::FinalBuzzer; }
    /// The user plays in it, and it is set up and not yet over: his orders count.
    bool takesOrders() const { return userSide && stage != MatchStage::NotSetUp && !isOver(); }

    /// Makes `play` the last one, and lists it with the score and the clock.
    void post(const Play& play) {
        lastPlay = play;
        PlayByPlay.push_back({play, HomeScoreVar, AwayScoreVar, clock});
    }
};

/// The user watches this side play and makes its substitutions himself.
bool userCoaches(const League& league, const Match& match, Side side);

/// The club's name, or the All-Star squad's.
std::string sideName(const League& league, const Match& match, Side side);

/// The line under the scoreboard: the last play, the jump ball's winner, or the wait for it.
std::string VarGameText(const League& league, const Match& match);

/// "Att. " and the crowd; empty for a game without one.
std::string AttendanceText(const Match& match);

/// The sum of a lineup's lines in the current game, bench included.
BoxScore teamTotals(const League& league, const Lineup& lineup);

/// He has been on the court in the current game, or has a figure or a foul to his name in it.
bool hasPlayed(const PlayerRecord& player);

} // namespace zelvor
