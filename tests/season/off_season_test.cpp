/*
 * Takes a sample league through the off-season and checks the records it leaves behind. A shared
 * fixture owns the league and a random generator that starts from the same seed in each test, so a
 * test edits a few records by hand, runs a step and reads the records again. Some tests call one
 * step directly, while others go through openTask and closeTask, which move the league from one
 * task to the next. The last test chains whole years, so that each finished season feeds the next
 * off-season.
 */
#include "draft/draft.h"
#include "draft/rollover.h"
#include "league/check.h"
#include "league/moves.h"
#include "platform/random.h"
#include "season/coach_market.h"
#include "season/computer_rosters.h"
#include "season/off_season.h"
#include "season/season_end.h"
#include "season/turnover.h"
#include "support/sample_season.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

struct OffSeason : testing::Test {
    League league = sampleLeague();
    Random random{1};
    const NamePools& names = sampleNames();

    /// Nobody is old enough to retire, and no contract is near its end.
    void settleEveryone() {
        for (PlayerRecord& player : league.players)
            player.Vitals.Age = 31, player.ContractYears = 4;
        for (CoachRecord& coach : league.Coaches)
            coach.Age = 44, coach.ContractYears = 4;
    }

    // The place counts within the roster as it is now, and at() throws past its end. The reference
    // stays with the player's record, so it still shows him after he has left the team.
    PlayerRecord& userPlayer(int place) { return league.player(league.userRoster().at(place)); }

    void runDraft() {
        DraftOrder order = beginDraft(league, random);
        while (!draftIsOver(league)) {
            stepDraft(league, order, random);
            // Rookie numbers are tried from 0 upwards until UserOnClock clears, so a number that
            // does not end the user's turn is followed by the next.
            for (int rookie = 0; league.vars.UserOnClock; ++rookie)
                draftForUser(league, order, rookie);
        }
        closeDraft(league);
    }

    // Comparing the whole list makes a failure print each problem instead of a bare false.
    void expectSoundLeague() { EXPECT_EQ(checkLeague(league), std::vector<std::string>{}); }
};

TEST_F(OffSeason, TasksWithNobodyToListMoveOnByThemselves) {
    settleEveryone();
    startOffSeason(league, names, random);
    openTask(league, names, random);
    EXPECT_EQ(league.vars.SeasonPhase, SeasonPhase::StaffTask);
    EXPECT_EQ(userPlayer(0).Vitals.Age, 32);
    EXPECT_EQ(userPlayer(0).ContractYears, 3);
    EXPECT_GE(league.Unemployed.size(), 30U);
}

TEST_F(OffSeason, TheRetiredLeaveTheirPlacesAndAreListedOnlyOnce) {
    settleEveryone();
    PlayerRecord& veteran = userPlayer(0);
    veteran.Vitals.Age = 52;
    veteran.Traits[Trait::FloorCoach] = 1;
    const CoachId headCoach = league.userTeam().HeadCoachId;
    league.coach(headCoach).Age = 400;
    // Read before the call: the coach made from the veteran is appended, so his id is the old size
    // of Coaches.
    const CoachId nextCoach = static_cast<int>(league.Coaches.size());

    TestRetiredPlayers(league, names, random);
    EXPECT_EQ(retirements(league).players, std::vector{veteran.PlayerId});
    EXPECT_EQ(retirements(league).coaches.at(0), headCoach);
    EXPECT_EQ(veteran.TeamId, retiredToStaff);
    EXPECT_EQ(veteran.RetiredYear, 2016);
    EXPECT_EQ(league.coach(nextCoach).LastName, veteran.LastName);
    EXPECT_EQ(league.userTeam().HeadCoachId, noCoach);
    expectSoundLeague();

    // The second pass sends those who retired in the first out of the league, which keeps them
    // from being listed again.
    TestRetiredPlayers(league, names, random);
    EXPECT_EQ(veteran.TeamId, outOfLeague);
    EXPECT_EQ(league.coach(headCoach).TeamId, outOfLeague);
}

TEST_F(OffSeason, AnUnhappyPlayerOptsOutAndLeavesThePayrollAndTheTeam) {
    settleEveryone();
    PlayerRecord &unhappy = userPlayer(0), &content = userPlayer(1), &onTrial = userPlayer(2);
    unhappy.ContractYears = content.ContractYears = onTrial.ContractYears = 1;
    unhappy.ContractOption = content.ContractOption = OptionClause::PlayerOption;
    onTrial.ContractOption = OptionClause::TeamOption;
    // The limit lies between these two: morale 69 opts out, 70 accepts.
    unhappy.Morale = 69, content.Morale = 70;
    // Payroll is brought up to date first, so that the later drop can be compared with exactly one
    // salary.
    CalculateTeamSal(league, 0);
    const double payroll = league.userTeam().Payroll;

    league.vars.SeasonPhase = SeasonPhase::RetiredTask;
    openTask(league, names, random);
    EXPECT_EQ(unhappy.OptionStatus, OptionStatus::OptingOut);
    EXPECT_EQ(content.OptionStatus, OptionStatus::Accepted);
    EXPECT_EQ(onTrial.OptionStatus, OptionStatus::TeamDecides);
    EXPECT_EQ(expiringPlayers(league).size(), 3U);
    // The salary is gone as soon as the player opts out, although all three are still listed. His
    // move to noTeam is checked after this task is closed and the next one opened.
    EXPECT_NEAR(league.userTeam().Payroll, payroll - unhappy.Salary, 1e-9);

    closeTask(league, names, random);
    openTask(league, names, random);
    EXPECT_EQ(unhappy.TeamId, noTeam);
    EXPECT_EQ(unhappy.OfferTeam, noTeam);
    EXPECT_EQ(unhappy.OptionStatus, OptionStatus::None);
    EXPECT_EQ(onTrial.TeamId, 0);
}

