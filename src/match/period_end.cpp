// What happens when a period's clock has run out: a break, an overtime or the final buzzer.
#include "development/training.h"
#include "match/engine.h"
#include "match/engine/rotation.h"
#include "match/lineup_order.h"
#include "match/minutes_morale.h"
#include "match/orders.h"

#include <algorithm>

namespace zelvor {
namespace {

// Two short of `foulOutLimit`.
constexpr int foulTroubleAtHalf = 4;

/// Despite its name it gives energy back: `rests` times what one break is worth.
void increaseFatigue(League& league, const Match& match, int rests) {
    for (Side side : bothSides)
        for (PlayerId id : match.lineup(side)) {
            PlayerRecord& player = league.player(id);
            // `Stamina` 90 with `TrainingLevel` 3 gives the user's player 5 + 1 = 6 per rest. A
            // computer player needs `Stamina` 78 for the same 6.
            const double gain = match.userSide == side
                                    ? player.Stamina / 18 + league.vars.TrainingLevel / 3.0
                                    : player.Stamina / 13;
            for (int rest = 0; rest < rests; ++rest)
                player.Energy = std::min(player.Energy + gain, fullEnergy);
        }
}

void ChangeFatigueForTraining(League& league, const Match& match) {
    for (Side side : bothSides)
        for (PlayerId id : match.lineup(side)) {
            PlayerRecord& player = league.player(id);
            // Clamped at both ends, so the training change may have either sign.
            player.Energy = std::clamp(player.Energy + trainingEnergy(player), 0.0, fullEnergy);
        }
}

void soundFinalBuzzer(League& league, Match& match) {
    // Recovery is capped at `fullEnergy` before the training change is applied, so swapping these
    // two calls can alter the result.
    increaseFatigue(league, match, 3);
    ChangeFatigueForTraining(league, match);
    if (match.userSide && !match.AllStarWeekend)
        judgePlayingTime(league, match.lineup(*match.userSide), *match.userSide);
    match.stage = MatchStage::FinalBuzzer;
}

void pickSecondHalfLineups(League& league, Random& random, Match& match) {
    // The user's own side is rebuilt too, unless he is watching the game.
    for (Side side : bothSides)
        if (!userCoaches(league, match, side)) {
            SortViaMins(league, match.lineup(side));
            AutoOrderRostersViaMins(league, match.lineup(side));
        }
    engine::Court court(league, random, match);
    engine::benchStarters(court, [](const PlayerRecord& player) {
        return player.InjuryGames > 0 || player.GameFouls >= foulTroubleAtHalf;
    });
}

int timeoutsAfterBreak(int left, const GameClock& next) {
    if (next.inOvertime())
        return timeoutLimit(next);
    // With 5 left, the third quarter starts with 6 and the fourth with 3. The minimum also trims a
    // count that a refund pushed above the limit, while an overtime gets its full limit whatever
    // was left.
    return std::min(next.gameQuarter == PeriodName::Third ? left + 1 : left, timeoutLimit(next));
}

void takeBreak(League& league, Random& random, Match& match) {
    // Read before `startNextPeriod`, which moves the clock on to the third quarter.
    const bool halfTime = match.clock.gameQuarter == PeriodName::Second;
    increaseFatigue(league, match, halfTime ? 2 : 1);
    match.clock.startNextPeriod();

    for (Side side : bothSides) {
        TeamRecord& team = league.team(match.todaysGames[side]);
        team.PeriodFouls = 0;
        team.TimeoutsLeft = timeoutsAfterBreak(team.TimeoutsLeft, match.clock);
        // The opening jump ball's winner starts the third quarter, its loser the other two.
        if (!match.clock.inOvertime() && team.WonJumpBall == halfTime)
            match.possesion = side;
    }
    match.NextGamePlay = EngineStep::inbound;
    if (halfTime)
        pickSecondHalfLineups(league, random, match);
    // The requests stand, and are granted once play goes on, but their buttons no longer show them.
    match.timeoutLooksPending = match.subsLooksPending = false;
    match.stage = MatchStage::Break;
}

} // namespace

void endPeriod(League& league, Random& random, Match& match) {
    // Both branches below move the stage on, so a second call does nothing.
    if (match.stage != MatchStage::PeriodOver)
        return;
    match.IntentionalFoul = false;
    // Cleared directly and not through `toggleRunPlay`, so a set play that was never used is not
    // refunded.
    match.PlayerPlayByPlay.RunPlayArmed = false;
    match.TimeManagement = PaceOrder::Normal;

    // A fourth period that ends 98 to 98 takes the other branch, and the break leads into
    // overtime. The same test ends or extends each overtime.
    if (match.clock.inLastPeriod() && match.HomeScoreVar != match.AwayScoreVar)
        soundFinalBuzzer(league, match);
    else
        takeBreak(league, random, match);
}

} // namespace zelvor
