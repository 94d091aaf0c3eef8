// What the fuzz programs share: damage to a sound input, and the loop that feeds it to a target.
#pragma once

#include "platform/random.h"

#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zelvor::fuzz {

/// Ends the run with a finding unless `holds`.
inline void require(bool holds, const char* otherwise) {
    if (!holds)
        throw std::logic_error(otherwise);
}

/// One random change. `tokens` are pieces that mean something to the target.
inline void mutateOnce(std::string& input, std::span<const std::string_view> tokens,
                       Random& random) {
    const auto somewhere = [&] { return random.below(static_cast<int>(input.size())); };
    const int place = somewhere();
    const auto noise = static_cast<char>(random.below(256));
    switch (input.empty() ? 0 : random.below(10)) {
    case 0:
        input.insert(place, 1, noise);
        break;
    case 1:
        input.resize(place);
        break;
    case 2:
        input.erase(place, random.between(1, 16));
        break;
    case 3:
        input.insert(place, input.substr(somewhere(), random.between(1, 200)));
        break;
    case 4:
        input[place] = noise;
        break;
    case 5:
    case 6:
        input[place] ^= static_cast<char>(1 << random.below(8));
        break;
    default:
        input.replace(place, random.below(3), random.pick(tokens));
    }
}

/// Between one and `mostChanges` of them.
inline std::string mutated(std::string input, std::span<const std::string_view> tokens,
                           int mostChanges, Random& random) {
    for (int left = random.between(1, mostChanges); left > 0; --left)
        mutateOnce(input, tokens, random);
    return input;
}

/// The whole of a program that is called with `[COUNT [SEED]]`. `Target::accepts` makes and tries
/// one input. A run fails on a finding, and if its inputs were all accepted or all refused.
template <class Target>
int run(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 1000;
    const long seed = argc > 2 ? std::atol(argv[2]) : 1;
    Random random(seed);
    long tried = 0, accepted = 0;
    try {
        for (Target target; tried < count; ++tried)
            accepted += target.accepts(random);
    } catch (const std::exception& finding) {
        fmt::print(stderr, "input {} of seed {}: {}\n", tried + 1, seed, finding.what());
        return EXIT_FAILURE;
    }
    fmt::print("{} inputs, {} accepted, {} refused\n", count, accepted, count - accepted);
    return accepted > 0 && accepted < count ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace zelvor::fuzz