TEST_F(OffSeason, ACrowdedPoolShedsTheLongUnsignedAndAGoodPlayerIsWantedBack) {
    settleEveryone();
    for (PlayerId id = 400; league.FreeAgents.size() < 131; --id)
        movePlayer(league, id, noTeam);
    // A copy, because the step changes FreeAgents while the checks need the old positions.
    const std::vector<PlayerId> pool = league.FreeAgents;
    league.player(pool[1]).UnsignedSeasons = league.player(pool[2]).UnsignedSeasons = 3;
    PlayerRecord& star = league.player(0);
    movePlayer(league, 0, 5);
    // Without contract years he is released by the step, joins the end of the pool and gets an
    // offer from team 5, which he just left. Starting OfferWeeks at -1 proves that the step sets
    // it to 0.
    star.Overall = 71, star.ContractYears = 0, star.OfferWeeks = -1;

    RemovePlayersNotOnTeams(league, random);
    EXPECT_EQ(league.player(pool[0]).UnsignedSeasons, 1);
    EXPECT_EQ(league.player(pool[1]).TeamId, outOfLeague);
    EXPECT_EQ(league.player(pool[2]).UnsignedSeasons, 3);
    EXPECT_EQ(league.FreeAgents.back(), 0);
    EXPECT_EQ(star.OfferTeam, 5);
    EXPECT_EQ(star.OfferWeeks, 0);
    EXPECT_NEAR(star.OfferSalary, 10.47, 2.1);
}

TEST_F(OffSeason, AScrambleForCoachesLeavesNoneInTwoPosts) {
    for (int trial = 0; trial < 20; ++trial) {
        league = sampleLeague();
        // Loops over a copy because moveCoach takes entries out of Unemployed.
        for (CoachId id : std::vector(league.Unemployed))
            moveCoach(league, id, outOfLeague);
        for (CoachRecord& coach : league.Coaches)
            coach.ContractYears = 0;
        MakeOffersToCoaches(league, random);
        AssignAllCoaches(league, random);
        expectSoundLeague();
        for (const TeamRecord& team : league.TeamInfo) {
            // Comparing two conditions checks both directions: the user's post must be empty and a
            // computer team's must be filled.
            EXPECT_EQ(team.HeadCoachId == noCoach, league.isUser(team.TeamId));
            EXPECT_EQ(team.AssistantCoachId == noCoach, league.isUser(team.TeamId));
        }
    }
}

TEST_F(OffSeason, ComputerRostersAreCutAndFilledButTheUsersIsNot) {
    // Team 1 takes over all of team 2's players, so one call has to cut a crowded roster and fill
    // an empty one, both to 14.
    for (PlayerId id : std::vector(league.roster(2)))
        movePlayer(league, id, 1);
    const int userPlayers = league.rosterSize(0);
    for (PlayerId id : league.FreeAgents) // As left by bids that the user withdrew.
        league.player(id).ContractOption = OptionClause::PlayerOption;
    AddNDropRosters(league, random);
    EXPECT_EQ(league.rosterSize(0), userPlayers);
    EXPECT_EQ(league.rosterSize(1), 14);
    EXPECT_EQ(league.rosterSize(2), 14);
    for (PlayerId id : league.roster(2))
        EXPECT_EQ(league.player(id).ContractOption, OptionClause::None);
    expectSoundLeague();
}

TEST_F(OffSeason, OnlyTheFirstFiveOpeningsOfTheMarketBringBids) {
    league.vars.SeasonPhase = SeasonPhase::FreeAgencyWeek1;
    league.vars.SalaryCap = 500;
    for (int opening = 1; opening <= 6; ++opening) {
        // A copy of the generator marks the point from which draws are counted; an opening without
        // bids draws nothing.
        const Random before = random;
        openTask(league, names, random);
        EXPECT_EQ(random.drawsSince(before) > 0, opening <= 5);
    }
}

TEST_F(OffSeason, FiftyYearsLeaveEveryComputerTeamStaffedAndThePoolsInBounds) {
    league = sampleLeague({.userTeam = newFranchiseId});
    for (int year = 0; year < 50; ++year) {
        startOffSeason(league, names, random);
        while (league.vars.SeasonPhase != SeasonPhase::SaveSeason) {
            openTask(league, names, random);
            // A false result is answered by running the draft, after which the loop opens the next
            // task.
            if (!closeTask(league, names, random))
                runDraft();
        }
        ASSERT_EQ(checkLeague(league), std::vector<std::string>{});
        // The user's new franchise is left out, since nobody manages its roster here.
        for (TeamId team = 0; team < defaultTeamCount; ++team) {
            ASSERT_GE(league.rosterSize(team), 13) << "year " << year;
            ASSERT_TRUE(league.staff(team, StaffRole::HeadCoach));
        }
        ASSERT_LT(league.FreeAgents.size(), 400U);
        sweepUntil(league, PlayoffStage::EndOfYear);
        ASSERT_TRUE(closeSeason(league, random));
    }
    EXPECT_EQ(league.userTeam().SeasonHistory.size(), 50U);
    // Fifty closed seasons counted from 2016 give 2066.
    EXPECT_EQ(league.vars.SeasonYear, 2066);
}

} // namespace
} // namespace zelvor
