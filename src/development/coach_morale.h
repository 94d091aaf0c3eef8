// How the result of a game moves the morale of a team's staff.
#pragma once

#include "league/league.h"

namespace zelvor {

/// After a counted game, for each filled post of both teams. The more a coach expects, the less a
/// win lifts him and the more a defeat hurts.
void ProgressCoachMorale(League& league, CoachId id, bool won);

} // namespace zelvor
