// How a computer team chooses in the draft: among the best rookies left, by what it lacks.
#pragma once

#include "league/league.h"

#include <vector>

namespace zelvor {

class Random;

inline bool isUndrafted(const PlayerRecord& rookie) {
    return rookie.TeamId < 0;
}

/// Remakes a team's `PositionIds` from its roster.
void UpdateTeamNeeds(League& league, TeamId team);

/// Sets a team's `DraftNeedPositions`: where it has fewer than two, its picks so far included.
void DraftFinderPosition(League& league, TeamId team);

/// The undrafted rookies that a team with these needs considers, best first.
std::vector<int> draftCandidates(const League& league, const std::vector<CourtPosition>& needs);

/// One of the candidates, of whom there must be at least one: most often the first.
int chooseCandidate(const std::vector<int>& candidates, Random& random);

} // namespace zelvor
