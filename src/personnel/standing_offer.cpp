/*
 * Compares bids for a player and records one on him, keeping the user's pending wages in step;
 * `placeOffer` itself overwrites without comparing.
 */
#include "personnel/standing_offer.h"

#include <algorithm>

namespace zelvor {

// Against 15 for 3 years, worth 18, a bid must exceed 19.2: 17 for 3 years is worth 20.4 and wins.
bool beatsOffer(const PlayerRecord& player, double wage, int years) {
    const double standing = OfferValue(player.OfferSalary, player.OfferYears);
    return OfferValue(wage, years) > standing + standing / 15;
}

void placeOffer(League& league, PlayerId id, TeamId bidder, double wage, int years) {
    PlayerRecord& player = league.player(id);
    // Taken off first, so that a user who raises his own bid is not charged twice.
    if (league.isUser(player.OfferTeam))
        league.vars.PendingOfferWages -= player.OfferSalary;
    if (league.isUser(bidder))
        league.vars.PendingOfferWages += wage;
    player.OfferSalary = wage;
    player.OfferYears = years;
    player.OfferTeam = bidder;
    player.OfferWeeks = 0;
}

void retractOffer(League& league, PlayerId id) {
    constexpr double moraleLost = 75, desireLeft = 65;
    PlayerRecord& player = league.player(id);
    // Holds only while the standing offer is the user's.
    league.vars.PendingOfferWages -= player.OfferSalary;
    player.OfferTeam = noTeam;
    player.Morale = std::max(player.Morale - moraleLost, 1.0);
    player.SignDesire = desireLeft;
}

} // namespace zelvor
