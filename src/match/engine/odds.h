// The engine's odds: the figures that its draws are compared with, and the orders that move them.
// The engine plays by these, and the rule that every court of a league can settle a game
// (editor/scoring.h) reckons with the same ones.
#pragma once

#include <algorithm>

namespace zelvor::engine {

// The start of a possession. A defender steals when his steals a minute, times the factor, beat a
// draw below `stealDraws`; then an attacker loses the ball when his turnovers a minute, times the
// factor, beat a draw below `turnoverDraws`. The factors take the user's defence set.
inline constexpr int stealDraws = 1300, turnoverDraws = 2000;
constexpr int stealFactor(int setSteal) {
    return 460 + 3 * setSteal;
}
constexpr int turnoverFactor(int setTurnover) {
    return 360 + 2 * setTurnover;
}

/// Of a draw below 1000, the foul on the way up that each free throw a game of the five on the
/// court brings about.
inline constexpr double foulsDrawnPerThrow = 4.8;

// A defender fouls on a draw below 1000 under his limit, which rises with his intensity; the
// shooter's own man has twice the limit. Before the shot, then on a two or on a three.
inline constexpr int foulBeforeShotLimit = 11, foulOnTwoLimit = 8, foulOnThreeLimit = 6;
constexpr int foulLimit(int limit, int defensiveIntensity) {
    return limit + 2 * defensiveIntensity;
}

/// A defender blocks when his blocks a minute, times this, beat a draw of 1 to 1000.
constexpr int blockFactor(bool three, int setBlock) {
    return three ? 130 + setBlock : 540 + 2 * setBlock;
}

// A shot's quality, 1000 for a plain one, before his accuracy multiplies it.
inline constexpr double plainShot = 1000, pointGuardShot = 1010, allStarShot = 1300;
inline constexpr double openManBonus = 20;   ///< For each double team of the user's defence.
inline constexpr double doubleTeamCost = 40; ///< For the shooter who is double-teamed.
inline constexpr double slowedShotAtHome = 30,
                        slowedShotAway = 50; ///< When the user sets the pace.
inline constexpr double threePointBonus = 25;
inline constexpr double fouledShotDivisor = 1.5;
inline constexpr double bestTwoPointChance = 640; ///< Of 1000; the All-Star game knows no limit.

/// How much of the shots a player takes at his offensive intensity, for a `rate` a minute.
constexpr double shotShare(double rate, int offensiveIntensity) {
    return rate + rate * offensiveIntensity / 10;
}
/// What his offensive intensity leaves of his two-point accuracy.
constexpr double twoPointFocus(int offensiveIntensity) {
    return 1 - offensiveIntensity / 100.0;
}

// A shot goes in when its chance beats a draw of 1 to 1000, plus the contest of the man who guards
// the shooter and the shooter's tiredness.
inline constexpr double closestContest = 50;
constexpr double contest(double defence, int defensiveIntensity) {
    return std::clamp(defence - 60 + 4 * defensiveIntensity, -closestContest, closestContest);
}
/// No player on the court falls below it.
inline constexpr double leastEnergy = 1;
constexpr double tiredness(double energy) {
    return std::max(70 - energy, 0.0) * 1.8;
}

} // namespace zelvor::engine
