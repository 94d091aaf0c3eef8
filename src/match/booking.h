// Books a finished game into the league.
#pragma once

#include "match/match.h"

namespace zelvor {

class Random;

/// After the `FinalBuzzer`, and only once: the schedule's row, the teams' and players' statistics,
/// development, the standings, and `NextGameIndex`. The All-Star game counts for none of these.
/// What follows is the caller's: `CheckPlayoffAdvance`, the regular season's end, the save.
void bookGame(League& league, Random& random, Match& match);

} // namespace zelvor
