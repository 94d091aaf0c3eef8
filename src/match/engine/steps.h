// The steps of the engine. Each makes one play and says in the match which step is due next.
#pragma once

#include "match/engine/court.h"

namespace zelvor::engine {

/// One whole step: injuries, rotation, clock and energy, then the play that is due.
///
/// The last resort. A tied game goes on while neither five can score, and trades, injuries and
/// seasons can bring together clubs that cannot, which no rule of their rosters foresees. So from
/// the `lastResortOvertime` on, nothing takes the ball from an attack before its shot (no steal,
/// turnover or block), every shot and free throw goes in, and the first points end the game.
/// Fouls that cut an attack short give free throws from the defence's fifth in the period on, and
/// no step lasts more than 24 seconds, so the side with the ball scores within two minutes.
void MoveTime(Court& court);

/// A steal or a turnover, or else `offense`.
Play StartPossesion(Court& court);
/// A foul that cuts the attack short, or else the choice of a shooter and `attemptShot`.
Play offense(Court& court);
Play attemptShot(Court& court, int shooterSlot);
/// A shot's quality before the shooter's accuracy and any set play: 1000 for a plain one.
double shotBase(const Match& match, const Squad& attack, const Squad& defence,
                const PlayerRecord& shooter);
Play FreeThrows(Court& court);
Play rebound(Court& court);
/// The loose ball after a block.
Play freeBallFnc(Court& court);

/// The next step is timed, and `side` starts it with the ball.
inline void startPossession(Match& match, Side side) {
    match.possesion = side;
    match.NextGamePlay = EngineStep::StartPossesion;
    match.Skiptime = false;
}

/// After a score the other side inbounds.
inline void SwapPossesion(Match& match) {
    startPossession(match, opposite(match.possesion));
    match.NextGamePlay = EngineStep::inbound;
}

/// The next step is played while the clock stands.
inline void followAtOnce(Match& match, EngineStep next) {
    match.NextGamePlay = next;
    match.Skiptime = true;
}

} // namespace zelvor::engine
