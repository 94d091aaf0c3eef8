/*
 * Builds a 64-bit seed from two draws of the system's random device.
 */
#include "platform/random.h"

#include <random>

namespace zelvor {

Random Random::seededBySystem() {
    std::random_device device;
    return Random(std::uint64_t{device()} << 32 | device());
}

} // namespace zelvor
