/*
 * Treats a result as a swing in morale over a whole season and applies one game's share of it,
 * within 1..100.
 */
#include "development/coach_morale.h"

#include <algorithm>

namespace zelvor {

void ProgressCoachMorale(League& league, CoachId id, bool won) {
    CoachRecord& coach = league.coach(id);
    // At an expectation of 60 a win counts +60 and a defeat -40, before the division.
    const double overSeason = won ? 120 - coach.Expectation : -coach.Expectation / 1.5;
    coach.Morale = std::clamp(coach.Morale + overSeason / league.vars.GamesPerTeam, 1.0, 100.0);
}

} // namespace zelvor
