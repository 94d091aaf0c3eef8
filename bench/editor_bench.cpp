// A step of the player editor, which the roster rule judges before it stands, on the built-in
// league and on one of 10,000 players. The target is well within a frame of 16 ms.
#include "driver/driver.h"
#include "editor/scoring.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

namespace zelvor {
namespace {

/// The built-in league, its players copied round the clubs until it holds `count`.
void growTo(DefaultLeague& defaults, std::int64_t count) {
    const std::size_t original = defaults.players.size();
    for (std::size_t copied = 0; std::ssize(defaults.players) < count; ++copied) {
        PlayerRecord player = defaults.players[copied % original];
        player.PlayerId = static_cast<PlayerId>(defaults.players.size());
        player.TeamId = static_cast<TeamId>(copied % defaults.teamCount());
        defaults.roster(player.TeamId).push_back(player.PlayerId);
        defaults.players.push_back(std::move(player));
    }
}

/// A press of the two-point accuracy's plus or minus, answered and painted.
void EditorStep(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver game(folder.path(), 1);
    growTo(game.app().defaults, state.range());
    for (const char* path : {"MainMenuImg.Btn5", "MainMenuImg.MMInfo.Btn0", "RosterPlayerDisp[1]"})
        game.tap(path);
    game.paint();
    for (int step = 0; auto _ : state) {
        game.tap(step++ % 2 ? "PlayerBioCustom.Minus4" : "PlayerBioCustom.Plus4");
        game.paint();
    }
    state.counters["players"] = static_cast<double>(game.app().defaults.players.size());
}
BENCHMARK(EditorStep)->ArgName("players")->Arg(0)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// The rule alone, as a step asks it.
void ScoringRuleOfAStep(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver game(folder.path(), 1);
    DefaultLeague& defaults = game.app().defaults;
    growTo(defaults, state.range());
    PlayerRecord& edited = defaults.players[1];
    const PlayerRecord before = edited;
    edited.Statline.TwoPointPct += 1.0 / 146;
    for (auto _ : state)
        benchmark::DoNotOptimize(editMayStand(defaults, edited, before));
}
BENCHMARK(ScoringRuleOfAStep)
    ->ArgName("players")
    ->Arg(0)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelvor
