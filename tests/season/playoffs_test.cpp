/*
 * Checks the playoffs from seeding to champion on a sample league. FncPlayoffScheduleBuilder ranks
 * each conference, bookPlayoffGame records one result at NextGameIndex and moves on, and the end
 * of a round brings the schedule of the next. Tests reach a given round with sweepUntil, then book
 * games by hand or compare the schedule with expected pairs. The final test covers how far a run
 * of games may go and when it is refused.
 */
#include "league/moves.h"
#include "season/playoffs.h"
#include "support/sample_season.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

using Teams = std::vector<TeamId>;

TEST(Playoffs, SeedsByWinFractionAndSettlesTiesByConferenceOrder) {
    League league = sampleLeague({.userTeam = 2});
    // These four tie at 20 of 30, or 0.667, while team 29 leads with 20 of 29, or 0.690. Team 6
    // shares the record but belongs to the West, so it must not appear among the eastern seeds.
    for (TeamId id : {19, 2, 16, 6})
        league.team(id).Wins = 20, league.team(id).Losses = 10;
    league.team(29).Wins = 20, league.team(29).Losses = 9;
    // A record of 0-30 gives the same fraction as no games at all, so team 27 goes ahead of 0, 1
    // and 3 by conference order.
    league.team(27).Losses = 30;
    league.EastRoundPlayoffs = {7, 7}; // Left by another career.

    EXPECT_TRUE(FncPlayoffScheduleBuilder(league));
    EXPECT_EQ(league.EastPlayoffs, (Teams{29, 16, 2, 19, 27, 0, 1, 3}));
    EXPECT_EQ(league.team(2).PlayoffSeed, 3);
    EXPECT_EQ(league.team(4).PlayoffSeed, -1);
    EXPECT_EQ(league.team(6).PlayoffConference, Conference::West);
    EXPECT_EQ(league.vars.PlayoffAppearances, 1);
    EXPECT_EQ(league.EastRoundPlayoffs, Teams(4, noTeam));
    // A second call reports that there was nothing to build.
    EXPECT_FALSE(FncPlayoffScheduleBuilder(league));
}

TEST(Playoffs, ANewFranchiseIsSeededInItsOwnConference) {
    League league = sampleLeague({.userTeam = newFranchiseId});
    finishRegularSeason(league);
    TeamRecord& franchise = league.userTeam();
    franchise.Division = Division::Pacific;
    // The equal record puts the franchise right behind team 6. It is copied after the season is
    // finished, as later games would change it.
    franchise.Wins = league.team(6).Wins, franchise.Losses = league.team(6).Losses;
    FncPlayoffScheduleBuilder(league);
    EXPECT_EQ(league.WestPlayoffs, (Teams{6, 30, 7, 9, 10, 12, 13, 14}));
}

TEST(Playoffs, EachRoundPairsTheBracketAndKeepsItsHomePattern) {
    const struct {
        PlayoffStage round;
        std::vector<Series> series;
        Teams hostsOfFirstSeries;
    } rounds[] = {
        {PlayoffStage::FirstRound,
         {{0, 11}, {1, 8}, {2, 5}, {3, 4}, {6, 17}, {7, 14}, {9, 13}, {10, 12}},
         {0, 0, 11, 11, 0, 11, 0}},
        {PlayoffStage::SecondRound, {{0, 3}, {1, 2}, {6, 10}, {7, 9}}, {0, 0, 3, 3, 0, 3, 0}},
        {PlayoffStage::ConfFinals, {{0, 1}, {6, 7}}, {0, 0, 1, 1, 0, 1, 0}},
        {PlayoffStage::NBAFinals, {{0, 6}}, {0, 0, 6, 6, 6, 0, 0}},
    };
    League league = sampleLeague();
    for (const auto& [round, series, hostsOfFirstSeries] : rounds) {
        sweepUntil(league, round);
        EXPECT_EQ(seriesOf(league, round), series);
        EXPECT_EQ(league.vars.NextGameIndex, 0);
        Teams hosts;
        // One game of each series makes a game day, so stepping by the number of series follows
        // the first series through its seven games.
        for (std::size_t row = 0; row < league.Schedule.size(); row += series.size())
            hosts.push_back(league.Schedule[row].HomeTeamId);
        EXPECT_EQ(hosts, hostsOfFirstSeries);
    }
    sweepUntil(league, PlayoffStage::EndOfYear);
    EXPECT_EQ(league.NBAChampions, 0);
    // The finals are a single series, so index 4 is the fifth game, which a sweep never needs.
    EXPECT_FALSE(league.Schedule[4].played());
}

