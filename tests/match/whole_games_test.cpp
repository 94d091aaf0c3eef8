/*
 * Plays single games and whole seasons, then checks that scores, box scores, season totals and the
 * league's tables agree. The season tests let playNextGame do all the work until it returns
 * something other than Ready. Others drive a game by hand: setUp, startGame, then resumePlay, play
 * and endPeriod in turn until the match is over, and bookGame last. The tests work on the
 * fixture's league, random and match, so one that compares two runs, or before and after, copies
 * them first.
 */
#include "league/check.h"
#include "league/moves.h"
#include "match/booking.h"
#include "support/sample_match.h"

#include <gmock/gmock.h>

namespace zelvor {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;

// Needs a finished game whose Game lines are still in the league. The bounds tie one side's counts
// to the other's: a steal is also a turnover of the opponent, but a turnover needs no steal, hence
// at most and not equal.
void expectSoundBoxScore(const League& league, const Match& match, Side side) {
    const BoxScore own = teamTotals(league, match.lineup(side));
    const BoxScore other = teamTotals(league, match.lineup(opposite(side)));
    EXPECT_EQ(own.pointsScored(), match.score(side));
    EXPECT_LE(own.Assists, own.FieldGoalsMade);
    EXPECT_LE(own.Steals, other.Turnovers);
    // These are all the rebounds at the basket where this side shoots. Each missed field goal must
    // give one, and a missed free throw may give one. With 40 of 85 field goals and 15 of 20 free
    // throws, the sum must lie between 45 and 50.
    EXPECT_GE(own.OffensiveRebounds + other.DefensiveRebounds,
              own.FieldGoalAttempts - own.FieldGoalsMade);
    EXPECT_LE(own.OffensiveRebounds + other.DefensiveRebounds,
              own.FieldGoalAttempts - own.FieldGoalsMade + own.FreeThrowAttempts -
                  own.FreeThrowsMade);

    double seconds = 0;
    for (PlayerId id : match.lineup(side)) {
        const PlayerRecord& player = league.player(id);
        seconds += player.Game.Seconds;
        EXPECT_LE(player.Game.ThreePointersMade, player.Game.FieldGoalsMade);
        EXPECT_LE(player.GameFouls, foulOutLimit);
        EXPECT_FALSE(player.HotSaved || player.CoachSaved);
    }
    // The last step of each period is not counted, and the user's may be a long one.
    const double length = 48 * 60 + match.clock.OTVariable * 5 * 60;
    // The players' seconds divided by the places on court give the time the side has played.
    // Without overtime it must be above 2880 - 96 = 2784 and at most 2880; with one overtime,
    // above 3180 - 120 = 3060. The tiny allowance is for rounding in the sum.
    EXPECT_LE(seconds / playersOnCourt, length + 1e-6);
    EXPECT_GT(seconds / playersOnCourt, length - (4 + match.clock.OTVariable) * 24);

    // An all-star side is not one club's roster, so it cannot be compared with a club. The lineup
    // may list the roster in another order, hence the permutation.
    if (!match.AllStarWeekend) {
        EXPECT_TRUE(std::ranges::is_permutation(match.lineup(side),
                                                league.roster(match.todaysGames[side])));
        EXPECT_EQ(league.team(match.todaysGames[side]).Game.Points, match.score(side));
    }
}

using WholeGames = SampleMatch;

TEST_F(WholeGames, ASeasonAddsUpAndLooksLikeBasketball) {
    int games = 0, allStarGames = 0, overtimes = 0, points = 0;
    // HasFailure stops the season at the first faulty game, which would otherwise be followed by
    // hundreds of similar messages.
    while (playNextGame(league, random, match) == SetUpResult::Ready && !HasFailure()) {
        ++(match.AllStarWeekend ? allStarGames : games);
        overtimes += match.clock.inOvertime();
        EXPECT_NE(match.HomeScoreVar, match.AwayScoreVar);
        for (Side side : bothSides)
            expectSoundBoxScore(league, match, side);
    }
    // Two clubs share a game, so 30 clubs with 30 games each make 450. The all-star game is
    // counted apart.
    EXPECT_EQ(games, 450);
    EXPECT_EQ(allStarGames, 1);
    EXPECT_GT(overtimes, 0);
    EXPECT_THAT(checkLeague(league), IsEmpty());

    BoxScore all;
    for (const TeamRecord& team : league.TeamInfo) {
        BoxScore ofPlayers;
        // The sum is over the present roster, so it matches only while players stay with their
        // club. It would also break if the all-star game were added to a player's Season line.
        for (PlayerId id : league.roster(team.TeamId))
            ofPlayers.addCounts(league.player(id).Season);
        EXPECT_EQ(team.Season, ofPlayers);
        EXPECT_EQ(team.gamesPlayed(), 30);
        all.addCounts(team.Season);
    }
    for (const ScheduleEntry& row : league.Schedule) {
        points += row.HomeScore + row.AwayScore;
        // The attendance text must be there for the games of club 0 and for no others.
        EXPECT_EQ(row.AttendanceText.starts_with("Att. "), row.involves(0));
    }
    EXPECT_EQ(all.Points, points);
    // Points holds both sides of every scheduled game, so it is halved for the average of one
    // side: 97,200 points in 450 games give 108.
    EXPECT_THAT(points / 2.0 / games, AllOf(Gt(100), Lt(118)));
    EXPECT_THAT(100.0 * all.FieldGoalsMade / all.FieldGoalAttempts, AllOf(Gt(41), Lt(47.5)));
    EXPECT_THAT(100.0 * all.ThreePointersMade / all.ThreePointAttempts, AllOf(Gt(30), Lt(37.5)));
    EXPECT_THAT(100.0 * all.FreeThrowsMade / all.FreeThrowAttempts, AllOf(Gt(72), Lt(80)));
}

TEST_F(WholeGames, ANewFranchisePlaysAWholeSeasonAmongThirtyOneTeams) {
    league = sampleLeague({.userTeam = newFranchiseId});
    // Twelve clubs give up the last player on their roster, which brings the new club twelve.
    for (TeamId team = 0; team < 12; ++team)
        movePlayer(league, league.roster(team).back(), newFranchiseId);

    int allStarGames = 0;
    while (playNextGame(league, random, match) == SetUpResult::Ready && !HasFailure()) {
        allStarGames += match.AllStarWeekend;
        for (Side side : bothSides)
            EXPECT_EQ(teamTotals(league, match.lineup(side)).pointsScored(), match.score(side));
    }
    // 31 clubs with 30 games each make 465 rows. The all-star game must not move the index.
    EXPECT_EQ(league.vars.NextGameIndex, 31 * 30 / 2);
    EXPECT_EQ(allStarGames, 1);
    EXPECT_THAT(checkLeague(league), IsEmpty());
}

TEST_F(WholeGames, SingleStepsPlayTheSameGameAsWholePeriods) {
    tipOff(0, 1);
    // The copies are taken after the tip-off, so both runs start from the same tables and the same
    // state of the random generator. From there they must draw the same numbers in the same order
    // to end alike.
    League stepped = league;
    Random steppedRandom = random;
    Match steppedMatch = match;

    playToBuzzer(league, random, match);
    while (!steppedMatch.isOver()) {
        step(stepped, steppedRandom, steppedMatch);
        // Called after every single step, also in the middle of a period, where this and
        // resumePlay must leave the game alone or the two leagues drift apart.
        endPeriod(stepped, steppedRandom, steppedMatch);
        resumePlay(stepped, steppedRandom, steppedMatch);
    }
    EXPECT_TRUE(stepped == league);
    EXPECT_EQ(steppedMatch.Home, match.Home);
}

// Each stage of a game is called again on a match that is already booked. A second booking that
// took effect would count the result twice and show up in the comparison.
TEST_F(WholeGames, NothingHappensAfterTheGameIsBooked) {
    playNextGame(league, random, match);
    const League booked = league;
    startGame(league, random, match);
    resumePlay(league, random, match);
    step(league, random, match);
    endPeriod(league, random, match);
    bookGame(league, random, match);
    EXPECT_TRUE(league == booked);
}

TEST_F(WholeGames, FiveWithoutAnySkillStillFinishAGame) {
    // Exactly enough to start a game, with no substitute left for tired, injured or fouled-out
    // players.
    league.roster(0).resize(playersOnCourt);
    league.vars.MedicalLevel = -2000; // Injuries at every turn, with nobody to come in.
    setUp(0, 1);
    forAll(Side::Home, [](PlayerRecord& player) {
        player.Statline = {.Games = 0, .Minutes = 0};
        player.FastBreak = player.Stamina = 0;
        player.DefensiveIntensity = 5;
    });
    playToBuzzer(league, random, match);
    EXPECT_GT(match.AwayScoreVar, match.HomeScoreVar);
    forAll([](const PlayerRecord& player) {
        EXPECT_THAT(player.Energy, AllOf(testing::Ge(0), testing::Le(100)));
    });
}

/// Clubs as trades can leave them, of whom nobody can score: players who have never played,
/// shooters who are always blocked, and players who steal, block, lose the ball and draw fouls as
/// much as a roster file may write it. All make nothing, and guard so closely that not even a
/// lucky shot falls.
struct Hopeless {
    const char* name;
    StatLine line;
};
const Hopeless hopelessClubs[] = {
    {"never played", {}},
    {"blocked", {.TwoPointAttempts = 50, .Blocks = 50}},
    {"the worst a file allows",
     {.Turnovers = 50,
      .FreeThrowAttempts = 50,
      .TwoPointAttempts = 50,
      .ThreePointAttempts = 50,
      .Steals = 50,
      .Blocks = 50}},
};

// Three kinds of club, two modes and twenty seeds make 120 games. Odd seeds call setUp with club 0
// first and even seeds with club 1 first, so neither order is favoured.
TEST_F(WholeGames, ClubsWhoCannotScoreEndTheirGameInTheLastResortsFirstOvertime) {
    const League start = league;
    for (const Hopeless& clubs : hopelessClubs)
        for (const RunMode mode : {RunMode::SimulateAll, RunMode::Watch})
            for (std::uint64_t seed = 1; seed <= 20; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << clubs.name << (mode == RunMode::Watch ? ", watched" : ", simulated")
                             << ", seed " << seed);
                // Every game begins from the untouched league, as the one before has been booked
                // into it.
                league = start;
                random = Random(seed);
                for (TeamId club : {0, 1})
                    for (PlayerId id : league.roster(club)) {
                        league.player(id).Statline = clubs.line;
                        league.player(id).Defence = 100;
                    }
                // In a watched game the user changes nothing.
                league.vars.RunMode = mode;
                setUp(seed % 2 ? 0 : 1, seed % 2 ? 1 : 0);
                startGame(league, random, match);
                // The limit of 30 overtimes keeps a game that never ends from hanging the test;
                // the assertion after the loop then fails instead.
                while (!match.isOver() && match.clock.OTVariable <= 30) {
                    resumePlay(league, random, match);
                    playPeriod(league, random, match);
                    endPeriod(league, random, match);
                }
                ASSERT_TRUE(match.isOver());
                EXPECT_EQ(match.clock.OTVariable, 20); // As the docs promise.
                // One side still has nothing and the scores differ, so the game was level at 0
                // until a single side scored. Those points must also stand in a player's box
                // score, not just on the scoreboard.
                EXPECT_EQ(std::min(match.HomeScoreVar, match.AwayScoreVar), 0);
                EXPECT_NE(match.HomeScoreVar, match.AwayScoreVar);
                for (Side side : bothSides)
                    EXPECT_EQ(teamTotals(league, match.lineup(side)).pointsScored(),
                              match.score(side));
                bookGame(league, random, match);
                EXPECT_THAT(checkLeague(league), IsEmpty());
            }
}

TEST_F(WholeGames, ASideOfFourIsRefusedAndNothingChanges) {
    // Makes the short-handed club part of the next game. The refusal must come before anything is
    // written, as the whole league is compared.
    league.Schedule[0] = {0, 1};
    league.roster(1).resize(4);
    const League before = league;
    EXPECT_EQ(playNextGame(league, random, match), SetUpResult::TooFewPlayers);
    EXPECT_TRUE(league == before);
}

} // namespace
} // namespace zelvor
