// Gives every computer team a full squad for the new season.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;

/// Puts the rosters of the first 30 teams into lineup order; a new franchise's is left alone.
void orderDefaultRosters(League& league);

/// Cuts each computer roster to its first 13 players and fills it towards 14 with free agents,
/// at their last wage and whatever the cap.
void AddNDropRosters(League& league, Random& random);

} // namespace zelvor