TEST(Playoffs, ASweptSeriesIsPassedOverWhileTheOthersGoToSevenGames) {
    League league = sampleLeague();
    sweepUntil(league, PlayoffStage::FirstRound);
    const auto play = [&] {
        // The flag says whether the home team wins. Team 11 wins at home and away, while elsewhere
        // the home side wins each game, which takes those series to 4-3.
        return bookPlayoffGame(league, league.Schedule[league.vars.NextGameIndex].AwayTeamId != 11);
    };
    for (int game = 0; game < 32; ++game)
        ASSERT_FALSE(play());
    // Four days of eight games fill indexes 0 to 31. Index 32 belongs to the series that is over,
    // so play goes on at 33.
    EXPECT_EQ(league.vars.NextGameIndex, 33);
    EXPECT_EQ(league.EastRoundPlayoffs, (Teams{11, noTeam, noTeam, noTeam}));

    // Seven series with three games left make 21; the first 20 keep the round open and the last
    // one ends it.
    for (int game = 1; game < 7 * 3; ++game)
        ASSERT_FALSE(play());
    EXPECT_TRUE(play());
    EXPECT_EQ(league.Schedule[0].HomeTeamId, 11) << "the upper slot opens at home, even seed 8";
}

TEST(Playoffs, TheFinalsCanGoToTheSeventhGame) {
    League league = sampleLeague();
    sweepUntil(league, PlayoffStage::NBAFinals);
    // Home wins alone give team 0 games 1, 2 and 6 and team 6 games 3, 4 and 5, so it stands 3-3.
    for (int game = 0; game < 6; ++game)
        bookPlayoffGame(league, true);
    EXPECT_EQ(league.playoffsStarted, PlayoffStage::NBAFinals);
    bookPlayoffGame(league, false);
    EXPECT_EQ(league.playoffsStarted, PlayoffStage::EndOfYear);
    EXPECT_EQ(league.NBAChampions, 6);
    EXPECT_EQ(league.vars.NextGameIndex, 6);
}

TEST(Playoffs, ARunAimsAtTheNextGameDayOrTheEndOfTheRound) {
    League league = sampleLeague();
    // The last column is seven games per series less one: 7 * 8 - 1 = 55, then 27, 13 and 6.
    const std::vector<std::vector<int>> targets{{7, 15, 55}, {3, 7, 27}, {1, 3, 13}, {0, 0, 6}};
    for (auto expected = targets.begin(); PlayoffStage round : playoffRounds) {
        sweepUntil(league, round);
        std::vector<int> aimed;
        for (PlayoffRunMode choice : {PlayoffRunMode::NextGameDay, PlayoffRunMode::WatchNextGameDay,
                                      PlayoffRunMode::WholeRound}) {
            ASSERT_TRUE(aimPlayoffRun(league, choice));
            // The size of aimed is the position of the current choice, so 1 stands for
            // WatchNextGameDay.
            EXPECT_EQ(league.vars.RunMode == RunMode::SimulateCpu, aimed.size() == 1);
            aimed.push_back(league.vars.RunTargetIndex);
        }
        EXPECT_EQ(aimed, *expected++);
    }

    while (league.rosterSize(0) > 8)
        movePlayer(league, league.roster(0).back(), noTeam);
    const GameVariables before = league.vars;
    EXPECT_FALSE(aimPlayoffRun(league, PlayoffRunMode::NextGameDay));
    // A refused run must leave all the variables as they were, not just the target.
    EXPECT_EQ(league.vars, before);
}

} // namespace
} // namespace zelvor
