#include "driver/offscreen.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    const zelvor::Offscreen offscreen;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
