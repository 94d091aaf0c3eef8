// The one source of chance, handed to every rule that draws.
#pragma once

#include <pcg_random.hpp>

#include <cassert>
#include <cstdint>
#include <iterator>

namespace zelvor {

class Random {
public:
    explicit Random(std::uint64_t seed) : generator_(seed) {}
    static Random seededBySystem();

    /// A real in [0, 1).
    double uniform() { return generator_() * 0x1p-32; }
    /// A real in [low, high).
    double real(double low, double high) { return low + uniform() * (high - low); }
    /// A whole number in 0..count - 1; 0 when count is 0.
    int below(int count) { return static_cast<int>(uniform() * count); }
    /// A whole number in low..high, both included.
    int between(int low, int high) { return low + below(high - low + 1); }

    /// One element of a list that is not empty.
    const auto& pick(const auto& list) {
        assert(!std::empty(list));
        return list[below(static_cast<int>(std::size(list)))];
    }

    /// How many numbers were drawn since `earlier` was copied from this source.
    std::uint64_t drawsSince(const Random& earlier) const {
        return generator_ - earlier.generator_;
    }

private:
    pcg32 generator_;
};

} // namespace zelvor
