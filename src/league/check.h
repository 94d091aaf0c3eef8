// The invariants of a league. Loading refuses a league that breaks one, and the tests lean on them.
#pragma once

#include "league/league.h"

#include <string>
#include <vector>

namespace zelvor {

/// One sentence for each fault; empty if the league is sound. Safe on any content.
/// Ids equal indexes and are in range, everyone stands in exactly the list or post that his team
/// id says, each draft pick has one holder, and every number is finite.
std::vector<std::string> checkLeague(const League& league);

/// The same for the default tables, which hold no draft picks.
std::vector<std::string> checkLeague(const DefaultLeague& defaults);

} // namespace zelvor
