// Whole seasons of 80 games a team, early and late in a career.
#include "long_career.h"
#include "match/engine.h"

namespace zelvor {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

Milliseconds playThroughTheScreens(Driver& game) {
    game.tap("MainTeamMenu.Btn2");
    for (int card = 1; card < game.app().league.vars.GamesPerTeam; ++card)
        game.tap("ScheduleMC.NextGame");
    game.paint();

    const auto start = Clock::now();
    simulateFromSchedule(game);
    return Clock::now() - start;
}

struct BareSeason {
    Milliseconds games{}, saves{};
    bool allSaved = true;
};

/// The same games and the same saves, by the rules alone.
BareSeason playBare(App& app) {
    BareSeason season;
    Match match;
    const auto start = Clock::now();
    while (playNextGame(app.league, app.random, match) == SetUpResult::Ready) {
        if (!match.userSide)
            continue;
        const auto buzzer = Clock::now();
        season.allSaved &= app.saves.saveData();
        season.saves += Clock::now() - buzzer;
    }
    season.games = Clock::now() - start - season.saves;
    return season;
}

/// From the schedule screen to the awards with results off, with every frame and every save. The
/// targets are 3.5 s, and an `overBare` of 2.
void SeasonThroughTheScreens(benchmark::State& state) {
    const auto mean = [&](const char* name, double value) {
        state.counters[name] = {state.counters[name] + value, benchmark::Counter::kAvgIterations};
    };
    for ([[maybe_unused]] auto round : state) {
        const BareSeason bare = playBare(CareerInSeason(state.range()).game.app());
        CareerInSeason career(state.range());
        const Milliseconds took = playThroughTheScreens(career.game);
        if (!bare.allSaved || !career.game.shows("EOYAwardsMC") || career.game.shows("AlertPage"))
            return state.SkipWithError("the season was not played and saved");
        state.SetIterationTime(took.count() / 1000);
        mean("bareGames_ms", bare.games.count());
        mean("bareSaves_ms", bare.saves.count());
        mean("overBare", took / (bare.games + bare.saves));
    }
}

/// Season 50 may cost three times season 2.
void WholeYear(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        CareerInSeason career(state.range());
        const auto start = Clock::now();
        playPaintedYear(career.game);
        state.SetIterationTime(Milliseconds(Clock::now() - start).count() / 1000);
    }
}

void earlyAndLate(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("season")->Arg(1)->Arg(2)->Arg(50);
    benchmark->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(SeasonThroughTheScreens)->Apply(earlyAndLate);
BENCHMARK(WholeYear)->Apply(earlyAndLate);

} // namespace
} // namespace zelvor
