/*
 * Moves training one level at a time and turns the load into energy: a load 3 above normal costs 3
 * energy a game.
 */
#include "development/training.h"

namespace zelvor {

int trainingEnergy(const PlayerRecord& player) {
    return normalTrainingLoad - player.TrainingLoad();
}

void raiseTraining(PlayerRecord& player, Rating rating) {
    if (player.TrainingLoad() < maxTrainingLoad && player.Training[rating] < maxTrainingLevel)
        ++player.Training[rating];
}

void lowerTraining(PlayerRecord& player, Rating rating) {
    if (player.Training[rating] > 0)
        --player.Training[rating];
}

} // namespace zelvor
