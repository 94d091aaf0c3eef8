// Derives all the rest of the default league from the fields that a roster file gives.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;

/// Values, wages, contracts, moods and traits, then the free agents and the ordered rosters.
void FillPlayersStatsInDefault(DefaultLeague& defaults, Random& random);

/// Values, the wage scale by row, amateur scoring, origins and moods.
void FillRookiesStatsInDefault(DefaultLeague& defaults, Random& random);

/// Overalls, wages, contracts and moods, then the posts and the unemployed. Generates nobody.
void FillCoachStatsInDefault(DefaultLeague& defaults, Random& random);

// Each sets an `Overall`, which in the default tables has no bounds.
void calcPlayerStockDefault(PlayerRecord& player);
void calcRookieStockDefault(PlayerRecord& rookie);

} // namespace zelvor
