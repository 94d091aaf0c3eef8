/*
 * Plays no basketball: each test sets up a match, writes the box scores it needs, declares a
 * winner and books the game, then reads what booking left in the league. The league outlives each
 * setUp, so results pile up over several games, and that is how streaks, series and injuries are
 * checked.
 */
#include "league/moves.h"
#include "league/person_text.h"
#include "match/booking.h"
#include "support/sample_match.h"

namespace zelvor {
namespace {

using enum Side;

class Booking : public SampleMatch {
protected:
    // Sets the winner's score alone, so a fresh setUp has to come before each call.
    void bookWinOf(Side winner) {
        match.score(winner) = 1;
        match.stage = MatchStage::FinalBuzzer;
        bookGame(league, random, match);
    }

    // The post must be filled, since the result of the lookup is dereferenced unchecked.
    const CoachRecord& staffOf(TeamId team, StaffRole role) { return *league.staff(team, role); }
};

TEST_F(Booking, FormFollowsBigGamesAndShooting) {
    setUp(1, 2);
    forAll([](PlayerRecord& player) { player.Statline.TwoPointPct = 0.5; });
    at(Home, 0).Game = {.Seconds = 60, .FieldGoalAttempts = 50, .FieldGoalsMade = 25};
    at(Home, 1).Game = {.Seconds = 60, .FieldGoalAttempts = 10, .FieldGoalsMade = 3};
    at(Away, 0).Game = {.FieldGoalAttempts = 20, .FieldGoalsMade = 20, .Steals = 1, .Assists = 5};
    bookWinOf(Home);

    // Hitting 25 of 50 matches the usual 0.5 and leaves form at 0, 3 of 10 falls short of it and
    // costs 1, and a perfect 20 of 20 earns 4.
    EXPECT_EQ(at(Home, 0).LastGameForm, 0);
    EXPECT_EQ(at(Home, 1).LastGameForm, -1);
    EXPECT_EQ(at(Away, 0).LastGameForm, 4);
    // A game counts for a player with time on court; slot 2 has none.
    EXPECT_EQ(at(Home, 0).Season.Games, 1);
    EXPECT_EQ(at(Home, 2).Season.Games, 0);
    EXPECT_EQ(league.vars.Records[RecordStat::Points].Regular.Value, 50);
    EXPECT_EQ(league.LeagueNews.at(0),
              (NewsItem{shortName(at(Away, 0)) + "    40分   0篮板   5助攻   1抢断   0盖帽",
                        "++ 知名度"}));
}

TEST_F(Booking, InjuriesHealOnlyOnTheUsersGameDays) {
    // Club 5 plays in neither game. What matters is whether the user's club 0 does, as it does in
    // the second.
    int& games = league.player(league.roster(5)[0]).InjuryGames = 3;
    setUp(1, 2);
    bookWinOf(Home);
    EXPECT_EQ(games, 3);
    setUp(1, 0);
    bookWinOf(Home);
    EXPECT_EQ(games, 2);
}

TEST_F(Booking, CoachesCarryTheirStreaksToTitlesAndLostFinals) {
    for (TeamId team : {1, 2})
        for (StaffRole role : staffPosts)
            if (!league.staff(team, role))
                moveCoach(league, league.Unemployed.back(), team, role);
    setUp(1, 2);
    bookWinOf(Home);
    for (PlayoffStage round : {PlayoffStage::ConfFinals, PlayoffStage::NBAFinals}) {
        // This field turns the games that follow into playoff games of that round.
        league.playoffsStarted = round;
        // Club 1 is away and wins each series 4 to 1. Its streak runs 1 from the regular season,
        // then 3, 0, 2, on to 4 across the rounds, 0 and 2, hence a best of 4 and a current 2.
        for (Side winner : {Away, Away, Home, Away, Away}) {
            setUp(2, 1);
            at(Home, 0).Game.Blocks = 2;
            bookWinOf(winner);
        }
    }
    const CoachCareer champion{.WinStreak = 2,
                               .BestWinStreak = 4,
                               .Wins = 1,
                               .PlayoffWins = 8,
                               .PlayoffLosses = 2,
                               .ConferenceTitles = 1,
                               .Championships = 1};
    const CoachCareer runnerUp{
        .BestWinStreak = 1, .Losses = 1, .PlayoffWins = 2, .PlayoffLosses = 8, .FinalsLost = 1};
    EXPECT_EQ(staffOf(1, StaffRole::HeadCoach).HeadCoach, champion);
    EXPECT_EQ(staffOf(2, StaffRole::AssistantCoach).Assistant, runnerUp);
    EXPECT_EQ(staffOf(2, StaffRole::Scout).ScoutPlayoffGames, 10);
    EXPECT_EQ(league.team(2).Finals, (SeriesRecord{1, 4}));
    EXPECT_EQ(league.team(2).gamesPlayed(), 1);
    // Two blocks in each of ten playoff games go to the playoff totals and leave the season's
    // untouched.
    EXPECT_EQ(league.team(2).Playoff.Blocks, 20);
    EXPECT_EQ(league.team(2).Season.Blocks, 0);
}

} // namespace
} // namespace zelvor
