/*
 * Starts this program again as a child process, with an option that makes main run the game, and
 * reports how long a start takes or how much memory a year of play needs. runGame is the parent's
 * side; startGameAndExit and playYearAndPrintPeak are the child's, and answer through the exit
 * code and the standard output.
 */
#include "driver/openings.h"
#include "long_career.h"
#include "own_process.h"
#include "ui/window.h"

#include <QCoreApplication>
#include <QProcess>

#include <fstream>
#include <iostream>

namespace zelvor {
namespace {

/// Times the process, and gives what it printed.
QByteArray runGame(benchmark::State& state, const char* option,
                   const std::filesystem::path& store) {
    QProcess game;
    const auto start = std::chrono::steady_clock::now();
    game.start("/proc/self/exe", {option, store.c_str()});
    // -1 waits without a limit, where the default gives up after 30 seconds.
    if (!game.waitForFinished(-1) || game.exitStatus() != QProcess::NormalExit ||
        game.exitCode() != 0)
        state.SkipWithError("the game failed");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    return game.readAllStandardOutput();
}

/// Builds and stores the default league on its way. The target for both starts is 300 ms.
void FirstStart(benchmark::State& state) {
    // The folder is a temporary of this statement, so it lasts until the child has ended, and each
    // round gets a new one.
    for ([[maybe_unused]] auto round : state)
        runGame(state, startOption, TemporaryFolder(std::filesystem::current_path()).path());
}
BENCHMARK(FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond);

void LaterStart(benchmark::State& state) {
    const StoreInSeason store(state.range());
    for ([[maybe_unused]] auto round : state)
        runGame(state, startOption, store.path());
}
BENCHMARK(LaterStart)
    ->ArgName("season")
    ->Arg(1)
    ->Arg(50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The target is 200 MB.
void PeakMemory(benchmark::State& state) {
    const StoreInSeason store(state.range());
    // The child prints units of 1024 bytes: 150000 becomes 153.6 MB.
    for ([[maybe_unused]] auto round : state)
        state.counters["peak_MB"] =
            runGame(state, yearOption, store.path()).toDouble() * 1024 / 1e6;
}
BENCHMARK(PeakMemory)
    ->ArgName("season")
    ->Arg(2)
    ->Arg(50)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

void playYearAndPrintPeak(const std::filesystem::path& store) {
    Driver game(store, 1);
    game.paint();
    continueCareer(game);
    playPaintedYear(game);

    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (word == "VmHWM:" && status >> word)
            std::cout << word;
}

void startGameAndExit(const std::filesystem::path& store) {
    App app(store, Random::seededBySystem());
    ui::Window window(app.screen.stage, app.scheduler);
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
    // Skips destructors and exit handlers, so closing down is not part of the measured start. A
    // code of 1 makes runGame report a failure.
    std::_Exit(app.screen.SplashAlert.shown() || app.screen.saveWarning.shown() ? 1 : 0);
}

} // namespace zelvor
