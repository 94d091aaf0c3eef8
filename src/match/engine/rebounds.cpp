// Balls that all ten players go for: rebounds, and the loose ball after a block.
#include "match/engine/shares.h"
#include "match/engine/steps.h"

namespace zelvor::engine {
namespace {

// The term scales all five weights alike: 30 makes each 1.1 times as heavy. This leaves the shares
// within the side as they were and only moves the balance between the two sides.
SlotWeights reboundWeights(const Squad& squad, bool attacking) {
    const auto rate = attacking ? &Entrant::offensiveRebounds : &Entrant::defensiveRebounds;
    const int term = attacking ? squad.DefenceSet.OffRebound : squad.DefenceSet.DefRebound;
    const double factor = 1 + term / 300.0;
    return squad.weights([&](const Entrant& player) { return player.*rate * factor; });
}

/// `index` counts the home side's five, then the away side's.
PlayerRecord& takeBall(Court& court, int index) {
    // The possession has to be set first, because attack() must already be the side that `index`
    // falls in. Index 7 gives the ball to the away side and picks its slot 2.
    startPossession(court.match, index < playersOnCourt ? Side::Home : Side::Away);
    return *court.attack()[index % playersOnCourt].record;
}

} // namespace

Play rebound(Court& court) {
    Match& match = court.match;
    match.SubsPossible = false;
    // Read before takeBall() sets the possession anew; comparing the two tells an offensive
    // rebound from a defensive one.
    const Side shooters = match.possesion;
    const auto weights = joined(reboundWeights(court.squads[Side::Home], shooters == Side::Home),
                                reboundWeights(court.squads[Side::Away], shooters == Side::Away));
    const int draw = court.random.between(1, 1000);
    // The open share is that of the home side's last man. With ten equal weights his bound is 500,
    // so a draw of 500 already goes to the away side's first.
    PlayerRecord& player = takeBall(court, perMilleShareAt(weights, draw, playersOnCourt - 1));

    const bool offensive = match.possesion == shooters;
    ++(offensive ? player.Game.OffensiveRebounds : player.Game.DefensiveRebounds);
    return {.kind = offensive ? PlayKind::OffensiveRebound : PlayKind::DefensiveRebound,
            .side = match.possesion,
            .player = player.PlayerId};
}

Play freeBallFnc(Court& court) {
    const auto quickness = [](const Entrant& player) { return player->FastBreak; };
    const auto weights = joined(court.squads[Side::Home].weights(quickness),
                                court.squads[Side::Away].weights(quickness));
    const PlayerRecord& player =
        takeBall(court, shareAt(weights, court.random.real(0, sumOf(weights))));
    return {.kind = PlayKind::LooseBall, .side = court.match.possesion, .player = player.PlayerId};
}

} // namespace zelvor::engine
