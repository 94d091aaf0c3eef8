// Picks a player by weight: the weights lie end to end, and a draw falls into one of them.
// When all weights are 0 the last player is picked.
#pragma once

#include <algorithm>
#include <array>
#include <numeric>

namespace zelvor::engine {

template <std::size_t N>
double sumOf(const std::array<double, N>& weights) {
    return std::accumulate(weights.begin(), weights.end(), 0.0);
}

/// The home side's five, then the away side's.
template <std::size_t N>
std::array<double, 2 * N> joined(const std::array<double, N>& home,
                                 const std::array<double, N>& away) {
    std::array<double, 2 * N> all;
    std::ranges::copy(away, std::ranges::copy(home, all.begin()).out);
    return all;
}

/// For a real `point` in [0, the weights' sum).
template <std::size_t N>
int shareAt(const std::array<double, N>& weights, double point) {
    int passed = 0;
    double bound = 0;
    for (std::size_t index = 0; index + 1 < N; ++index) {
        bound += weights[index];
        passed += bound <= point;
    }
    return passed;
}

/// For a whole `draw` against weights that are scaled to add up to 1000. A share includes its
/// upper bound, except that of `openShare`, whose bound goes to the next.
template <std::size_t N>
int perMilleShareAt(const std::array<double, N>& weights, int draw, std::size_t openShare = N) {
    const double sum = sumOf(weights);
    if (sum <= 0)
        return N - 1;
    int passed = 0;
    double bound = 0;
    for (std::size_t index = 0; index + 1 < N; ++index) {
        bound += weights[index] * 1000 / sum;
        passed += index == openShare && weights[index] > 0 ? bound <= draw : bound < draw;
    }
    return passed;
}

} // namespace zelvor::engine
