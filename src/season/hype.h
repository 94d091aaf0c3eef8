// The crowd's interest in the user's team, and the reasons for it.
#pragma once

#include "league/league.h"

namespace zelvor {

/// Rebuilds `TeamHype` from the user's record and roster, and sets his team's `Hype`.
void UpdateHype(League& league);

} // namespace zelvor
