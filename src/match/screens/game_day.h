// A run of games as the user lives it. Its state decides which buttons show and what they do.
//
//   set-up --> Choice --> WaitingForTip --> Live <--> TimeOut, Substitution, Break
//      |          |                          |
//      +------> Simulating ---------------> buzzer --> Result --> the next set-up, or Idle
#pragma once

#include "match/match.h"
#include "platform/scheduler.h"

namespace zelvor {

struct App;

enum class RunState {
    Idle,          ///< No run: the game screen is not up.
    Simulating,    ///< A period to an event, with nothing to press.
    Choice,        ///< The user's game, to be watched or simulated.
    WaitingForTip, ///< He will watch it, and may still change his plan.
    Live,          ///< A step to each tick of `myTimer`.
    TimeOut,
    Substitution, ///< A request was granted; play holds until the game plan closes.
    Break,        ///< A quarter or an overtime waits for the continue button before its first step.
    Result,
};

/// What the game screen shows under the scoreboard.
enum class LowerPanel { BoxScore, PlayByPlay, AllStarSquads };

/// The wait before each step of a watched game: slow, medium and fast.
inline constexpr std::array gameSpeeds{std::chrono::milliseconds(3500),
                                       std::chrono::milliseconds(1500),
                                       std::chrono::milliseconds(100)};

struct GameDay {
    explicit GameDay(App& app);

    RunState state = RunState::Idle;
    Match match;
    bool sameStage = true; ///< The last game did not end a playoff round.

    bool ViewMyResults = true;
    /// The play-by-play page is open. It stays over the games of a run, until the switch closes it.
    bool SwitchViewer = false;
    LowerPanel panel = LowerPanel::BoxScore; ///< What shows on top.
    Side DisplayBoxScores = Side::Home;
    /// The user's players whose cards the lineup has shown in this game. A card once shown stays,
    /// wherever a swap or the rotation puts him.
    std::vector<PlayerId> lineupShown;
    std::chrono::milliseconds gameSpeedMilliseconds = gameSpeeds.front();

    Timer ThisTimer;    ///< Starts a simulated game, so that none runs inside the end of another.
    Timer QuarterTimer; ///< Ends a period.
    Timer myTimer;

    bool NowInGame() const { return state != RunState::Idle; }
    /// What the panel shows once the All-Star squads are put away.
    LowerPanel openPanel() const {
        return SwitchViewer ? LowerPanel::PlayByPlay : LowerPanel::BoxScore;
    }
    /// Play stands until the start or the continue button.
    bool waits() const {
        return state == RunState::WaitingForTip || state == RunState::TimeOut ||
               state == RunState::Break;
    }
};

// The game screen's buttons that move the run on. Each shows only in the states that it fits.
void FncWatchGame(App& app);
void FncNextGame(App& app);
void FncApplyCoachingStartGame(App& app);
void FncNextQuarterBtnCont(App& app);
void FncNextGameBtnToday(App& app);
void FncSubsButton(App& app);

/// The game plan was closed over a game: play that it held goes on.
void SubsButtonApplyFnc(App& app);

} // namespace zelvor
