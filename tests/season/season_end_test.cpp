/*
 * Checks the rules behind a season's end without any screens: awards, closing the season,
 * finances, hype and a coach's yearly drift. Each test builds a sample league or a single coach,
 * sets just the figures that matter, calls the rule and compares exact results. Random numbers
 * come from a fixed seed, so runs repeat. closeSeason needs a league whose playoffs are over,
 * which sweepUntil brings about.
 */
#include "league/check.h"
#include "league/moves.h"
#include "platform/random.h"
#include "season/finances.h"
#include "season/hype.h"
#include "season/progression.h"
#include "season/season_end.h"
#include "support/sample_season.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

using Years = std::vector<int>;

TEST(Awards, GoByTotalsExceptTheScoringTitleAndTiesGoToTheLowerId) {
    League league = sampleLeague();
    // With no draft year near the season nobody is a rookie, so the last award stays without a
    // winner.
    for (PlayerRecord& player : league.players)
        player.DraftYear = 0;
    for (PlayerId id : {3, 4}) {
        league.player(id).Position = CourtPosition::SF;
        // Players 3 and 4 tie at 1050 points, 35 a game. The lower id must win.
        league.player(id).Season = {.FieldGoalsMade = 525, .Points = 1050, .Games = 30};
    }
    // 40 points in one game is a better average than 35 but a far smaller total, so this player
    // takes the scoring title and not the MVP award.
    league.player(5).Season = {.FieldGoalsMade = 20, .Points = 40, .Games = 1};
    league.player(6).Season = {.Blocks = 10, .Games = 30};
    league.player(6).Defence = 99;
    league.player(3).Flashiness = 50;
    league.player(3).Overall = 95;

    const std::vector<Honour> honours = grantSeasonAwards(league);
    ASSERT_EQ(honours.size(), 9U);
    EXPECT_EQ(honours[0].winner, 3);
    EXPECT_EQ(honours[1].winner, 6);
    EXPECT_EQ(honours[2].winner, 5);
    EXPECT_EQ(honours[5].winner, 3);
    EXPECT_EQ(honours[8].winner, std::nullopt) << "no rookie played";
    // Awards raise ratings, but not past 100: 50 becomes 65, while 95 and 99 stop at 100.
    EXPECT_EQ(league.player(3).Flashiness, 65);
    EXPECT_EQ(league.player(3).Overall, 100);
    EXPECT_EQ(league.player(6).Defence, 100);

    // The postfix increment gives player 4 the draft year 2016 and then moves the league to 2017.
    // Someone drafted the year before counts as a rookie.
    league.player(4).DraftYear = league.vars.SeasonYear++;
    EXPECT_EQ(grantSeasonAwards(league)[8].winner, 4);
    EXPECT_EQ(league.player(3).AwardYears[Award::Mvp], (Years{2016, 2017}));
}

