// The honours of a season: who wins them, and what they bring him.
#pragma once

#include "league/league.h"

#include <optional>
#include <vector>

namespace zelvor {

struct Honour {
    Award award = Award::Mvp;
    std::optional<CourtPosition> position; ///< Of a place in the all-league team.
    std::optional<PlayerId> winner;        ///< None if nobody had a figure above 0.
    BoxScore totals;                       ///< Those he won it with.
};

/// Decides and grants the nine awards of the regular season, in this order: most valuable player,
/// defensive player, scoring title, the all-league team from centre to point guard, rookie.
std::vector<Honour> grantSeasonAwards(League& league);

/// Gives the champion's players their title, and returns the finals' most valuable player.
Honour grantTitleAwards(League& league, TeamId champion);

} // namespace zelvor
