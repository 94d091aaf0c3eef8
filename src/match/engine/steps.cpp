/*
 * Moves a match on by one step: players are changed, the clock runs, and then one play is carried
 * out and posted. NextGamePlay, as the step before left it, decides which play that is. The length
 * of a step depends on the score, the time left and the user's orders, and working it out may also
 * set CPUDecision for the play that follows. A step under Skiptime skips the injury check, the
 * clock and the energy, but still allows substitutions.
 */
#include "match/engine/steps.h"

#include "data/numbers.h"
#include "match/engine/injuries.h"
#include "match/engine/odds.h"
#include "match/engine/rotation.h"

#include <algorithm>

namespace zelvor::engine {
namespace {

// The lengths of a step, in seconds.
double usualLength(Random& random) {
    // The cast cuts off the fraction: 0.5 gives 12.17 and so 12 seconds. Results run from 7 to 17,
    // with both ends rarer than the rest.
    return static_cast<int>(random.uniform() * 10 + 7.17);
}
double hurriedLength(Random& random) {
    return roundToTenths(random.real(3, 7));
}
double stallingLength(Random& random) {
    return roundToTenths(random.real(19, 24));
}
double lengthUntilFoul(Random& random) {
    return roundToTenths(random.real(0, 2.5));
}

double orderedLength(Random& random, PaceOrder pace) {
    if (pace == PaceOrder::Normal)
        return usualLength(random);
    return pace == PaceOrder::Fast ? hurriedLength(random) : stallingLength(random);
}

/// The computer fouls to get the ball back while a comeback is in reach.
bool computerMustFoul(int userLead, double secondsLeft) {
    // With 30 seconds left, a lead of 5 is fouled but a lead of 3 is not yet.
    return userLead >= 1 && userLead <= 6 && secondsLeft <= (userLead <= 3 ? 24 : 39);
}

/// How the computer plays the last minute against the user.
double lateGameLength(Court& court, double length) {
    const Squad& attack = court.attack();
    const int lead = court.match.lead(attack.side);
    const double secondsLeft = court.match.clock.gameSeconds;
    if (attack.isUser) {
        if (!computerMustFoul(lead, secondsLeft))
            return length;
        // Must follow the reset in MoveTime(), which would otherwise wipe it out before the play.
        court.CPUDecision = CpuIntent::IntentionalFoul;
        return lengthUntilFoul(court.random);
    }
    // A tie counts as well: the computer then holds the ball for the last shot.
    if (lead >= 0)
        return stallingLength(court.random);
    const int deficitInReach = attack.side == Side::Home ? 8 : 7;
    return -lead <= deficitInReach && secondsLeft < 50 ? hurriedLength(court.random) : length;
}

/// Each rule that applies replaces the length of the rules before it.
double stepLength(Court& court) {
    const Match& match = court.match;
    double length = usualLength(court.random);
    if (!match.userSide)
        return length;
    if (court.attack().isUser)
        length = orderedLength(court.random, match.TimeManagement);
    if (match.clock.inLastMinuteOfGame())
        length = lateGameLength(court, length);
    if (match.IntentionalFoul && court.defence().isUser)
        length = lengthUntilFoul(court.random);
    return length;
}

void spendEnergy(const Squad& squad, double seconds) {
    for (int slot = 0; slot < playersOnCourt; ++slot) {
        const Entrant& player = squad[slot];
        player->Game.Seconds += seconds;
        // At an endurance of 60, 20 seconds cost 1 point, as much as the bench regains in that
        // time.
        player->Energy = std::max(player->Energy - seconds * 3 / player.endurance, leastEnergy);
    }
    const double rest = seconds / 20;
    for (int slot = playersOnCourt; slot < squad.size(); ++slot)
        squad[slot]->Energy = std::min(squad[slot]->Energy + rest, fullEnergy);
}

Play NextGamePlayChoice(Court& court) {
    switch (court.match.NextGamePlay) {
    case EngineStep::rebound:
        return rebound(court);
    case EngineStep::FreeThrows:
        return FreeThrows(court);
    case EngineStep::looseball:
        return freeBallFnc(court);
    case EngineStep::StartPossesion:
    case EngineStep::inbound:
        break;
    }
    return StartPossesion(court);
}

} // namespace

void MoveTime(Court& court) {
    Match& match = court.match;
    // Kept for the whole step, since the play may change Skiptime; the test for the end of the
    // period reads it afresh.
    const bool timed = !match.Skiptime;
    court.CPUDecision = CpuIntent::Normal;
    court.minutesAtStepStart = match.clock.gameMins;

    if (timed)
        CheckInjury(court);
    for (Squad& squad : court.squads)
        if (squad.rotatesByItself)
            CPUsubs(court, squad);
    // The second round meets the five that the other side has just brought on.
    if (match.clock.inOvertime())
        for (int round = 0; round < 2; ++round)
            for (Squad& squad : court.squads)
                if (squad.rotatesByItself)
                    keepAScoringFive(court, squad);
    if (timed) {
        // Players are charged with what run() returns, not with the length that was asked for.
        const double seconds = match.clock.run(stepLength(court));
        for (const Squad& squad : court.squads)
            spendEnergy(squad, seconds);
    }

    match.post(NextGamePlayChoice(court));
    // Comes after the play, so that the basket that breaks the tie ends the game at once.
    if (match.clock.inLastResort() && match.HomeScoreVar != match.AwayScoreVar)
        match.clock.runOut();
    // Free throws and rebounds that are due at the buzzer are still played.
    if (match.clock.hasRunOut() && !match.Skiptime)
        match.stage = MatchStage::PeriodOver;
}

} // namespace zelvor::engine
