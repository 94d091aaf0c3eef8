/*
 * Checks how per-game figures are turned into leaders, team ranks and standings. The figures are
 * set directly on a sample league, with ties and missing games placed on purpose, and the
 * resulting order or rank is compared. Regular season and playoffs are counted apart.
 */
#include "season/statistics.h"
#include "support/sample_league.h"

#include <gmock/gmock.h>

namespace zelvor {
namespace {

using enum SeasonPart;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Leaders, GoByAverageWithTiesToTheLowerIdAndLeaveOutWhoHasNone) {
    League league = sampleLeague();
    // The averages are 29.9 here and 30 for players 5 and 9, so the largest total comes last and
    // the tie goes to 5.
    league.player(3).Season = {.Points = 299, .Games = 10};
    league.player(5).Season = {.Points = 60, .Games = 2};
    league.player(9).Season = {.Points = 30, .Games = 1};
    league.player(1).Season = {.OffensiveRebounds = 1, .Games = 4};
    league.player(2).Playoff = {.Points = 8, .Games = 1};
    // The last argument of leagueLeaders keeps only rookies: 2015, the year before the season,
    // qualifies and 2014 does not.
    league.player(3).DraftYear = 2015;
    league.player(5).DraftYear = league.player(9).DraftYear = 2014;

    EXPECT_THAT(leagueLeaders(league, PlayerAverage::Points, Regular, false), ElementsAre(5, 9, 3));
    EXPECT_THAT(leagueLeaders(league, PlayerAverage::Points, Regular, true), ElementsAre(3));
    EXPECT_THAT(leagueLeaders(league, PlayerAverage::Points, Playoffs, false), ElementsAre(2));
    EXPECT_THAT(leagueLeaders(league, PlayerAverage::Rebounds, Regular, false), ElementsAre(1));
    EXPECT_THAT(leagueLeaders(league, PlayerAverage::Blocks, Regular, false), IsEmpty());
}

TEST(TeamRanks, AreSharedByEqualsAndPassOverTeamsWithoutTheFigure) {
    League league = sampleLeague();
    const int turnovers[] = {20, 10, 10, 5};
    for (TeamId id = 0; id < 4; ++id) {
        league.team(id).Wins = 1;
        league.team(id).Season.Turnovers = turnovers[id];
    }
    league.team(1).Season.FreeThrowAttempts = 4;
    // Playoff games are the sum of the rounds' wins and losses: 5 and 5 make 10, so 120 turnovers
    // average 12.
    league.team(3).Round1 = {4, 1};
    league.team(3).Round2 = {1, 4};
    league.team(3).Playoff.Turnovers = 120;
    const auto ranks = [&](TeamFigure figure, SeasonPart part) {
        std::vector<int> found;
        // Ranks start at 1, so 0 can stand for a team without one. Team 4 has played no game and
        // shows this.
        for (TeamId id = 0; id < 5; ++id)
            found.push_back(FindTeamRankings(league, id, figure, part).value_or(0));
        return found;
    };

    const TeamFigure most{&BoxScore::Turnovers}, fewest{&BoxScore::Turnovers, nullptr, true};
    // Two teams share rank 2, so the next one is 4, not 3.
    EXPECT_THAT(ranks(most, Regular), ElementsAre(1, 2, 2, 4, 0));
    EXPECT_THAT(ranks(fewest, Regular), ElementsAre(4, 2, 2, 1, 0));
    // Here the second member divides the first. Team 1 made none of 4 free throws and still ranks,
    // while teams without attempts have no figure.
    EXPECT_THAT(ranks({&BoxScore::FreeThrowsMade, &BoxScore::FreeThrowAttempts}, Regular),
                ElementsAre(0, 1, 0, 0, 0));
    EXPECT_THAT(ranks(fewest, Playoffs), ElementsAre(0, 0, 0, 1, 0));
    EXPECT_EQ(teamAverage(league.team(3), most, Playoffs), 12);
}

TEST(Standings, ListTheTeamsThatHavePlayedWithTiesInConferenceOrder) {
    League league = sampleLeague();
    // 20-10 and 10-5 are the same share of wins, so the larger number of wins must not put team 2
    // first.
    league.team(2).Wins = 20, league.team(2).Losses = 10;
    league.team(3).Wins = 10, league.team(3).Losses = 5;
    league.team(0).Losses = 3;

    EXPECT_THAT(standings(league, Conference::East), ElementsAre(3, 2, 0));
    EXPECT_THAT(standings(league, Conference::West), IsEmpty());
}

} // namespace
} // namespace zelvor
