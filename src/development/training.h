// How hard a player trains each rating, within the load that he can bear.
#pragma once

#include "league/player.h"

namespace zelvor {

inline constexpr int maxTrainingLoad = 38;
/// Every level normal: the load that neither drains nor restores energy.
inline constexpr int normalTrainingLoad = normalTrainingLevel * grownRatings.size();

/// What his training adds to his `Energy` after each game; negative above the normal load.
int trainingEnergy(const PlayerRecord& player);

/// One level up, unless the level or the load is at its limit.
void raiseTraining(PlayerRecord& player, Rating rating);
/// One level down, to no training at all.
void lowerTraining(PlayerRecord& player, Rating rating);

} // namespace zelvor
