// The start of a possession: each defender tries to steal, then each attacker may lose the ball.
#include "match/engine/fouls.h"
#include "match/engine/odds.h"
#include "match/engine/shares.h"
#include "match/engine/steps.h"

namespace zelvor::engine {
namespace {

struct TurnoverKind {
    // Inclusive, and ascending for the binary search. The last entry must stay at 999, so that
    // each draw finds a kind.
    int upTo; ///< Of a draw in 0..999.
    PlayKind kind;
};
constexpr std::array<TurnoverKind, 7> turnoverKinds{{
    {50, PlayKind::BackCourt},
    {100, PlayKind::DoubleDribble},
    {300, PlayKind::OffensiveFoul},
    {500, PlayKind::Travelling},
    {700, PlayKind::ThreeSeconds},
    {900, PlayKind::ShotClock},
    {999, PlayKind::PassOutOfBounds},
}};

/// No shot-clock violation is called in a period's last three minutes.
PlayKind turnoverKind(int draw, int minutesLeft) {
    // Finds the first entry whose bound is not below the draw: 50 is still a back-court violation,
    // 51 a double dribble.
    const PlayKind kind =
        std::ranges::lower_bound(turnoverKinds, draw, {}, &TurnoverKind::upTo)->kind;
    return kind == PlayKind::ShotClock && minutesLeft < 3 ? PlayKind::PassOutOfBounds : kind;
}

Play loseBall(Court& court, int slot, PlayKind kind) {
    // This reference stays with the squad that had the ball, so its side and player are still
    // right after the possession has changed.
    const Squad& attack = court.attack();
    ++attack[slot]->Game.Turnovers;
    startPossession(court.match, opposite(attack.side));
    return {.kind = kind, .side = attack.side, .player = attack[slot]->PlayerId};
}

Play steal(Court& court, const Entrant& thief) {
    constexpr int shootingGuard = 3;
    // The loser is drawn by the attackers' turnover rates, so a careless player is robbed more
    // often.
    const int loser = perMilleShareAt(court.attack().weights(&Entrant::turnovers),
                                      court.random.below(1000), shootingGuard);
    court.match.SubsPossible = false;
    ++thief->Game.Steals;
    Play play = loseBall(court, loser, PlayKind::Steal);
    play.defender = thief->PlayerId;
    return play;
}

Play TurnOverOutcome(Court& court, int slot) {
    Squad& attack = court.attack();
    court.match.SubsPossible = true;
    // The minutes are those from before the step, since the clock has already run. The turnover is
    // booked before an offensive foul is charged, because a foul-out may put another man at
    // `slot`.
    Play play =
        loseBall(court, slot, turnoverKind(court.random.below(1000), court.minutesAtStepStart));
    if (play.kind == PlayKind::OffensiveFoul)
        play.teamFouls = chargeFoul(court.match, attack, slot);
    return play;
}

} // namespace

Play StartPossesion(Court& court) {
    // In the last resort the ball can be neither stolen nor lost here; the possession goes
    // straight to the attack.
    if (court.match.clock.inLastResort())
        return offense(court);
    const Squad& attack = court.attack();
    const Squad& defence = court.defence();

    const int stealBy = stealFactor(defence.DefenceSet.Steal);
    // A home defender draws from 1 to 1300, a visiting one from 0 to 1299. With 0.05 steals a
    // minute and no defence set, the figure is 0.05 * 460 = 23, which beats 22 draws at home and
    // 23 away.
    const int lowestDraw = defence.side == Side::Home ? 1 : 0;
    for (int slot = 0; slot < playersOnCourt; ++slot)
        if (defence[slot].steals * stealBy > lowestDraw + court.random.below(stealDraws))
            return steal(court, defence[slot]);

    // With 0.1 turnovers a minute and no set, the figure is 36 and beats 36 of the 2000 draws, a
    // chance of 1.8%. The first attacker whose figure beats his draw ends the possession, and
    // those after him never draw.
    const int loseBy = turnoverFactor(attack.DefenceSet.UserTurnover);
    for (int slot = 0; slot < playersOnCourt; ++slot)
        if (attack[slot].turnovers * loseBy > court.random.below(turnoverDraws))
            return TurnOverOutcome(court, slot);

    return offense(court);
}

} // namespace zelvor::engine
