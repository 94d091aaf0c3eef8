/*
 * Turns both lineups into squads of entrants. Each squad keeps pointers to the league's player
 * records and a reference to the match's lineup, so both must outlive the court. Most rates stay
 * in the entrant, but the shot share is written to the player's record, where the choice of the
 * shooter and the odds read it.
 */
#include "match/engine/court.h"

#include "data/numbers.h"
#include "match/engine/odds.h"

#include <algorithm>

namespace zelvor::engine {
namespace {

double share(double part, double whole) {
    return ratio(part, whole).value_or(0);
}

Entrant entrantOf(PlayerRecord& player) {
    const StatLine& line = player.Statline;
    const double shots = line.TwoPointAttempts + line.ThreePointAttempts;
    // Shots a game over minutes; with no games or minutes to divide by, the 0 from `share` leaves
    // him without weight among the shooters.
    const double shotRate = share(share(shots, line.Games), line.Minutes);
    player.ShotShare = shotShare(shotRate, player.OffensiveIntensity);
    // Endurance is a divisor, hence the floor: stamina 20 at intensity 3 gives 20 - 24 = -4, which
    // becomes 1.
    return {
        .record = &player,
        .steals = share(line.Steals, line.Minutes),
        .turnovers = share(line.Turnovers, line.Minutes),
        .blocks = share(line.Blocks, line.Minutes),
        .offensiveRebounds = share(line.OffensiveRebounds, line.Minutes),
        .defensiveRebounds = share(line.DefensiveRebounds, line.Minutes),
        .threesPerMille = share(line.ThreePointAttempts, shots) * 1000,
        .endurance = std::max(player.Stamina - 8 * player.DefensiveIntensity, 1.0),
    };
}

} // namespace

// The initialisers rely on the order of declaration in the class: `isUser` reads `side`, and
// `DefenceSet` reads `isUser`.
Squad::Squad(League& league, Match& match, Side ownSide)
    : side(ownSide), isUser(match.userSide == side),
      rotatesByItself(!userCoaches(league, match, side)),
      DefenceSet(isUser ? league.userTeam().DefenceSet : DefenceModifiers{}),
      team(league.team(match.todaysGames[side])), lineup_(match.lineup(side)) {
    // Places 0 to 4 are the five on the court, and the engine indexes them without a check.
    assert(std::ssize(lineup_) >= playersOnCourt);
    candidates.resize(lineup_.size());
    entrants_.reserve(lineup_.size());
    for (PlayerId id : lineup_)
        entrants_.push_back(entrantOf(league.player(id)));
}

Court::Court(League& league, Random& random, Match& match)
    : league(league), random(random),
      match(match), squads{{Squad(league, match, Side::Home), Squad(league, match, Side::Away)}} {}

} // namespace zelvor::engine
