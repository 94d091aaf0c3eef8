/*
 * Translates the squads of a live game into the plain figures that `PossessionOdds` reckons with.
 * The five defenders are folded into one description, while each attacker keeps figures of his
 * own. The defence is found from the attack's side and not from who has the ball, so either side
 * can be asked about at any moment.
 */
#include "match/engine/court_odds.h"

#include "match/engine/odds.h"
#include "match/engine/steps.h"

#include <algorithm>
#include <limits>

namespace zelvor::engine {
namespace {

const Squad& otherThan(const Court& court, const Squad& squad) {
    return court.squads[opposite(squad.side)];
}

} // namespace

PossessionOdds oddsAgainst(const Court& court, const Squad& attack) {
    const Squad& defence = otherThan(court, attack);
    // The contest starts at the lowest value that `contest` can return, so the first defender
    // always replaces or equals it. Defence 70 at intensity 2 gives 70 - 60 + 8 = 18.
    Defenders defenders{.contest = -closestContest, .set = defence.DefenceSet};
    for (int slot = 0; slot < playersOnCourt; ++slot) {
        const Entrant& defender = defence[slot];
        defenders.steals[slot] = defender.steals;
        defenders.blocks[slot] = defender.blocks;
        defenders.contest =
            std::max(defenders.contest, contest(defender->Defence, defender->DefensiveIntensity));
        // The first defender sets the intensity outright, so the default of 0 cannot win over a
        // five whose intensities are all lower. The hardest defender need not be the one with the
        // closest contest.
        defenders.intensity = slot == 0
                                  ? defender->DefensiveIntensity
                                  : std::max(defenders.intensity, defender->DefensiveIntensity);
    }
    // An infinite cap leaves the `std::min` in `PossessionOdds::made` without effect.
    const double twoPointCap =
        court.match.AllStarWeekend ? std::numeric_limits<double>::infinity() : bestTwoPointChance;
    return {defenders, attack.DefenceSet.UserTurnover, twoPointCap};
}

Attacker attackerOf(const Court& court, const Squad& attack, const Entrant& player) {
    const StatLine& line = player->Statline;
    // The shot share is read from the record, where building the squad put it.
    return {.turnovers = player.turnovers,
            .throws = line.FreeThrowAttempts,
            .shots = player->ShotShare,
            .threes = player.threesPerMille / 1000,
            .twoPct = line.TwoPointPct,
            .threePct = line.ThreePointPct,
            .intensity = player->OffensiveIntensity,
            .base = shotBase(court.match, attack, otherThan(court, attack), *player.record)};
}

Five attackersOf(const Court& court, const Squad& attack) {
    Five five;
    for (int slot = 0; slot < playersOnCourt; ++slot)
        five[slot] = attackerOf(court, attack, attack[slot]);
    return five;
}

} // namespace zelvor::engine
