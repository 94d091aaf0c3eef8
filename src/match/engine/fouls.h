// Books fouls, and sends players to the line.
#pragma once

#include "match/engine/court.h"

namespace zelvor::engine {

/// A dead ball, and a foul for the player and his team. His sixth takes him off at once.
/// Returns the team's fouls in this period.
int chargeFoul(Match& match, Squad& squad, int slot);

/// Charges the defender at `slot`, and names him and his team's fouls in `play`.
void chargeDefender(Court& court, int slot, Play& play);

void awardFreeThrows(Match& match, PlayerId shooter, int count);

/// After a foul away from a shot the attack keeps the ball, or from the fifth team foul on the
/// fouled player shoots two.
void restartAfterFoul(Match& match, const Play& foul);

} // namespace zelvor::engine
