// Ready-made leagues for tests. The same options always give the same league.
#pragma once

#include "data/names.h"
#include "league/league.h"

#include <cstdint>

namespace zelvor {

struct SampleOptions {
    std::uint64_t seed = 1;
    TeamId userTeam = 0; ///< `newFranchiseId` gives 31 teams; the user's has no players or staff.
    int gamesPerTeam = 30;
};

const NamePools& sampleNames();

/// The factory league.
const DefaultLeague& sampleDefaults();

/// A new career before its first game, with no save slot: `sampleLeague({.userTeam = 4})`.
League sampleLeague(const SampleOptions& options = {});

} // namespace zelvor
