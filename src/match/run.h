// A run of games: the schedule from `NextGameIndex` up to `RunTargetIndex`, and where it stops.
#pragma once

#include "match/match.h"

namespace zelvor {

/// The user's next game of the regular season, counted from 0; his last, once all are played.
int nextUserGame(const League& league);

/// The user's game is simulated without asking whether he wants to watch it.
bool startsByItself(const League& league, const Match& match);

bool regularSeasonIsOver(const League& league);

// `sameStage` is false when the last game ended a playoff round.

/// After the booked `match`, the run waits on its result. With results off only its last one does.
bool stopsOnResult(const League& league, const Match& match, bool sameStage, bool resultsOn);

/// Another game follows. A user who has played all his games sees the regular season out.
bool runGoesOn(const League& league, bool sameStage);

} // namespace zelvor
