// How a player's ratings rise and fall after each game of his team.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;

/// After a counted game, for every player of both rosters: undoes the game's modifiers, grows the
/// fourteen ratings and takes the trait step.
void playerProgression(League& league, Random& random, PlayerId id);

/// One growth step of one of the `trainedRatings`: appends to its history and, except for
/// `Flashiness`, writes the stat line.
void ProgressStatline(League& league, Random& random, PlayerId id, Rating rating);

/// Where a rating that stands at `value` goes in one step, given its `luck` of -50..50.
double grownRating(const League& league, const PlayerRecord& player, Rating rating, double value,
                   double luck);

} // namespace zelvor
