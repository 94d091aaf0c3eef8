// The part of the league's clock that runs only when the user's team has played.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;

inline constexpr int maxScoutHours = 60;

/// After a counted game of the user's team, once both rosters have grown: the three steps below in
/// their order, then `ProgressYourPlayersPerks`.
void progressUserDay(League& league, Random& random);

/// The scout earns hours.
void ProgressYourStaff(League& league, Random& random);
/// Every injured player, on a roster or free, heals by one game and loses some heart.
void ProgressAllInjuries(League& league);
/// Free agents who are still injured grow and take a trait step; healthy ones stand still.
void ProgressAllFAs(League& league, Random& random);

} // namespace zelvor
