/*
 * Works out the least chance of a score in closed form, without drawing a number. The constructor
 * settles what depends on the defence alone: steals, early fouls, blocks and fouls on the shot.
 * Each attacker then adds his own turnovers and shot value, and `chance` multiplies the stages
 * that a possession must survive. The draws' ranges and factors have to match those of the
 * engine's steps, or the result is no longer a lower bound.
 */
#include "match/engine/possession_odds.h"

#include "match/engine/odds.h"
#include "match/engine/streaks.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zelvor::engine {
namespace {

/// Of the whole draws `first`, `first` + 1, .., `count` of them, the share that lie below `bound`:
/// the chance that a figure of `bound` beats the draw.
double shareBelow(double bound, int first, int count) {
    // Counts whole draws strictly below the bound. For 35.2 and draws from 1 to 1000 that is 36 -
    // 1 = 35 of them, or 0.035; a bound of exactly 35 leaves 34. The clamp keeps bounds outside
    // the range at 0 or 1.
    return std::clamp(std::ceil(bound) - first, 0.0, static_cast<double>(count)) / count;
}

/// That none of the five beats his draw.
double noneOf(std::span<const double, playersOnCourt> figures, double factor, int first,
              int count) {
    double none = 1;
    for (double figure : figures)
        none *= 1 - shareBelow(figure * factor, first, count);
    return none;
}

/// That none of the five defenders fouls, the shooter's own man at twice the `limit`.
double noFoulBy(int limit, int lowestDraw) {
    double none = 1;
    // Place 0 stands for the shooter's own man, whichever place he really has. A limit of 15 with
    // draws from 0 gives 0.97 * 0.985 to the fourth, about 0.913.
    for (int slot = 0; slot < playersOnCourt; ++slot)
        none *= 1 - shareBelow((slot == 0 ? 2 * limit : limit) - lowestDraw, 0, 1000);
    return none;
}

} // namespace

PossessionOdds::PossessionOdds(const Defenders& defenders, int ownTurnover, double twoPointCap)
    : defenders_(defenders), ownTurnover_(ownTurnover), twoPointCap_(twoPointCap) {
    const DefenceModifiers& set = defenders.set;
    const int intensity = defenders.intensity;
    // Draws from 0, as a visiting defence has them, give the higher chance of a steal and so the
    // worse case for the attack.
    noSteal_ = noneOf(defenders.steals, stealFactor(set.Steal), 0, stealDraws);
    beforeTheShot_ = noSteal_ * noFoulBy(foulLimit(foulBeforeShotLimit, intensity), 0);
    unblocked_ = {noneOf(defenders.blocks, blockFactor(false, set.Block), 1, 1000),
                  noneOf(defenders.blocks, blockFactor(true, set.Block), 1, 1000)};
    // Index 0 is a two and index 1 a three, so a `bool three` can index the pair. On a three only
    // the shooter's own man is reckoned with, at twice the limit.
    fouled_ = {1 - noFoulBy(foulLimit(foulOnTwoLimit, intensity), 1),
               shareBelow(2 * foulLimit(foulOnThreeLimit, intensity), 1, 1000)};
}

double PossessionOdds::keepsBall(const Attacker& attacker) const {
    return 1 - shareBelow(attacker.turnovers * turnoverFactor(ownTurnover_), 0, turnoverDraws);
}

double PossessionOdds::made(const Attacker& attacker, bool three) const {
    const DefenceModifiers& set = defenders_.set;
    // The cap applies to twos only, and before the contest and tiredness are taken off.
    const auto chance = [&](double base) {
        if (three)
            return attacker.threePct *
                   (base + set.OppThree + threePointBonus + threePointStreaks.floor);
        return std::min(attacker.twoPct * twoPointFocus(attacker.intensity) *
                            (base + set.OppTwo + twoPointStreaks.floor),
                        twoPointCap_);
    };
    // Tiredness at the least energy is (70 - 1) * 1.8 = 124.2, so with the closest contest of 50 a
    // shot has 174.2 to overcome. A chance of 500 then leaves 325.8, which beats 325 of the 1000
    // draws.
    const double beat = defenders_.contest + tiredness(leastEnergy);
    const double fouled = fouled_[three];
    // A foul divides only the base, not the terms for the defence set, the bonus and the streak,
    // so `chance` has to be worked out anew.
    return (1 - fouled) * shareBelow(chance(attacker.base) - beat, 1, 1000) +
           fouled * shareBelow(chance(attacker.base / fouledShotDivisor) - beat, 1, 1000);
}

double PossessionOdds::shotValue(const Attacker& attacker) const {
    // A share of 0.3 becomes 299 of 1000, since the draw starts at 1 and must be beaten.
    const double threes = shareBelow(attacker.threes * 1000, 1, 1000);
    return threes * unblocked_[1] * made(attacker, true) +
           (1 - threes) * unblocked_[0] * made(attacker, false);
}

double PossessionOdds::chance(double keepBall, double throws, double share) const {
    // With 20 free throws a game among the five, 4.8 * 20 = 96 of 1000 possessions end in a foul
    // on the way up and count as scoreless.
    return beforeTheShot_ * keepBall * (1 - shareBelow(foulsDrawnPerThrow * throws, 0, 1000)) *
           share;
}

double PossessionOdds::chance(std::span<const Attacker, playersOnCourt> five) const {
    std::array<double, playersOnCourt> shots, values;
    double keepBall = 1, throws = 0;
    for (int slot = 0; slot < playersOnCourt; ++slot) {
        // Each of the five draws for a turnover of his own, so the chances multiply, while the
        // free throws add up to a single draw.
        keepBall *= keepsBall(five[slot]);
        throws += five[slot].throws;
        shots[slot] = five[slot].shots;
        values[slot] = shotValue(five[slot]);
    }
    return chance(keepBall, throws, courtShare(shots, values));
}

double PossessionOdds::courtShare(std::span<const double, playersOnCourt> shots,
                                  std::span<const double, playersOnCourt> values) {
    constexpr double shotsHandedOver = 2.0 / 1000;
    const double weight = std::accumulate(shots.begin(), shots.end(), 0.0);
    // Written as a negation so that a weight that is not a number also lands here instead of in
    // the division.
    if (!(weight > 0))
        return std::ranges::min(values);
    double scoring = 0;
    for (int slot = 0; slot < playersOnCourt; ++slot)
        scoring += shots[slot] * values[slot];
    // The shots handed over are charged at the best shooter's value: an average of 0.3 with a best
    // of 0.4 becomes 0.3 - 0.0008 = 0.2992.
    return std::max(scoring / weight - shotsHandedOver * std::ranges::max(values), 0.0);
}

} // namespace zelvor::engine
