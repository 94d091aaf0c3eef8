// The best single games of each player and of the league.
#pragma once

#include "league/league.h"

namespace zelvor {

/// Books the points of a player's regular-season game, and raises every best that it beats. An
/// equal figure changes nothing, so whoever is checked first keeps a shared record.
void CheckRecords(League& league, PlayerId id);
/// The same for a playoff game.
void CheckPlayoffRecords(League& league, PlayerId id);

} // namespace zelvor
