/*
 * Counts fouls against players and teams and plays the free throws that follow. A foul is charged
 * first, and its team count then decides between free throws and a new possession.
 * `awardFreeThrows` leaves shooter, count and progress in the match, and each call of `FreeThrows`
 * takes one throw from there until the last settles who plays on.
 */
#include "match/engine/fouls.h"

#include "match/engine/rotation.h"
#include "match/engine/steps.h"

namespace zelvor::engine {
namespace {

constexpr int penaltyFouls = 5;

} // namespace

int chargeFoul(Match& match, Squad& squad, int slot) {
    match.SubsPossible = true;
    // The foul is counted before `CheckFoulOut`, which has to see the sixth one. That call may put
    // another man at `slot`, so callers read the player's id beforehand.
    ++squad[slot]->GameFouls;
    CheckFoulOut(squad, slot);
    return ++squad.team.PeriodFouls;
}

void chargeDefender(Court& court, int slot, Play& play) {
    play.defender = court.defence()[slot]->PlayerId;
    play.teamFouls = chargeFoul(court.match, court.defence(), slot);
}

void awardFreeThrows(Match& match, PlayerId shooter, int count) {
    followAtOnce(match, EngineStep::FreeThrows);
    match.FTPID = shooter;
    match.FTC = count;
    match.FTShot = 0;
}

void restartAfterFoul(Match& match, const Play& foul) {
    // The count includes this foul, so the fifth itself already sends the player to the line.
    if (foul.teamFouls >= penaltyFouls)
        awardFreeThrows(match, foul.player, 2);
    else
        startPossession(match, match.possesion);
}

Play FreeThrows(Court& court) {
    Match& match = court.match;
    // Only the first throw after the lineup window takes clock time; the next ones are free again.
    match.Skiptime = true;
    PlayerRecord& shooter = court.league.player(match.FTPID);
    // An accuracy of 0.75 makes the throw on draws up to 750. In the last resort every throw goes
    // in.
    const bool made = shooter.Statline.FreeThrowPct * 1000 >= court.random.real(0, 1000) ||
                      match.clock.inLastResort();
    ++shooter.Game.FreeThrowAttempts;
    shooter.Game.FreeThrowsMade += made;
    match.score(match.possesion) += made;

    const Play play{.kind = made ? PlayKind::FreeThrowMade : PlayKind::FreeThrowMissed,
                    .side = match.possesion,
                    .player = match.FTPID,
                    .throwNumber = ++match.FTShot,
                    .throwsAwarded = match.FTC};
    // Only the last throw moves the game on. The play is built before this, because
    // `SwapPossesion` would change the side that it names.
    if (match.FTShot == match.FTC) {
        match.FTShot = 0;
        if (made)
            SwapPossesion(match);
        else
            followAtOnce(match, EngineStep::rebound);
    }
    return play;
}

} // namespace zelvor::engine
