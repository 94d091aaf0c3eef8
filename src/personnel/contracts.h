// The user's offers to players, and their release.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;

enum class OfferResult {
    // An offer that is answered at once.
    NoCapRoomToKeep,
    NoCapRoomToSign,
    NoFunds,
    BelowCurrentWage,
    Signed,
    Refused,

    // A bid that has to stand through the weeks of free agency.
    NoCapRoomToBid,
    NoFundsToBid,
    CapRoomPledged, ///< To the user's other bids.
    FundsPledged,
    Considered,
    NotConsidered,
    Outbids,

    // A bid that loses to the standing offer, by ever more.
    JustShort,
    Short,
    FarShort,
    Insulting,
};

/// Makes an offer that `weighOffer` has weighed. One that the user cannot afford changes nothing;
/// one that the player turns down sours his mood.
OfferResult makeOffer(League& league, Random& random, PlayerId id, const ContractOffer& offer);

/// Whether cap room and funds cover the offer, the user's other bids aside.
bool canAfford(const League& league, PlayerId id, const ContractOffer& offer);

/// A team too small to play may sign the cheapest free agents for what they ask, whatever its cap
/// room and funds. Otherwise a broke team could never play again.
bool isHardshipSigning(const League& league, PlayerId id, const ContractOffer& offer);

/// The raise, in percent, that a player asks of a bid that lost to his standing offer.
double offerShortfall(const PlayerRecord& player, const ContractOffer& offer);

/// A release is free in the last year of a team option; otherwise the year's wage is still owed.
bool releaseIsFree(const PlayerRecord& player);

/// Makes a player under contract with the user a free agent.
void releasePlayer(League& league, Random& random, PlayerId id);

} // namespace zelvor
