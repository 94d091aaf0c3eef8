// The off-season: a fixed sequence of tasks, with the league's bookkeeping between them.
// Nothing is saved along the way.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;
struct NamePools;

constexpr bool inFreeAgency(SeasonPhase phase) {
    return phase >= SeasonPhase::FreeAgencyWeek1 && phase <= SeasonPhase::FreeAgencyLastWeek;
}

/// Ages and retires people, and enters the first task. `openTask` follows.
void startOffSeason(League& league, const NamePools& names, Random& random);

/// What each opening of the current task's screen does. The first two tasks give way to the next
/// when they have nobody to list; the first five openings of free agency bring a round of bids.
void openTask(League& league, const NamePools& names, Random& random);

/// Ends the current task and enters the next, or `SaveSeason` after the last. False, changing
/// nothing, outside the off-season and in the draft, which only its last pick ends.
bool closeTask(League& league, const NamePools& names, Random& random);

} // namespace zelvor
