/*
 * Times one uniform draw at a time, each result kept from being optimised away.
 */
#include "platform/random.h"

#include <benchmark/benchmark.h>

namespace zelvor {
namespace {

void OneDraw(benchmark::State& state) {
    Random random(1);
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(random.uniform());
}
BENCHMARK(OneDraw);

} // namespace
} // namespace zelvor
