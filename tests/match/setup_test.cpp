/*
 * Checks what happens around a match before and after its play: who starts, how many spectators
 * come, what they pay and when the All-Star game takes a day's place. The first tests call the
 * set-up directly with a home and an away team, where team 0 is the user's. The All-Star tests let
 * the league play its next game and compare it with a copy taken before.
 */
#include "match/all_star.h"
#include "match/booking.h"
#include "support/sample_match.h"

#include <gmock/gmock.h>

namespace zelvor {
namespace {

using enum Side;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using GameSetUp = SampleMatch;

TEST_F(GameSetUp, BenchesInjuredStartersAndKeepsOnlyLongStreaks) {
    PlayerRecord& starter = league.player(league.roster(0)[0]);
    // Both streaks stand at 3, but the limits differ: a run of three is too short to be kept for
    // twos and long enough for threes.
    starter.InjuryGames = 1;
    starter.TwoPointStreak = starter.ThreePointStreak = 3;
    league.userStaff(StaffRole::HeadCoach)->Prestige = 57;
    setUp(1, 0);
    EXPECT_NE(match.Away[0], starter.PlayerId);
    EXPECT_EQ(starter.TwoPointStreak, 0);
    EXPECT_EQ(starter.ThreePointStreak, 3);
    EXPECT_EQ(league.vars.ActionPoints, 57);
}

TEST_F(GameSetUp, HypeFillsTheUsersArenaAndItsTill) {
    GameVariables& vars = league.vars;
    league.userTeam().ArenaCapacity = 30'000;
    league.userTeam().Hype = 65;
    vars.UserHomeGames = 16;
    setUp(0, 1);
    // The crowd varies at random, so its size is checked within 2000 and the real number is used
    // for the sums below.
    const int crowd = match.Attendance->spectators;
    EXPECT_NEAR(crowd, 19'000, 2000);
    EXPECT_FALSE(match.Attendance->soldOut);

    league.playoffsStarted = PlayoffStage::NBAFinals;
    league.userTeam().ArenaCapacity = 15'000;
    setUp(0, 1);
    EXPECT_TRUE(match.Attendance->soldOut);
    // 15,000 seats bring 15,000 * 100 * 80 / 30 = 4,000,000. Playoff money has its own till, so
    // TicketRevenue and the season's attendance still hold the first game only.
    EXPECT_DOUBLE_EQ(vars.PlayoffRevenue, 15'000 * 100.0 * 80 / 30);
    EXPECT_DOUBLE_EQ(vars.TicketRevenue, (11'000 + crowd) * 400.0 / 3);
    EXPECT_EQ(vars.SeasonHomeAttendance, crowd);
}

TEST_F(GameSetUp, AnAwayCrowdFollowsTheHostsRecordAndPaysNothing) {
    setUp(1, 0);
    EXPECT_NEAR(match.Attendance->spectators, 10'000, 2000);
    // One win and no defeat is a perfect record, which fills the host's arena to the last seat.
    league.team(1).Wins = 1;
    setUp(1, 0);
    EXPECT_EQ(match.Attendance->spectators, league.team(1).ArenaCapacity);
    EXPECT_EQ(league.vars.TicketRevenue, 0);
}

class AllStarGame : public SampleMatch {
protected:
    // Fifteen games played by each of the two teams make the All-Star game due.
    AllStarGame() { league.team(0).Wins = league.team(1).Wins = 15; }

    // Gives each player a different total, since ids differ: id 0 gets 1 point, id 7 gets 8. The
    // ranking by points then has no ties.
    void scoreByPlayerId() {
        for (PlayerRecord& player : league.players)
            player.Season.addCounts({.FreeThrowsMade = 1 + player.PlayerId});
    }
};

TEST_F(AllStarGame, TheBestAreRewardedAndTheGameCountsForNothing) {
    scoreByPlayerId();
    PlayerRecord& star = league.player(league.userRoster()[0]);
    star.Season.Steals = 1000;
    star.Traits[Trait::Explosive] = 1;
    star.Morale = 98;
    // Copied after the changes above, so any difference found later comes from the game itself.
    const League before = league;

    playNextGame(league, random, match);
    ASSERT_TRUE(match.AllStarWeekend);
    EXPECT_EQ(match.Away.size(), allStarSquadSize);
    EXPECT_THAT(match.lineup(*match.userSide), Contains(star.PlayerId));
    EXPECT_THAT(match.lineup(*match.userSide), Not(Contains(league.userRoster()[1])));
    // 98 + 5 = 103: the reward is not cut off at 100.
    EXPECT_EQ(star.Morale, 103);
    EXPECT_THAT(star.AwardYears[Award::AllStar], ElementsAre(2016));
    EXPECT_EQ(star.Statline, before.player(star.PlayerId).Statline);
    EXPECT_EQ(star.Season, before.player(star.PlayerId).Season);
    EXPECT_EQ(league.Schedule, before.Schedule);
    // The schedule has not moved on, so the ordinary game is still to be played, while the
    // All-Star game is no longer due.
    EXPECT_EQ(league.vars.NextGameIndex, 0);
    EXPECT_EQ(league.userTeam().gamesPlayed(), 15);
    EXPECT_FALSE(allStarGameIsDue(league));
}

TEST_F(AllStarGame, IsPlayedEvenIfNobodyHasScoredAndTheUserHasTeamOne) {
    league.vars.UserTeamId = 1;
    league.userTeam().Division = Division::Pacific;
    ASSERT_EQ(playNextGame(league, random, match), SetUpResult::Ready);
    EXPECT_THAT(match.todaysGames.values, ElementsAre(0, 1));
    // With nobody standing out by points the side is filled up to five men, enough to play but
    // without a bench.
    EXPECT_EQ(match.Home.size(), playersOnCourt);
}

} // namespace
} // namespace zelvor
