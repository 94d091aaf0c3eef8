// The order in which a draft calls the teams, and who holds each slot after trades.
#pragma once

#include "league/league.h"

#include <vector>

namespace zelvor {

class Random;

/// Both rounds call the same slots. Made anew for every draft and never saved.
struct DraftOrder {
    std::vector<TeamId> slots;   ///< The teams that earned them, first pick first.
    std::vector<TeamId> TempLLS; ///< The teams that hold them in the current round.
};

/// The worst record first; of equal records the lower id.
std::vector<TeamId> DraftStandings(const League& league);

/// The order of a new franchise's first draft, which no season precedes. The franchise takes one
/// of the first eight slots, and the team that it displaces picks last.
std::vector<TeamId> PreSelectedDraftPlaces(Random& random);

/// Set `TempLLS` to the holders of a round.
void DraftPickSearchRd1(const League& league, DraftOrder& order);
void DraftPickSearchRd2(const League& league, DraftOrder& order);

} // namespace zelvor
