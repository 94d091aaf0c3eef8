// What a long career demands of its league. Each throws std::runtime_error with the fault.
#pragma once

#include "league/league.h"

namespace zelvor {

void requireSound(const League& league);

/// The two are equal in all but what is never saved and what entering the hub resets.
void requireContinued(League saved, League continued);

} // namespace zelvor
