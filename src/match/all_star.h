// The All-Star game: when it falls, who is picked, and what being picked is worth.
#pragma once

#include "match/match.h"

namespace zelvor {

inline constexpr int allStarSquadSize = 12;

/// The user's team has played half its season, and this year's game is still to come.
bool allStarGameIsDue(const League& league);

/// East at home against West, each by the season's `GameScore`, best first. A player without a
/// score is picked only to make up five. The user takes the side of his conference.
Match AllStarSelection(const League& league);

/// Seats both squads by position and rewards their players. The game is then no longer due.
void prepareAllStarGame(League& league, Match& match);

} // namespace zelvor
