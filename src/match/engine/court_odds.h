// The odds of a possession (possession_odds.h) for the fives that stand on a court now, with the
// orders and the nights that the game gives them.
#pragma once

#include "match/engine/court.h"
#include "match/engine/possession_odds.h"

namespace zelvor::engine {

/// Of the five of the other side on the court, against `attack`.
PossessionOdds oddsAgainst(const Court& court, const Squad& attack);

/// One of `attack`, as he would shoot against the five of `defence`.
Attacker attackerOf(const Court& court, const Squad& attack, const Entrant& player);

/// The five of `attack` on the court.
Five attackersOf(const Court& court, const Squad& attack);

} // namespace zelvor::engine
