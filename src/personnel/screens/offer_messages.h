// What the message box says about offers and releases.
#pragma once

#include "personnel/contracts.h"
#include "personnel/staff.h"

#include <string>

namespace zelvor {

struct OfferMessage {
    std::string title, text;
};

OfferMessage offerMessage(OfferResult result, const PlayerRecord& player,
                          const ContractOffer& offer);
OfferMessage offerMessage(CoachOfferResult result, const CoachRecord& coach,
                          const ContractOffer& offer);

// To be asked before the release, while the contract still runs.
OfferMessage releaseMessage(const PlayerRecord& player);
OfferMessage releaseMessage(const CoachRecord& coach);

} // namespace zelvor
