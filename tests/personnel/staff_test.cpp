/*
 * Checks how the user's team hires, moves and releases its coaches. The tests send offers through
 * the fixture's offer(), which hands the interest over ready-made, so the outcome can be steered
 * without weighing the terms. A signing has to agree in three places: the team's post, the coach's
 * own record and the user's funds.
 */
#include "league/check.h"
#include "personnel/offer_terms.h"
#include "personnel/staff.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gmock/gmock.h>

namespace zelvor {
namespace {

using enum CoachOfferResult;

/// A team starts with a head coach and an assistant, but no scout.
struct Staff : testing::Test {
    // Declared first, because the references below point into it and are bound in this order.
    League league = sampleLeague();
    Random random{3};
    TeamRecord& team = league.userTeam();
    CoachRecord& head = league.coach(team.HeadCoachId);
    CoachRecord& idle = league.coach(league.Unemployed.front());

    Staff() {
        head.Salary = 4;
        league.vars.TeamFunds = 10;
    }
    // The default interest of 91 is enough to sign in these tests, while 60 is refused.
    CoachOfferResult offer(CoachRecord& coach, OfferRole post, double wage, double interest = 91) {
        return makeCoachOffer(
            league, random, coach.CoachId,
            {.OfferedWage = wage, .OfferedRoleText = post, .OfferInterest = interest});
    }
};

TEST_F(Staff, AFilledPostOrALackOfMoneyChangesNothing) {
    // A full copy, so that a change anywhere in the league would show.
    const League before = league;
    EXPECT_EQ(offer(idle, OfferRole::HeadCoach, 1), PostFilled);
    EXPECT_EQ(offer(idle, OfferRole::Scout, 11), NoFundsToHire);
    // His raise from 4 to 15 comes to 11, more than the 10 in hand.
    EXPECT_EQ(offer(head, OfferRole::HeadCoach, 15), NoFundsToKeep);
    EXPECT_EQ(offer(head, OfferRole::HeadCoach, 3), BelowCurrentWage);
    EXPECT_TRUE(league == before);

    idle.Morale = 50;
    // The wage of 11 is also beyond the funds, yet the answer is a refusal: his interest is judged
    // before the money. The refusals wear his morale down from 50, and it stops at 0.
    for (int attempt = 0; attempt < 100; ++attempt)
        ASSERT_EQ(offer(idle, OfferRole::Scout, 11, 60), Refused);
    EXPECT_EQ(idle.Morale, 0);
}

TEST_F(Staff, ARefusalBringsTheUsersPayrollUpToDate) {
    team.Payroll = 0;
    league.vars.DeadMoney = 1.5;
    // The payroll is made of dead money and the wages of players with years left; the coaches'
    // wages are no part of it.
    double wages = league.vars.DeadMoney;
    for (PlayerId id : league.userRoster())
        if (league.player(id).ContractYears > 0)
            wages += league.player(id).Salary;

    ASSERT_EQ(offer(idle, OfferRole::Scout, 2, 60), Refused);
    EXPECT_DOUBLE_EQ(team.Payroll, wages);
    team.Payroll = 0;
    // A filled post is turned away before the payroll is worked out, so the 0 set above remains.
    ASSERT_EQ(offer(idle, OfferRole::HeadCoach, 2), PostFilled);
    EXPECT_EQ(team.Payroll, 0);
}

TEST_F(Staff, ACoachWhoChangesPostLeavesHisOldOneAndCostsHisWholeWage) {
    ASSERT_EQ(offer(head, OfferRole::Scout, 12), Signed);
    EXPECT_EQ(std::tuple(team.HeadCoachId, team.ScoutId), std::tuple(noCoach, head.CoachId));
    // The raise from 4 to 12 is 8 and fits the funds of 10, but the new post is charged at the
    // full 12, which leaves -2.
    EXPECT_EQ(league.vars.TeamFunds, -2);
    EXPECT_THAT(checkLeague(league), testing::IsEmpty());
}

TEST_F(Staff, HiringACoachEndsAComputerTeamsClaimOnHim) {
    idle.StaffRole = StaffRole::HeadCoach;
    idle.OfferTeam = 5;
    // Ties him to team 5 from both sides, though he is still listed as unemployed. The signing has
    // to undo both.
    league.team(5).HeadCoachId = idle.CoachId;
    ASSERT_EQ(offer(idle, OfferRole::Scout, 2), Signed);
    EXPECT_EQ(league.team(5).HeadCoachId, noCoach);
    EXPECT_EQ(std::tuple(idle.OfferTeam, idle.StaffRole), std::tuple(noTeam, StaffRole::Scout));
}

TEST_F(Staff, SteppingThroughTheStaffSkipsVacantPosts) {
    const CoachId assistant = team.AssistantCoachId;
    ASSERT_EQ(offer(idle, OfferRole::Scout, 2), Signed);
    EXPECT_EQ(nextStaffMember(league, head.CoachId, 1), assistant);
    // Stepping back from the first post goes round to the last.
    EXPECT_EQ(nextStaffMember(league, head.CoachId, -1), team.ScoutId);
    releaseCoach(league, random, assistant);
    EXPECT_EQ(nextStaffMember(league, head.CoachId, 1), team.ScoutId);
    // Someone no longer on the staff has no neighbours there and gets his own id back.
    EXPECT_EQ(nextStaffMember(league, assistant, 1), assistant);
}

} // namespace
} // namespace zelvor