TEST(SeasonEnd, CrownsTheChampionAndArchivesTheSeasonExactlyOnce) {
    League league = sampleLeague();
    Random random(1);
    sweepUntil(league, PlayoffStage::EndOfYear);
    const std::vector<PlayerId> roster = league.userRoster();
    // Two equal playoff lines, so the finals MVP is decided by the tie rule, which favours
    // roster[1].
    league.player(roster[1]).Playoff = {.FieldGoalsMade = 50, .Points = 100, .Games = 4};
    league.player(roster[2]).Playoff = league.player(roster[1]).Playoff;
    league.player(roster[1]).Season = {.OffensiveRebounds = 2, .DefensiveRebounds = 5, .Games = 9};
    league.player(roster[1]).InjuryGames = 20;
    // 30,001 spectators over 2 home games average 15,000.5, which the history row rounds up to
    // 15,001.
    league.vars.SeasonHomeAttendance = 30'001, league.vars.HomeGamesCounted = 2;

    const auto outcome = closeSeason(league, random);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->finalsMvp.winner, roster[1]);
    EXPECT_EQ(outcome->finalsMvp.totals.Points, 100);
    EXPECT_EQ(league.vars.TitlesWon, 1);
    EXPECT_EQ(league.userTeam().SeasonHistory,
              (std::vector<SeasonHistoryRow>{{2016, "夺得冠军 4-0", 30, 0, 15'001}}));
    EXPECT_EQ(league.player(roster.back()).AwardYears[Award::Championship], Years{2016});

    const PlayerRecord& star = league.player(roster[1]);
    EXPECT_EQ(star.Career,
              (std::vector<CareerSeason>{{.Rebounds = 7, .Games = 9, .TeamId = 0, .Year = 2016}}));
    EXPECT_EQ(star.PlayoffCareer.at(0).Points, 100);
    EXPECT_EQ(star.Season, BoxScore{});
    EXPECT_EQ(star.InjuryGames, 0);
    // Playoff figures are archived only beside a regular season, so this player's 100 points leave
    // no row.
    EXPECT_TRUE(league.player(roster[2]).PlayoffCareer.empty()) << "he had no regular season";
    // The next season's schedule is already there: 30 teams with 30 games each, two teams to a
    // game, make 450.
    EXPECT_EQ(league.Schedule.size(), 450U);
    EXPECT_EQ(checkLeague(league), std::vector<std::string>{});

    // A second call must return nothing and leave the whole league as it was, not merely avoid a
    // second title.
    const League closed = league;
    EXPECT_FALSE(closeSeason(league, random));
    EXPECT_TRUE(league == closed);
}

TEST(SeasonEnd, TheHistoryTellsHowFarTheUserCame) {
    for (const auto& [team, text] : {std::pair{6, "输掉总决赛0-4"},
                                     {1, "输掉决赛0-4"},
                                     {2, "输掉了半决赛 0-4"},
                                     {4, "首轮出局 0-4"},
                                     {29, "没有进入季后赛"}}) {
        League league = sampleLeague({.userTeam = team});
        Random random(1);
        sweepUntil(league, PlayoffStage::EndOfYear);
        closeSeason(league, random);
        EXPECT_EQ(league.userTeam().SeasonHistory.at(0).ResultText, text);
        // No home games were counted here, so the average must come out as 0 instead of a division
        // by zero.
        EXPECT_EQ(league.userTeam().SeasonHistory.at(0).AverageAttendance, 0);
        EXPECT_EQ(league.vars.TitlesWon, 0);
    }
}

TEST(Finances, TheSettlementChargesAFinalYearOfStaffOnlyAsProjected) {
    League league = sampleLeague({.userTeam = newFranchiseId});
    const auto hire = [&](StaffRole post, double salary, int years) {
        moveCoach(league, league.Unemployed.front(), newFranchiseId, post);
        league.userStaff(post)->Salary = salary;
        league.userStaff(post)->ContractYears = years;
    };
    const auto sign = [&](PlayerId id, double salary, int years) {
        movePlayer(league, id, newFranchiseId);
        league.player(id).Salary = salary;
        league.player(id).ContractYears = years;
    };
    hire(StaffRole::HeadCoach, 2, 3), hire(StaffRole::Scout, 1, 1);
    sign(0, 50, 2), sign(1, 10, 1);
    CalculateTeamSal(league, newFranchiseId);
    league.vars.TeamFunds = 100;
    league.vars.TicketRevenue = 40e6, league.vars.PlayoffRevenue = 6e6;
    league.vars.MerchandiseRevenue = 3e6, league.vars.InternationalRevenue = 1e6;

    // Funds of 100 plus 50 million in revenue, less the player at 50 and the head coach at 2, give
    // 98. The two contracts in their last year, 10 and 1, are not in the sum, and the settlement
    // below must agree.
    EXPECT_EQ(projectFinances(league).projectedFunds, 98);
    UpdateAllFunds(league);
    EXPECT_EQ(league.vars.TeamFunds, 98);
    // Settling empties the revenue counters, so the same income cannot be added to the funds
    // again.
    EXPECT_EQ(projectFinances(league).revenue, 0);
}

TEST(Hype, CountsTheRecordAndWhatStandsOutAboutEachPlayer) {
    League league = sampleLeague({.userTeam = newFranchiseId});
    league.userTeam().Wins = 10, league.userTeam().Losses = 30;
    UpdateHype(league);
    // Twenty more losses than wins push the hype down to its floor of 1.
    EXPECT_EQ(league.userTeam().Hype, 1);

    movePlayer(league, 0, newFranchiseId);
    PlayerRecord& player = league.player(0);
    player.FirstName = "Al", player.LastName = "Roe";
    player.Overall = 71;
    player.Traits = {};
    player.Traits[Trait::BoringToWatch] = 1;
    player.Season = {.FieldGoalsMade = 18, .DefensiveRebounds = 19, .Assists = 10, .Games = 2};
    league.userTeam().Losses = 9;
    UpdateHype(league);
    // The list is built anew on each update. The record counts 2, and 19 rebounds in 2 games, 9.5
    // on average, earn an item, while 5 assists a game earn none.
    EXPECT_EQ(league.TeamHype, (std::vector<HypeItem>{{"Win / Loss", "", 2},
                                                      {"Star", "A. Roe", 5},
                                                      {"Reb", "A. Roe", 2.5},
                                                      {"Boring", "A. Roe", -2}}));
    // The four items add up to 7.5, on top of a base of 40.
    EXPECT_EQ(league.userTeam().Hype, 47.5);
}

TEST(Progression, ACoachDriftsByPotentialAndMoraleWithinTheScale) {
    Random random(1);
    CoachRecord coach;
    coach.Potential = coach.Morale = 100;
    coach.Prestige = 10;
    coach.Skills = CoachSkills::filled(10);
    // If a year's change averages 0.8, the middle of the allowed range, climbing from 10 to 100
    // takes about 113 years, so 200 leave ample room.
    for (int year = 0; year < 200; ++year) {
        ProgressThisCoach(coach, random);
        for (double change : seasonChanges(coach))
            ASSERT_TRUE(change >= -0.2 && change < 1.8) << change;
    }
    // A year can still take away up to 0.2 at the top of the scale, hence the tolerance.
    EXPECT_NEAR(coach.Prestige, 100, 0.5);
    EXPECT_EQ(coach.Overall, 100);
}

} // namespace
} // namespace zelvor
