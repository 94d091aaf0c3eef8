// Builds the default league from the built-in tables.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;
struct NamePools;

/// 30 teams, 454 players, a draft class of 73, and 113 coaches with 20 generated ones.
DefaultLeague LoadFactoryData(const NamePools& names, Random& random);

/// Where one of the 30 teams stands on the chooser's map, whatever an import has named it.
MapPoint factoryMapPosition(TeamId team);

} // namespace zelvor
