// What changes a stat line for one game: an explosive player's night and the user's head coach.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;

/// What an explosive player's night does to his attempts and his accuracies.
struct Night {
    double attempts, twoPointPct, threePointPct;
};
inline constexpr Night hotNight{1.3, 1.3, 1.4}, coldNight{0.9, 0.925, 0.9};

/// What the user's head coach makes of the figures that one of his skills bears on. An empty post
/// counts as a skill of 0; one of 60 changes nothing.
constexpr double coachingFactor(double skill) {
    return 1 + (skill - 60) / 1000;
}

/// At the tip-off, for each player of both lineups: rolls the night of an explosive player, then
/// puts one of the user's under the head coach. A second call replaces the first.
void applyGameModifiers(League& league, Random& random, PlayerId id);

/// Puts back whatever was applied, in reverse order. `playerProgression` does it after a counted
/// game; the All-Star game must do it itself.
void undoGameModifiers(PlayerRecord& player);

} // namespace zelvor
