// Puts a roster into lineup order and plans its minutes.
#pragma once

#include "league/league.h"

#include <array>
#include <span>

namespace zelvor {

/// The positions of a roster's first five places.
inline constexpr std::array starterPositions{CourtPosition::C, CourtPosition::PF, CourtPosition::SF,
                                             CourtPosition::SG, CourtPosition::PG};

inline constexpr int minPlayersToOrder = 8;

/// Of five players or more: five starters by position, the best ranked first, then the others in
/// their order.
std::vector<PlayerId> lineupOrder(const LeagueTables& league, std::span<const PlayerId> ranked);

/// Seats five starters by position, the rest by `Overall`, and shares out 240 `PlannedMinutes`.
/// Nobody is lost; a roster under `minPlayersToOrder` is left alone. Serves the default league too.
void AutoReorderRostersPlaya(LeagueTables& league, TeamId team);

} // namespace zelvor
