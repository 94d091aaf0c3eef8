// The sale of a player's printed jerseys, at home and abroad.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;

/// For each of the user's players, once the `crowd` of one of his games is drawn, home or away.
void FncSellMerchandise(League& league, Random& random, PlayerId id, int crowd);

} // namespace zelvor
