// The free-agency weeks: the computer teams bid, offers age, and players sign.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;

/// One round of bids by every computer team. An overbid makes the news.
void UpdateContractOffers(League& league, Random& random);

/// Ages the standing offers by a week.
void FAIncrementWeek(League& league);

/// Signs the offers that have stood for two weeks. Leaves the payrolls to the caller.
void FASignPlayers(League& league);

/// Signs every offer still standing, and recomputes the payrolls.
void FASignPlayersFinal(League& league);

/// Forgets last year's bidding.
void ResetOffersMadeLimit(League& league);

/// What a computer team means to spend on one player, in millions a year.
double BidBudget(const League& league, TeamId team);

} // namespace zelvor
