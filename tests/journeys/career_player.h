// Plays a career by touch, for as long as one likes, and checks the league as it goes.
#pragma once

#include "journeys/front_office.h"

#include <functional>

namespace zelvor {

/// The screens at which the player rests between two moves.
enum class Scene {
    Hub,
    TradeProposal,
    GameDay,
    Awards,
    Champion,
    PlayerReport,
    CoachReport,
    OffSeasonTask,
    DraftBoard,
    DraftRoom,
};

/// Each is a chance in percent.
struct Habits {
    int shortRun = 60; ///< Of a few games from the hub, instead of all that are left.
    int watch = 10;    ///< Of watching a game that he is asked about.
    int quit = 4;      ///< Of quitting and continuing, wherever that loses little.
};

/// Plays every season in one run, and neither watches nor quits.
inline constexpr Habits inAHurry{0, 0, 0};

/// Takes over a career that `startCareer` or `continueCareer` has opened. A fault of the game,
/// such as a dead end, an unsound league or a continued one that differs, is a std::runtime_error.
class CareerPlayer {
public:
    struct Tally {
        int watchedGames = 0, proposals = 0, picks = 0, continues = 0;
    };

    CareerPlayer(Driver& game, std::uint64_t seed, Habits habits = {});

    Scene scene();
    /// Makes one move: a few taps, from one scene to the next.
    void step();
    void playUntil(const std::function<bool()>& arrived);
    void playUntil(Scene goal);
    /// Ends at the hub, before the first game of the season that follows them.
    void playSeasons(int seasons);

    const Tally& tally() const { return tally_; }

private:
    const League& league() { return game_.app().league; }
    bool feelsLike(int percent) { return whim_.below(100) < percent; }

    void atHub();
    void prepareSeason();
    void startRun();
    void answerProposal();
    void atGameDay();
    void watchGame();
    void atChampion();
    void atTask();
    void atDraft();
    /// Quits, continues, and expects to find `saved`, or the league that closing its season makes
    /// of it.
    void quitAndContinue(League saved);

    Driver& game_;
    FrontOffice office_{game_};
    Random whim_; ///< Apart from the game's own chance.
    Habits habits_;
    Tally tally_;
    int preparedYear_ = 0;
    std::optional<League> atLastTitle_; ///< Held while he means to quit in the off-season.
};

} // namespace zelvor
