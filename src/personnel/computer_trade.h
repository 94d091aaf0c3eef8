// The trades that computer teams propose to the user.
#pragma once

#include "personnel/trade.h"

namespace zelvor {

class Random;

/// The chance at one entry to the hub: four in a season's games, until the deadline.
bool computerWantsTrade(const League& league, Random& random);

/// Draws one to three players a side, on terms that the partner would just accept, and leaves his
/// goodwill in `TradeDesireBias`. If it finds none, no proposal comes until the next run of games.
std::optional<TradeProposal> drawComputerProposal(League& league, Random& random);

} // namespace zelvor
