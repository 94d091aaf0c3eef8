// The computer teams' yearly renewal of their staff, before and after the user has had his pick.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;

/// Coaches out of contract become unemployed, and computer teams make offers for their posts.
/// A coach whom his old team wants back stays named in its post while he is listed as unemployed.
void MakeOffersToCoaches(League& league, Random& random);

/// The offers that still stand take effect; computer teams then hire for what is left vacant.
void AssignAllCoaches(League& league, Random& random);

} // namespace zelvor
