/*
 * Changes single facts in a league and checks that both sides of each link follow: a person's own
 * TeamId and the roster, staff post or market list that names him. The moves, the filling in of
 * imported data and the making of new coaches mostly end with checkLeague, which returns one
 * message per inconsistency and an empty list for a sound league. The last two cases test
 * checkLeague itself, as the other tests are only as good as what it notices.
 */
#include "league/check.h"
#include "league/coach_generation.h"
#include "league/initialisation.h"
#include "league/moves.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zelvor {
namespace {

using namespace testing;

TEST(Moves, APlayerStandsLastInTheListOfHisNewTeamAndInNoOther) {
    // The user needs the new franchise here, because only then is there a roster for
    // newFranchiseId to receive the player.
    League league = sampleLeague({.userTeam = newFranchiseId});
    // The second player is taken, not the last, so that removal from the middle of a list is
    // covered.
    const PlayerId id = league.roster(3)[1];
    for (TeamId to : {newFranchiseId, noTeam, 5, justRetired, outOfLeague}) {
        movePlayer(league, id, to);
        EXPECT_EQ(league.player(id).TeamId, to);
        EXPECT_THAT(checkLeague(league), IsEmpty());
        // The comparison relies on the order of the ids: real teams lie above noTeam, and the two
        // ways of leaving the league lie below it and have no list to look in.
        if (to >= noTeam) {
            EXPECT_EQ((to == noTeam ? league.FreeAgents : league.roster(to)).back(), id);
        }
    }
}

TEST(Moves, ACoachFreesHisOldPostAndDisplacesTheHolderOfTheNew) {
    League league = sampleLeague();
    // Coach 30 is team 0's assistant. His promotion must clear that post and send the former head
    // coach, 0, to the end of the unemployed, where he keeps his role as head coach.
    moveCoach(league, 30, 0, StaffRole::HeadCoach);
    EXPECT_EQ(league.team(0).HeadCoachId, 30);
    EXPECT_EQ(league.team(0).AssistantCoachId, noCoach);
    EXPECT_EQ(league.Unemployed.back(), 0);
    EXPECT_EQ(league.coach(0).StaffRole, StaffRole::HeadCoach);

    // Coach 0 is now unemployed, so this covers a hiring from the market and into a role other
    // than the one he had. The next call gives no role, since a retiring coach takes no post.
    moveCoach(league, 0, 2, StaffRole::Scout);
    moveCoach(league, 1, justRetired);
    EXPECT_EQ(league.team(2).ScoutId, 0);
    EXPECT_EQ(league.team(1).HeadCoachId, noCoach);
    EXPECT_THAT(checkLeague(league), IsEmpty());
}

TEST(Payroll, CountsRunningContractsAndOnlyTheUsersDeadMoney) {
    League league = sampleLeague();
    const double own = league.team(0).Payroll, rival = league.team(1).Payroll;
    PlayerRecord& expired = league.player(league.userRoster()[0]);
    expired.ContractYears = 0;
    league.vars.DeadMoney = 1.5;
    calculateAllPayrolls(league);
    // The user has team 0 by default. An expired contract drops out of the sum and the dead money
    // comes on top; the tolerance allows for another order of additions.
    EXPECT_NEAR(league.team(0).Payroll, own - expired.Salary + 1.5, 1e-9);
    // The rival's sum is made of unchanged numbers and must come out identical, without the user's
    // 1.5.
    EXPECT_EQ(league.team(1).Payroll, rival);
}

TEST(Initialisation, ATagGrantsOneLastingTraitOrADraftYear) {
    DefaultLeague league = sampleDefaults();
    // Only the first two tags have an effect. "IR" and "MS" leave no trait, "1999" is not taken as
    // a draft year although it looks like one, and "1e300" is a number far beyond any int.
    const char* tags[] = {"HH", "2015", "IR", "MS", "1999", "1e300"};
    for (int id = 0; id < std::ssize(tags); ++id) {
        league.player(id).ImportTag = tags[id];
        // A trait from before must be cleared, so player 0 ends with one trait, not two, and the
        // others with none.
        league.player(id).Traits[Trait::Jerk] = 9;
    }
    Random random(1);
    FillPlayersStatsIn(league, random);

    EXPECT_TRUE(league.player(0).has(Trait::HometownHero));
    for (int id = 0; id < std::ssize(tags); ++id) {
        EXPECT_THAT(league.player(id).Traits.values, Contains(Gt(0)).Times(id == 0 ? 1 : 0));
        EXPECT_EQ(league.player(id).DraftYear, id == 1 ? 2015 : 0);
    }
}

TEST(Initialisation, TheDraftClassKeepsItsGivenValuesAndLearnsItsOrigins) {
    DefaultLeague league = sampleDefaults();
    league.rookie(0).Overall = 60;
    league.rookie(0).OriginTriple = {"Spain", "", "Girona"};
    // A rating far out of range must still give a bounded expectation. The scale runs backwards:
    // 60 leads to 35 to 46, and -200 to 100.
    league.rookie(1).Overall = -200;
    Random random(1);
    FillRookiesStatsIn(league, random);
    EXPECT_EQ(league.rookie(0).Overall, 60);
    EXPECT_EQ(league.rookie(0).Salary, 4.5);
    EXPECT_EQ(league.rookie(0).Origin.Town, "Girona");
    EXPECT_THAT(league.rookie(0).Expectation, AllOf(Ge(35), Le(46)));
    EXPECT_EQ(league.rookie(1).Expectation, 100);
}

TEST(Initialisation, PeopleWithoutAPlaceEndUpOnTheMarket) {
    DefaultLeague league = sampleDefaults();
    // There is no team 44, so the player has to become a free agent. He leads the list because the
    // other free agents have ids from 391 on.
    league.player(0).TeamId = 44;
    league.coach(1).TeamId = 0; // A second head coach.
    league.coach(2).StaffRole = StaffRole::None;
    league.coach(3).TeamId = 44;
    Random random(1);
    FillPlayersStatsIn(league, random);
    completeCoaches(league, random, 40);

    EXPECT_THAT(checkLeague(league), IsEmpty());
    EXPECT_EQ(league.FreeAgents.front(), 0);
    EXPECT_EQ(league.team(0).HeadCoachId, 1);
    // The unemployed come in the order of their ids: 0 lost his post to the later claimant 1, 2
    // has no role, 3 names an unknown team, and 60 is the first who was unemployed already. Coach
    // 0 also loses his contract.
    EXPECT_THAT(std::span(league.Unemployed).first(4), ElementsAre(0, 2, 3, 60));
    EXPECT_EQ(league.coach(0).ContractYears, 0);
}

TEST(NewCoaches, AreUnemployedWithoutWageOrOffer) {
    League league = sampleLeague();
    Random random(1);
    for (int count = 0; count < 50; ++count) {
        // The call returns the id of a record it has just added, so the coach is looked up anew in
        // each round.
        const CoachRecord& coach = league.coach(GenerateNewCoach(league, sampleNames(), random));
        EXPECT_EQ(league.Unemployed.back(), coach.CoachId);
        EXPECT_THAT(coach.Skills.values, Each(AllOf(Ge(10), Le(90))));
        EXPECT_THAT(coach.Expectation - coach.Overall, AllOf(Ge(-15), Le(14)));
        EXPECT_EQ(coach.Salary, 0);
        EXPECT_EQ(coach.OfferTeam, noTeam);
    }
    EXPECT_THAT(checkLeague(league), IsEmpty());
}

TEST(NewCoaches, ARetiredPlayerTeachesWhatHeWasGoodAt) {
    using enum CoachSkill;
    // Empty tables are enough, since everything about the coach comes from the player and the
    // generator.
    LeagueTables league;
    Random random(1);
    PlayerRecord player{.Vitals = {.Age = 36},
                        .Statline = {.FreeThrowPct = 0.755, .DefensiveRebounds = 5, .Assists = 12},
                        .Defence = 0.9,
                        .Overall = 61.7};
    // A copy, so the checks below do not depend on the table that later calls add to.
    const CoachRecord veteran = league.coach(GenerateNewCoachFromPlayer(league, player, random));
    EXPECT_EQ(veteran.Prestige, 67);
    EXPECT_EQ(veteran.Skills[ShotSelectionCoaching], 81);
    EXPECT_EQ(veteran.Skills[BallMovementCoaching], 100);
    EXPECT_EQ(veteran.Skills[ReboundingCoaching], 51);
    // Development strays from the matching coaching skill by -14 to +15: around 51 that is 37 to
    // 66.
    EXPECT_THAT(veteran.Skills[ReboundingDevelopment], AllOf(Ge(37), Le(66)));

    // With Defence still at 0.9, the result changes between the ages of 29 and 30.
    for (auto [age, skill] : {std::pair(30, 0), std::pair(29, 1)}) {
        player.Vitals.Age = age;
        const CoachId id = GenerateNewCoachFromPlayer(league, player, random);
        EXPECT_EQ(league.coach(id).Skills[DefenceCoaching], skill);
    }
}

TEST(CheckLeague, NamesEachKindOfDamage) {
    // Each entry pairs a part of the expected message with the smallest change that causes it.
    // Some depend on the sample: it has teams 0 to 29, so 30 is unknown, and 450 games, so 451 is
    // the first index refused if 450 may mark the season's end. Pushing 6 to team 5's picks gives
    // team 6's own pick a second holder.
    const std::pair<const char*, void (*)(League&)> cases[] = {
        {"has the id", [](League& l) { l.player(3).PlayerId = 4; }},
        {"unknown team", [](League& l) { l.rookie(3).TeamId = 30; }},
        {"unknown team", [](League& l) { l.coach(3).TeamId = 99; }},
        {"unknown team", [](League& l) { l.vars.UserTeamId = -1; }},
        {"30 teams, not 31", [](League& l) { l.vars.UserTeamId = newFranchiseId; }},
        {"29 rosters", [](League& l) { l.Roster.pop_back(); }},
        {"listed 0 times", [](League& l) { l.FreeAgents.pop_back(); }},
        {"listed 2 times", [](League& l) { l.roster(2).push_back(l.roster(2)[0]); }},
        {"wrongly listed", [](League& l) { l.roster(2).push_back(noPlayer); }},
        {"wrongly listed", [](League& l) { l.player(0).TeamId = justRetired; }},
        {"wrongly listed as unemployed", [](League& l) { l.Unemployed.push_back(0); }},
        {"not where he says", [](League& l) { l.team(5).HeadCoachId = noCoach; }},
        {"wrongly the SC", [](League& l) { l.team(5).ScoutId = 5; }},
        {"2 holders", [](League& l) { l.team(5).Picks[PickKind::NextYearRd2Picks].push_back(6); }},
        {"0 holders", [](League& l) { l.team(5).Picks[PickKind::ThisYearRd1Picks].clear(); }},
        {"not finite", [](League& l) { l.player(9).History[Rating::Blocks].push_back(NAN); }},
        {"not finite", [](League& l) { l.coach(9).Skills[CoachSkill::Dedication] = NAN; }},
        {"not finite", [](League& l) { l.vars.TeamFunds = INFINITY; }},
        {"cannot have 0 games", [](League& l) { l.vars.GamesPerTeam = 0; }},
        {"cannot play", [](League& l) { l.Schedule[7].AwayTeamId = 30; }},
        {"outside the schedule", [](League& l) { l.vars.NextGameIndex = 451; }},
        {"bracket", [](League& l) { l.playoffsStarted = PlayoffStage::SecondRound; }},
    };
    const League sound = sampleLeague();
    for (const auto& [fault, damage] : cases) {
        // Damage is done to a fresh copy, so no entry can hide or cause the message of another.
        League league = sound;
        damage(league);
        // One change may upset several rules, so other messages may stand beside the expected one.
        EXPECT_THAT(checkLeague(league), Contains(HasSubstr(fault)));
    }
}

TEST(CheckLeague, LetsACoachKeepHisPostOnlyWhileItsOfferIsOpen) {
    League league = sampleLeague();
    moveCoach(league, 5, noTeam);
    // The post names coach 5 again while he stays on the market. That is one message, until an
    // offer from the same team explains it.
    league.team(5).HeadCoachId = 5;
    EXPECT_THAT(checkLeague(league), SizeIs(1));
    league.coach(5).OfferTeam = 5;
    EXPECT_THAT(checkLeague(league), IsEmpty());
}

} // namespace
} // namespace zelvor
