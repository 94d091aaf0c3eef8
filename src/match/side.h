// The two sides of a game, and the places of a lineup.
#pragma once

#include "league/enums.h"
#include "league/ids.h"

#include <cstdint>
#include <vector>

namespace zelvor {

enum class Side : std::uint8_t { Home, Away };
template <>
inline constexpr std::size_t enumCount<Side> = 2;

inline constexpr auto bothSides = allOf<Side>();

constexpr Side opposite(Side side) {
    return side == Side::Home ? Side::Away : Side::Home;
}

/// The first `playersOnCourt` places are C, PF, SF, SG and PG; the rest is the bench.
using Lineup = std::vector<PlayerId>;

inline constexpr int playersOnCourt = 5;

} // namespace zelvor
