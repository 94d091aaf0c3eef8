/*
 * Plays one career by touch, once, and lends out its years. StoreInSeason takes a copy of the
 * store kept for a season, and CareerInSeason continues the career from that copy, so what a
 * benchmark plays does not reach the shared one. The free functions move a game on and paint
 * frames as they go.
 */
#include "long_career.h"

#include "driver/openings.h"
#include "journeys/career_player.h"
#include "match/screens/game_day.h"
#include "ui/window.h"

namespace zelvor {
namespace {

namespace fs = std::filesystem;

class LongCareer {
public:
    LongCareer() { startCareer(game_, {.gamesPerTeam = 80}); }

    /// Plays on as far as need be.
    fs::path storeInSeason(std::int64_t season) {
        // If season 3 is asked for first, stores 1, 2 and 3 are kept on the way; a later request
        // for season 2 finds kept_ at 3 and plays nothing.
        for (; kept_ < season; ++kept_) {
            player_.playSeasons(kept_ == 0 ? 0 : 1);
            game_.tap("HeaderDisplay.SaveBtn");
            fs::copy(folder_.path() / "live", copyOf(kept_ + 1));
        }
        return copyOf(season);
    }

private:
    fs::path copyOf(std::int64_t season) const { return folder_.path() / std::to_string(season); }

    TemporaryFolder folder_;
    Driver game_{folder_.path() / "live", 1};
    CareerPlayer player_{game_, 1, inAHurry};
    int kept_ = 0;
};

} // namespace

StoreInSeason::StoreInSeason(std::int64_t season) : TemporaryFolder(fs::current_path()) {
    // Static, so that the benchmarks of one process share the career and no season is played
    // twice, in whatever order they ask.
    static LongCareer career;
    fs::copy(career.storeInSeason(season), path());
    const Store tidied(path()); // closing it folds its log into the file, as quitting does
}

CareerInSeason::CareerInSeason(std::int64_t season) : store(season) {
    continueCareer(game);
}

void settleWithFrames(Driver& game) {
    // The frame is painted in the loop's last clause, so the final hand-over is followed by a
    // frame too, and an idle scheduler still gets one.
    for (bool busy = true; busy; game.paint()) {
        const auto frameEnds = std::chrono::steady_clock::now() + ui::Window::workPerFrame;
        while (busy && std::chrono::steady_clock::now() < frameEnds)
            busy = game.app().scheduler.handOver();
    }
}

void simulateFromSchedule(Driver& game) {
    const GameDay& day = *game.app().gameDay;
    game.tap("ScheduleMC.Simulate");
    for (settleWithFrames(game); day.NowInGame(); settleWithFrames(game)) {
        if (day.state == RunState::Choice)
            game.tap("InGameStats.NextGame");
        else
            game.tap(day.ViewMyResults ? "InGameStats.ViewResultsBTN"
                                       : "InGameStats.NextGameBtnToday");
    }
}

void playPaintedYear(Driver& game) {
    CareerPlayer player(game, 1, inAHurry);
    // The starting year is captured once, while the league's own year is read anew at each call.
    player.playUntil([&, year = game.app().league.vars.SeasonYear] {
        game.paint();
        return game.app().league.vars.SeasonYear > year && player.scene() == Scene::Hub;
    });
}

} // namespace zelvor
