// The user's money over a season: the projection, and the settlement that makes it come true.
#pragma once

#include "league/league.h"

namespace zelvor {

/// Revenues are kept in plain currency, all other money in millions.
inline constexpr double currencyPerMillion = 1'000'000;

/// All in millions.
struct FinanceProjection {
    double revenue = 0; ///< Tickets, playoffs and merchandise at home and abroad.
    double staffWages = 0;
    double expiringWages = 0; ///< Of players and staff in their final year: no longer to be paid.
    double projectedFunds = 0;
};

FinanceProjection projectFinances(const League& league);

/// Settles the year: the funds become the projected funds, and the revenues start again at 0.
void UpdateAllFunds(League& league);

} // namespace zelvor
