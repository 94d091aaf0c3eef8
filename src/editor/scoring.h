// Whether the default league can finish its games. A tied game goes into overtime after
// overtime, so a court on which neither side can score would never end.
#pragma once

#include "league/league.h"

namespace zelvor {

/// Below this a shot can miss for good: against the best defender, with a cold hand and no
/// breath left, every roll would beat it.
inline constexpr double surestShotAccuracy = 0.25;

/// Any five can share a court: a club may sign, trade for or draft whom it likes, and fouls and
/// injuries leave whoever is left. So no five of the league may all be unable to score.
inline constexpr int mostWhoCannotScore = 4;

/// He scores, sooner or later, on any court: from the line, which no defence or fatigue spoils,
/// or with a shot that he takes and that can beat every roll.
bool canScore(const StatLine& line);

/// Players and rookies together, at most `mostWhoCannotScore` of whom cannot score.
bool everyCourtCanScore(const DefaultLeague& defaults);

/// Whether an edit that made `before` of a player's stat line into `after`, in the league as
/// `edited` now holds it, may stand: it may not make a fifth who cannot score.
bool editMayStand(const DefaultLeague& edited, const StatLine& before, const StatLine& after);

} // namespace zelvor
