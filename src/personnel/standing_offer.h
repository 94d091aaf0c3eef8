// A free agent holds at most one offer, the best so far. This is how offers are compared.
#pragma once

#include "league/league.h"

namespace zelvor {

/// Each year adds a fifteenth of the wage.
constexpr double OfferValue(double wage, int years) {
    return wage + wage / 15 * years;
}

/// Whether a bid is worth over a fifteenth more than the terms last offered to the player.
bool beatsOffer(const PlayerRecord& player, double wage, int years);

/// Makes a bid the player's standing offer, and keeps the user's `PendingOfferWages` in step.
void placeOffer(League& league, PlayerId id, TeamId bidder, double wage, int years);

/// Withdraws the user's bid, which the player takes badly.
void retractOffer(League& league, PlayerId id);

} // namespace zelvor
