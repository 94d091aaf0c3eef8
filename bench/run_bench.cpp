#include "driver/openings.h"
#include "match/screens/game_day.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

namespace zelvor {
namespace {

/// Eighty games a team from the schedule screen, results off, with all their saves and no frames.
/// The target is 3.5 s.
void SeasonThroughTheScreens(benchmark::State& state) {
    constexpr int games = 80;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        const TemporaryFolder folder;
        Driver game(folder.path(), 1);
        startCareer(game, {.gamesPerTeam = games});
        game.tap("MainTeamMenu.Btn2");
        for (int card = 1; card < games; ++card)
            game.tap("ScheduleMC.NextGame");
        const GameDay& day = *game.app().gameDay;
        state.ResumeTiming();

        game.tap("ScheduleMC.Simulate");
        for (game.settle(); day.NowInGame(); game.settle()) {
            if (day.state == RunState::Choice)
                game.tap("InGameStats.NextGame");
            else
                game.tap(day.ViewMyResults ? "InGameStats.ViewResultsBTN"
                                           : "InGameStats.NextGameBtnToday");
        }
    }
}
BENCHMARK(SeasonThroughTheScreens)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace zelvor
