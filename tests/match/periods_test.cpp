/*
 * Checks what happens between periods: who gets the ball, how timeouts, fouls and energy are
 * carried over, when an overtime's jump ball is held, and what the user's players feel about their
 * minutes at the end. Most of it runs through finish, which ends a given period without playing
 * it. A tied score leads on to overtime, so a test that wants the game over must first give one
 * side a lead.
 */
#include "league/person_text.h"
#include "match/orders.h"
#include "support/sample_match.h"

namespace zelvor {
namespace {

using enum Side;
using Periods = SampleMatch;

TEST_F(Periods, BreaksHandOverTheBallTimeoutsAndEnergy) {
    tipOff(0, 1);
    // The jump ball is random, so the expected owner of each later period is told from its winner:
    // the other side starts the second and fourth, the winner the third.
    const Side winner = match.possesion;
    teamOf(Away).TimeoutsLeft = 1;
    league.vars.TrainingLevel = 3;
    forAll([](PlayerRecord& player) {
        player.Energy = 10;
        player.Stamina = 117;
    });
    struct Case {
        PeriodName ended;
        std::string_view next;
        std::optional<Side> ball;
        int homeTimeouts, awayTimeouts, rests;
    };
    // Half time adds one timeout up to 6, the third break cuts them to 3 and overtime sets 3, so
    // the visitors go 1, 2, 2, 3, 3. It also rests players twice, which is why rests jumps from 1
    // to 3.
    for (const Case& c : {Case{PeriodName::First, "第2节 12:00", opposite(winner), 6, 1, 1},
                          {PeriodName::Second, "第3节 12:00", winner, 6, 2, 3},
                          {PeriodName::Third, "第4节 12:00", opposite(winner), 3, 2, 4},
                          {PeriodName::Fourth, "OT 5:00", {}, 3, 3, 5},
                          {PeriodName::Overtime, "OT2 5:00", {}, 3, 3, 6}}) {
        SCOPED_TRACE(c.next);
        // Set anew in each round, so that every break has something to clear.
        teamOf(Home).PeriodFouls = 4;
        match.IntentionalFoul = true;
        finish(c.ended);
        EXPECT_EQ(DisplayQuarter(match.clock) + " " + ClockText(match.clock), c.next);
        // An overtime has no fixed owner, so there the comparison is with itself.
        EXPECT_EQ(match.possesion, c.ball.value_or(match.possesion));
        EXPECT_EQ(teamOf(Home).TimeoutsLeft, c.homeTimeouts);
        EXPECT_EQ(teamOf(Away).TimeoutsLeft, c.awayTimeouts);
        EXPECT_EQ(at(Home, 0).Energy, 10 + c.rests * 7.5);
        EXPECT_EQ(at(Away, 0).Energy, 10 + c.rests * 9);
        EXPECT_EQ(teamOf(Home).PeriodFouls, 0);
        EXPECT_FALSE(match.IntentionalFoul);
    }
}

TEST_F(Periods, ATimeoutBeforeAnOvertimesFirstStepBringsASecondJumpBall) {
    tipOff(0, 1, RunMode::Watch);
    match.HomeScoreVar = match.AwayScoreVar = 99;
    finish(PeriodName::Fourth);
    // A copy of the generator taken before the first jump ball lets drawsSince count both.
    const Random before = random;
    resumePlay(league, random, match);
    EXPECT_EQ(match.PlayByPlay.front().HomeScoreAtPlay, 99);
    // Lets the timeout be granted whoever won the jump ball.
    match.SubsPossible = true;
    toggleTimeoutRequest(league, match);
    ASSERT_EQ(grantRequest(match), Grant::Timeout);
    EXPECT_EQ(ClockText(match.PlayByPlay.back().clock), "5:00");
    resumePlay(league, random, match);
    // One draw for each jump ball: the timeout came before any step, so play resumes with a new
    // one.
    EXPECT_EQ(random.drawsSince(before), 2);
    ASSERT_EQ(match.PlayByPlay.size(), 1u);
    EXPECT_EQ(match.PlayByPlay.front().play.kind, PlayKind::JumpBall);
    EXPECT_EQ(match.NextGamePlay, EngineStep::StartPossesion);
    EXPECT_EQ(teamOf(match.possesion).WonJumpBall, true);

    // This one step puts the overtime under way, after which resuming draws nothing.
    step(league, random, match);
    match.NextGamePlay = EngineStep::inbound;
    match.SubsPossible = true;
    toggleTimeoutRequest(league, match);
    ASSERT_EQ(grantRequest(match), Grant::Timeout);
    const Random later = random;
    resumePlay(league, random, match);
    EXPECT_EQ(random.drawsSince(later), 0) << "once the overtime is under way";
}

TEST_F(Periods, AtTheBuzzerTheUsersPlayersJudgeTheirMinutes) {
    tipOff(0, 1);
    match.HomeScoreVar = 1;
    // Must come before the loop, which raises the expectation of the first five to 65.
    forAll(Home, [](PlayerRecord& player) { player.Expectation = 20; });
    for (int slot = 0; double minutes : {14.0, 20.5, 32.0, 0.0, 20.0}) {
        PlayerRecord& player = at(Home, slot++);
        player.Expectation = 65;
        player.Game.Seconds = minutes * 60;
        player.Morale = 2;
        player.Confidence = 0.5;
    }
    at(Home, 3).InjuryGames = 1;
    finish(PeriodName::Fourth);

    // The loss of 3 would take morale from 2 to -1, but it stops at 1, as confidence stops at 0.
    EXPECT_EQ(at(Home, 0).Morale, 1);
    EXPECT_EQ(at(Home, 0).Confidence, 0);
    EXPECT_EQ(at(Home, 2).Morale, 4);
    // Slot 1 with 20.5 minutes and the injured slot 3 make no news, while exactly 20 minutes still
    // disappoints, at no cost in morale.
    EXPECT_EQ(
        league.LeagueNews,
        (std::vector<NewsItem>{{shortName(at(Home, 0)) + " 感到失望 14 参加比赛时间", "-3 士气"},
                               {shortName(at(Home, 2)) + " 感觉满意 32 参加比赛时间", "+2 士气"},
                               {shortName(at(Home, 4)) + " 感到失望 20 参加比赛时间", "0 士气"}}));
}

} // namespace
} // namespace zelvor
