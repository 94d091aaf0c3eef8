// The storylines of players: how traits act after each game, run out, and are gained.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;

/// A player who holds this many gains no more by chance.
inline constexpr int maxActiveTraits = 6;

/// One trait step: counts the game towards his tenure, lets each held trait act on him or on a
/// teammate, then rolls for new ones.
void ProgressAllTraits(League& league, Random& random, PlayerId id);

} // namespace zelvor
