// Rebuilds a whole lineup, as the computer does at half-time.
#pragma once

#include "league/league.h"
#include "match/side.h"

namespace zelvor {

/// Most planned minutes first; ties keep their order.
void SortViaMins(const League& league, Lineup& lineup);

/// Seats five starters by position, the earliest first; the others keep their order on the bench.
void AutoOrderRostersViaMins(const League& league, Lineup& lineup);

} // namespace zelvor
