/*
 * Times the start of the game by running this program again as a child process. timeStart launches
 * the child and waits for it; main there hands over to startGameAndExit, whose exit code tells
 * whether the start went well.
 */
#include "start_bench.h"

#include "long_career.h"
#include "ui/window.h"

#include <QCoreApplication>
#include <QProcess>

namespace zelvor {
namespace {

void timeStart(benchmark::State& state, const std::filesystem::path& store) {
    QProcess game;
    const auto start = std::chrono::steady_clock::now();
    game.start("/proc/self/exe", {startOption, store.c_str()});
    // Waits for at most 30 seconds, the default. A failed start returns before a time is set.
    if (!game.waitForFinished() || game.exitStatus() != QProcess::NormalExit || game.exitCode() != 0)
        return state.SkipWithError("the game did not reach its main menu");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
}

/// Builds and stores the default league on its way. The target for both starts is 300 ms.
void FirstStart(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state)
        timeStart(state, TemporaryFolder(std::filesystem::current_path()).path());
}
BENCHMARK(FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond);

void LaterStart(benchmark::State& state) {
    // Made before the loop, so the rounds share one store and the playing that leads up to it is
    // not timed.
    const StoreInSeason store(state.range());
    for ([[maybe_unused]] auto round : state)
        timeStart(state, store.path());
}
BENCHMARK(LaterStart)
    ->ArgName("season")
    ->Arg(1)
    ->Arg(50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

void startGameAndExit(const std::filesystem::path& store) {
    App app(store, Random::seededBySystem());
    ui::Window window(app.screen.stage, app.scheduler);
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
    // Ends the process at once, without destructors, so the parent's clock stops soon after the
    // painting. An alert or a save warning on the screen gives 1, which timeStart takes as a
    // failure.
    std::_Exit(app.screen.SplashAlert.shown() || app.screen.saveWarning.shown() ? 1 : 0);
}

} // namespace zelvor
