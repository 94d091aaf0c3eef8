// What a player leaves behind when he changes team.
#pragma once

#include "league/league.h"

namespace zelvor {

/// Resets his training, his intensities, the traits and counters bound to his old team, and drops
/// any standing offer.
void ResetPlayersVars(League& league, PlayerId id);

} // namespace zelvor
