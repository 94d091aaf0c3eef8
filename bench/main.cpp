/*
 * Runs the benchmarks, unless the arguments are one of two options and a folder: then this process
 * plays the game that another one measures.
 */
#include "driver/offscreen.h"
#include "own_process.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    const zelvor::Offscreen offscreen;
    if (argc == 3 && std::string_view(argv[1]) == zelvor::startOption)
        zelvor::startGameAndExit(argv[2]);
    if (argc == 3 && std::string_view(argv[1]) == zelvor::yearOption) {
        zelvor::playYearAndPrintPeak(argv[2]);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
