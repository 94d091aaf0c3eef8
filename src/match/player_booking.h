// What a counted game leaves with its players: totals, form, fame, records and growth.
#pragma once

#include "match/match.h"

namespace zelvor {

class Random;

/// Books both lineups and develops both rosters. After the user's game his day goes by too.
void UpdatePlayerStats(League& league, Random& random, const Match& match);

} // namespace zelvor
