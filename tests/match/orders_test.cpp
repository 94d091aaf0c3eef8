/*
 * Covers the orders a watching user gives during a match: action points, timeouts, substitutions,
 * double teams and pace. A request is only noted when it is toggled; grantRequest decides whether
 * play allows it yet, and a later step or the substitution window carries it out. The tests put
 * the match into the wanted state by writing its fields directly, then check that orders are
 * charged, refunded, held back or dropped as they should be.
 */
#include "match/orders.h"
#include "support/sample_match.h"

namespace zelvor {
namespace {

using enum Side;

class Orders : public SampleMatch {
protected:
    // Club 0, the user's, is at home, so Home is the side that takes orders in these tests.
    Orders() { tipOff(0, 1, RunMode::Watch); }
};

TEST_F(Orders, ActionPointsAreSpentWhileAnyAreLeftAndRefundedUpTo99) {
    double& budget = league.vars.ActionPoints;
    budget = 100;
    toggleRunPlay(league, match);
    toggleRunPlay(league, match);
    // Arming the play spends points and disarming it returns them, but the refund stops at 99, not
    // at the 100 it started from.
    EXPECT_EQ(budget, 99);

    budget = 7;
    at(Home, 1).Energy = 95;
    selectNextSlot(match);
    // Inspiring costs 10 and is allowed with 7 left, which takes the budget to -3. With nothing
    // left, the run play that follows is refused and stays unarmed.
    inspireSelectedPlayer(league, match);
    toggleRunPlay(league, match);
    EXPECT_EQ(at(Home, 1).Energy, 100);
    EXPECT_EQ(budget, -3);
    EXPECT_FALSE(match.PlayerPlayByPlay.RunPlayArmed);
}

TEST_F(Orders, ATimeoutWaitsForTheBallOrAWhistleAndStopsPlay) {
    toggleTimeoutRequest(league, match);
    toggleSubsRequest(match);
    // Both requests wait while the other side has the ball, and also during a rebound, even in the
    // user's own hands.
    match.possesion = Away;
    EXPECT_EQ(grantRequest(match), Grant::None);
    match.possesion = Home;
    match.NextGamePlay = EngineStep::rebound;
    EXPECT_EQ(grantRequest(match), Grant::None);
    match.NextGamePlay = EngineStep::inbound;
    EXPECT_EQ(grantRequest(match), Grant::Timeout);

    EXPECT_EQ(step(league, random, match).kind, PlayKind::Timeout);
    // The timeout serves the waiting substitution too, so that request is dropped with it.
    EXPECT_FALSE(match.pendingSubs);
    EXPECT_EQ(league.userTeam().TimeoutsLeft, 5);
    resumePlay(league, random, match);
    EXPECT_NE(step(league, random, match).kind, PlayKind::Timeout);
}

TEST_F(Orders, ATimeoutCancelledAfterABreakIsRefundedAboveTheNewLimit) {
    int& left = league.userTeam().TimeoutsLeft;
    struct Case {
        PeriodName ended;
        int before, refunded;
    };
    // A request takes one timeout at once, the break then adjusts the rest, and cancelling gives
    // one back without a limit. After the second period 6 goes to 5, 6 and 7; after the third 5
    // goes to 4, is cut to 3 and ends on 4.
    for (const Case& c : {Case{PeriodName::First, 6, 6},
                          {PeriodName::Second, 6, 7},
                          {PeriodName::Third, 5, 4},
                          {PeriodName::Fourth, 2, 4}}) {
        SCOPED_TRACE(textOf(c.ended));
        left = c.before;
        toggleTimeoutRequest(league, match);
        finish(c.ended);
        toggleTimeoutRequest(league, match);
        EXPECT_EQ(left, c.refunded);
        EXPECT_FALSE(match.pendingTimeout);
    }
}

TEST_F(Orders, FreeThrowsHoldTheShooterAndTakeClockTimeAfterASubstitution) {
    const PlayerId shooter = match.Home[0];
    match.possesion = Home;
    match.NextGamePlay = EngineStep::FreeThrows;
    match.FTPID = shooter;
    match.FTC = 1;
    match.Skiptime = match.SubsPossible = true;
    toggleSubsRequest(match);
    ASSERT_EQ(grantRequest(match), Grant::Substitution);
    // Granting leaves Skiptime alone; opening the window is what makes the next throw use the
    // clock.
    EXPECT_TRUE(match.Skiptime) << "the lineup is not open yet";
    openSubstitutionWindow(match);
    EXPECT_FALSE(canBeSubstituted(league, match, shooter));

    step(league, random, match);
    EXPECT_EQ(match.lastPlay.player, shooter);
    // A period starts as 11 minutes and 60 seconds, so 60 less gameSeconds is the time used, here
    // 7 to 17 seconds.
    EXPECT_EQ(match.clock.gameMins, 11);
    EXPECT_GE(60 - match.clock.gameSeconds, 7);
    EXPECT_LE(60 - match.clock.gameSeconds, 17);
    EXPECT_TRUE(canBeSubstituted(league, match, shooter));
    swapPlaces(match, shooter, match.Home[7]);
    EXPECT_EQ(match.Home[7], shooter);
    // The swap moves players in the match lineup and leaves the club's roster order alone.
    EXPECT_EQ(league.userRoster()[0], shooter);
}

TEST_F(Orders, AfterTheLineupOnlyTheTripsFirstThrowTakesClockTimeAndEnergy) {
    for (const int awarded : {2, 3}) {
        SCOPED_TRACE(awarded);
        tipOff(0, 1, RunMode::Watch);
        match.possesion = Home;
        match.NextGamePlay = EngineStep::FreeThrows;
        match.FTPID = match.Home[0];
        match.FTC = awarded;
        match.FTShot = 0;
        match.Skiptime = true;
        openSubstitutionWindow(match);

        // Slot 1 is watched and not the shooter in slot 0, to show that the whole court tires.
        const double rested = at(Home, 1).Energy;
        step(league, random, match);
        const GameClock afterFirst = match.clock;
        EXPECT_GE(60 - afterFirst.gameSeconds, 7);
        const double energy = at(Home, 1).Energy;
        EXPECT_LT(energy, rested) << "the first throw tires the court";
        for (int throwNumber = 2; throwNumber <= awarded; ++throwNumber) {
            step(league, random, match);
            EXPECT_EQ(match.lastPlay.throwNumber, throwNumber);
            EXPECT_EQ(match.clock, afterFirst);
            EXPECT_EQ(at(Home, 1).Energy, energy);
        }
        EXPECT_EQ(match.FTShot, 0) << "the trip is over";
    }
}

TEST_F(Orders, NoneOutlivesItsGameOrReachesAnothers) {
    for (int slot : {0, 1, 2})
        toggleDoubleTeam(league, match, match.Away[slot]);
    // Two double teams are the limit, so the third order is refused.
    EXPECT_EQ(match.DoubleTeamsTotal, 2);
    EXPECT_FALSE(at(Away, 2).DoubleTeamed);
    toggleTimeoutRequest(league, match);
    toggleSubsRequest(match);
    toggleFoulOrder(match);
    nextSetPlay(match);

    // Club 1 now plays at home, so its first player, double-teamed a moment ago as a visitor, must
    // have lost the mark. The user's club is not playing, so the pace order has no effect.
    setUp(1, 2);
    togglePace(match, PaceOrder::Fast);
    EXPECT_FALSE(match.pendingTimeout || match.pendingSubs || match.IntentionalFoul);
    EXPECT_FALSE(at(Home, 0).DoubleTeamed);
    EXPECT_EQ(match.TimeManagement, PaceOrder::Normal);
    EXPECT_EQ(match.PlayerPlayByPlay.SetPlayType, SetPlayType::Drive);
}

} // namespace
} // namespace zelvor
