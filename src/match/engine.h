// Plays a game that is set up, from the tip-off to the final buzzer. Watched and simulated games
// take the same steps; the stages between the calls are drawn in match.h.
#pragma once

#include "match/match.h"
#include "match/setup.h"

namespace zelvor {

class Random;

/// The tip-off: this game's explosive rolls and coaching influence, then the jump ball.
void startGame(League& league, Random& random, Match& match);

/// Plays one step and returns its play, which is also `match.lastPlay`. The stage is `PeriodOver`
/// after a period's last step. Plays nothing during a time-out.
const Play& step(League& league, Random& random, Match& match);

/// Plays the steps that are left of the period.
void playPeriod(League& league, Random& random, Match& match);

/// Lifts the user's orders and rests the players. Then either the next period stands ready behind
/// a `Break`, or it is the `FinalBuzzer`, and the user's players have judged their minutes.
void endPeriod(League& league, Random& random, Match& match);

/// Ends a break, a time-out, or a hold before a quarter's first step. An overtime that has not yet
/// had a step begins with a jump ball; a watched quarter that has not, with an empty play-by-play.
void resumePlay(League& league, Random& random, Match& match);

/// Plays on from any stage to the `FinalBuzzer`.
void playToBuzzer(League& league, Random& random, Match& match);

/// A whole game without a screen: `setUpGame`, `playToBuzzer` and `bookGame`.
SetUpResult playNextGame(League& league, Random& random, Match& match);

} // namespace zelvor
