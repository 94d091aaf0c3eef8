// Sets up the next game of the schedule, or the All-Star game when it is due.
#pragma once

#include "match/match.h"

namespace zelvor {

class Random;

enum class SetUpResult {
    Ready,
    TooFewPlayers, ///< A side cannot put five on the court.
    NoGameLeft,    ///< `NextGameIndex` is past the schedule, or the finals are over.
};

/// Makes `match` the game at `NextGameIndex`: lineups without injured starters, clean lines, and
/// for the user's game his action points, the crowd and its money. Changes nothing if it refuses.
/// Of the last game only the user's set play and selected place stay; a run starts from `Match{}`.
SetUpResult setUpGame(League& league, Random& random, Match& match);

} // namespace zelvor
