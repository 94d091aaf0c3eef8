// The ways from the main menu into a career.
#pragma once

#include "driver/driver.h"

namespace zelvor {

struct CareerOptions {
    TeamId team = 0; ///< `newFranchiseId` founds one in the first city.
    int gamesPerTeam = 30;
    int slot = 1;
};

/// Ends at the hub or, for a new franchise, in its first off-season.
void startCareer(Driver& game, const CareerOptions& options = {});
void continueCareer(Driver& game, int slot = 1);

} // namespace zelvor
