// What changes a stat line for one game: an explosive player's night and the user's head coach.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;

/// At the tip-off, for each player of both lineups: rolls the night of an explosive player, then
/// puts one of the user's under the head coach. A second call replaces the first.
void applyGameModifiers(League& league, Random& random, PlayerId id);

/// Puts back whatever was applied, in reverse order. `playerProgression` does it after a counted
/// game; the All-Star game must do it itself.
void undoGameModifiers(PlayerRecord& player);

} // namespace zelvor
