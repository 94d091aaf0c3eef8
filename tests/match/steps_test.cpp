/*
 * Measures the match engine by its results: single steps, whole periods and long series of shots.
 * The tests make ten players alike, change one quality and compare the rate, the time or the kind
 * of play with a worked-out number. Team 0 is the user's, so the choice of teams decides whether
 * his tactics or the computer's habits apply. Rates come from many random tries and are checked
 * within a margin. The last tests check the rules for streaks and shares directly, without a
 * match.
 */
#include "match/engine/injuries.h"
#include "match/engine/possession_odds.h"
#include "match/engine/shares.h"
#include "match/engine/steps.h"
#include "match/engine/streaks.h"
#include "support/sample_match.h"

#include <optional>
#include <set>

namespace zelvor::engine {
namespace {

using enum Side;
using enum PlayKind;

/// Ten plain players who neither pass, steal, block nor foul.
class Steps : public SampleMatch {
protected:
    void plainGame(TeamId home, TeamId away) {
        tipOff(home, away, RunMode::Watch);
        league.vars.MedicalLevel = 20;
        match.possesion = Home;
        forAll([](PlayerRecord& player) {
            // Replaces the whole Statline, so fields not named here return to their defaults. With
            // attempts given only for twos, a shooter tries no threes until a test gives him some.
            player.Statline = {.TwoPointAttempts = 10, .TwoPointPct = 0.5, .ThreePointPct = 0.38};
            player.Position = CourtPosition::SF;
            player.DefensiveIntensity = -6;
            player.Defence = 84; // Which makes up for the intensity.
            player.Energy = 100;
            player.PlannedMinutes = 48;
        });
    }

    /// Of 1000 tries by the attacker at place 2, how many end in `kind`.
    double perMille(PlayKind kind) {
        constexpr int tries = 40'000;
        // The copy serves only to restore the possession and the called play. Scores, box scores
        // and the rest of the match stay changed after the tries.
        const Match before = match;
        Court court(league, random, match);
        PlayerRecord& shooter = at(match.possesion, 2);
        int count = 0;
        for (int shot = 0; shot < tries; ++shot) {
            // Whatever one try leaves behind would shift the next. Hot and cold values are cleared
            // before each shot. Afterwards the ball goes back to the same side, a used play is
            // armed again and the defenders' fouls are wiped, so that none of them fouls out.
            shooter.TwoPointHotCold = shooter.ThreePointHotCold = 0;
            count += attemptShot(court, 2).kind == kind;
            match.possesion = before.possesion;
            match.PlayerPlayByPlay = before.PlayerPlayByPlay;
            for (int slot = 0; slot < playersOnCourt; ++slot)
                court.defence()[slot]->GameFouls = 0;
        }
        return count * 1000.0 / tries;
    }

    /// One timed step from this position, and the seconds that it took.
    double secondsOfStep(Side attack, int lead, double secondsLeft) {
        // Sets the fourth quarter with no full minute left, so secondsLeft must stay below a
        // minute and the seconds alone tell the time used. Clock and score come before the
        // possession starts, because it must begin from this position.
        match.clock = {PeriodName::Fourth, 0, 0, secondsLeft};
        match.stage = MatchStage::Live;
        match.score(attack) = 90 + lead;
        match.score(opposite(attack)) = 90;
        startPossession(match, attack);
        step(league, random, match);
        return secondsLeft - match.clock.gameSeconds;
    }

    // With 40,000 tries a rate near one half has a standard error of 2.5 per mille, so a margin of
    // 8 is a little over three of them.
    static constexpr double noise = 8;
};

TEST_F(Steps, ShotsFallAsAccuracyDefenceAndTirednessSay) {
    plainGame(1, 2);
    PlayerRecord& shooter = at(Home, 2);
    EXPECT_NEAR(perMille(TwoMade), 499, noise);
    shooter.Statline.TwoPointPct = 0.7;
    // Accuracy counts only in part: 200 per mille more of it lifts the result by 140, from 499 to
    // 639.
    EXPECT_NEAR(perMille(TwoMade), 639, noise);
    match.AllStarWeekend = true;
    EXPECT_NEAR(perMille(TwoMade), 909, noise);
    match.AllStarWeekend = false;

    shooter.Statline.TwoPointAttempts = 0;
    shooter.Statline.ThreePointAttempts = 5;
    EXPECT_NEAR(perMille(ThreeMade), 389, noise);
    shooter.Energy = 20;
    at(Away, 2).Defence = 200;
    // Tiredness and the strong defender together take off 140, which leaves 249 per mille.
    EXPECT_NEAR(perMille(ThreeMade), 389 - 90 - 50, noise);
}

TEST_F(Steps, TheUsersTacticsMoveBothSidesShots) {
    plainGame(1, 0);
    league.userTeam().DefenceSet = {.UserShot = 200, .OppTwo = -100};
    match.DoubleTeamsTotal = 1;
    at(Home, 2).DoubleTeamed = true;
    // The sum runs to 2000 and is halved: 1000 is the plain shooter and -100 comes from OppTwo,
    // while the double team accounts for +20 and -40. That makes 880 / 2 = 440 per mille.
    EXPECT_NEAR(perMille(TwoMade), (1000 - 100 + 20 - 40) / 2, noise);

    match.possesion = Away;
    match.TimeManagement = PaceOrder::Slow;
    // The play is armed for place 2, the place from which perMille shoots. It is restored after
    // each try, so it counts for the whole series.
    match.PlayerPlayByPlay = {SetPlayType::PostUp, 2, true};
    at(Away, 2).Vitals.HeightCm = 180;
    // Now the user's side attacks, and UserShot brings the +200. With pace, play and height the
    // sum is 1090, or 545 per mille.
    EXPECT_NEAR(perMille(TwoMade), (1000 + 200 - 50 - 420 + 360) / 2, noise);
}

TEST_F(Steps, ABlockedThreeCountsOnlyAmongTheThrees) {
    plainGame(0, 1);
    match.PlayerPlayByPlay = {SetPlayType::Three, 3, true};
    // So many blocks make a block certain, and the armed play makes the shot a three by the man at
    // place 3.
    at(Away, 0).Statline.Blocks = 1000;
    EXPECT_EQ(step(league, random, match).kind, ThreeBlocked);
    EXPECT_EQ(at(Home, 3).Game.ThreePointAttempts, 1);
    EXPECT_EQ(at(Home, 3).Game.FieldGoalAttempts, 0);
    // Calling a play is good for one possession: the step has used it up.
    EXPECT_FALSE(match.PlayerPlayByPlay.RunPlayArmed);

    const GameClock stopped = match.clock;
    // The loose ball after a block is a step of its own that takes no time.
    EXPECT_EQ(step(league, random, match).kind, LooseBall);
    EXPECT_EQ(match.clock, stopped);
}

// The roster rule and the rotation reckon with blocks by the odds of a possession; the engine's
// shots must meet them.
TEST_F(Steps, ShotsAreBlockedAsOftenAsTheOddsOfAPossessionSay) {
    plainGame(1, 2);
    const std::array<double, playersOnCourt> blocks{1, 2, 3, 4, 5}; // A game of 30 minutes.
    for (int slot = 0; slot < playersOnCourt; ++slot)
        at(Away, slot).Statline.Blocks = blocks[slot];
    engine::Defenders defenders{.set = Court(league, random, match).squads[Away].DefenceSet};
    for (int slot = 0; slot < playersOnCourt; ++slot)
        defenders.blocks[slot] = blocks[slot] / at(Away, slot).Statline.Minutes;
    const PossessionOdds odds(defenders, 0, 1);

    // The odds give the chance that a shot is not blocked, so one minus that is the rate to be
    // met. The same check for threes needs a shooter who tries nothing else.
    EXPECT_NEAR(perMille(TwoBlocked), 1000 * (1 - odds.unblocked(false)), noise);
    PlayerRecord& shooter = at(Home, 2);
    shooter.Statline.TwoPointAttempts = 0;
    shooter.Statline.ThreePointAttempts = 5;
    EXPECT_NEAR(perMille(ThreeBlocked), 1000 * (1 - odds.unblocked(true)), noise);
}

TEST_F(Steps, TheUsersSetPlayForThreesSparesFoulsOnlyInHisOwnGames) {
    match.PlayerPlayByPlay.SetPlayType = SetPlayType::Three;
    // The first game is the user's, the second is between two other teams. The margin is a
    // whole-number division: 64 / 10 gives 6, and 0 / 10 gives 0, so in the user's game not one
    // foul may occur in 40,000 tries.
    for (const auto& [home, fouls] : {std::pair{0, 0}, {2, 64}}) {
        plainGame(home, 1);
        forAll([](PlayerRecord& player) { player.DefensiveIntensity = 0; });
        EXPECT_NEAR(perMille(FoulBeforeShot), fouls, fouls / 10);
    }
}

TEST_F(Steps, OrderedFoulsGiveFreeThrowsFromTheFifthOnAlsoAfterTheBuzzer) {
    plainGame(1, 0);
    match.IntentionalFoul = true;
    // Three fouls are on the books. The first step brings the fourth, after which play simply goes
    // on, and the second brings the fifth, which sends the other side to the line.
    teamOf(Away).PeriodFouls = 3;
    forAll([](PlayerRecord& player) { player.Statline.FreeThrowPct = 1; });
    EXPECT_EQ(step(league, random, match).kind, IntentionalFoul);
    EXPECT_EQ(match.NextGamePlay, EngineStep::StartPossesion);

    // A tenth of a second is less than the foul takes, so the clock runs out with it. The throws
    // are still owed, and playPeriod must have them taken before the period is closed.
    match.clock = {.gameMins = 0, .gameSeconds = 0.1};
    const Play foul = step(league, random, match);
    ASSERT_TRUE(match.clock.hasRunOut());
    playPeriod(league, random, match);
    EXPECT_EQ(league.player(foul.player).Game.FreeThrowsMade, 2);
    EXPECT_EQ(match.HomeScoreVar, 2);
    EXPECT_EQ(match.possesion, Away);
}

// A tied game that reaches its 20th overtime, as the docs promise, ends at its first points:
// nobody steals, loses the ball or blocks, and every shot and free throw goes in. The 19th still
// plays as every overtime before it, and a basket there can be answered. Each overtime is played
// from a tie, between ten players who steal, block, lose the ball and miss as real ones do.
TEST_F(Steps, OnlyTheTwentiethOvertimeEndsAtItsFirstPoints) {
    plainGame(1, 2);
    forAll([](PlayerRecord& player) {
        player.Statline = {.Turnovers = 3,
                           .FreeThrowAttempts = 5,
                           .FreeThrowPct = 0.5,
                           .TwoPointAttempts = 10,
                           .TwoPointPct = 0.4,
                           .ThreePointAttempts = 3,
                           .ThreePointPct = 0.3,
                           .Steals = 3,
                           .Blocks = 3};
    });
    // Each period starts from these copies, so that fouls, tiredness and injuries from one do not
    // reach the next.
    const League start = league;
    const Match tied = match;
    enum Happening { Stolen, Lost, Blocked, Missed, Answered, StillTied };
    // Sorts a play into the things that must not happen in the twentieth overtime, or returns
    // nothing for the rest. The test for lost balls is a range, so it depends on the order in
    // which PlayKind lists its values.
    const auto happeningOf = [](PlayKind kind) -> std::optional<Happening> {
        if (kind == Steal)
            return Stolen;
        if (kind >= BackCourt && kind <= PassOutOfBounds)
            return Lost;
        if (kind == TwoBlocked || kind == ThreeBlocked)
            return Blocked;
        if (kind == TwoMissed || kind == ThreeMissed || kind == FreeThrowMissed)
            return Missed;
        return std::nullopt;
    };
    for (const int overtime : {19, 20}) {
        SCOPED_TRACE(testing::Message() << "overtime " << overtime);
        std::set<Happening> happened;
        // Two hundred periods are enough for each of the six happenings to turn up in the
        // nineteenth overtime. The twentieth must show none in as many.
        for (int period = 0; period < 200; ++period) {
            league = start;
            match = tied;
            // Four minutes and sixty seconds make a full overtime of five minutes.
            match.clock = {PeriodName::Overtime, overtime, 4, 60};
            match.HomeScoreVar = match.AwayScoreVar = 100;
            match.PlayByPlay.clear();
            playPeriod(league, random, match);
            bool scored = false;
            for (const PlayByPlayRow& row : match.PlayByPlay) {
                if (const std::optional<Happening> happening = happeningOf(row.play.kind))
                    happened.insert(*happening);
                if (scored && overtime == 20) {
                    EXPECT_EQ(row.play.kind, FreeThrowMade) << "after the first points";
                }
                // Updated after the check, so the row with the first points is itself exempt. Only
                // later rows must be free throws.
                scored |= row.HomeScoreAtPlay != row.AwayScoreAtPlay;
            }
            // Both sides started from 100, so if even the lower score is above that, each has
            // scored and a basket was answered.
            if (std::min(match.HomeScoreVar, match.AwayScoreVar) > 100)
                happened.insert(Answered);
            // Whether the match is over is settled by closing the period, so isOver is asked only
            // afterwards.
            endPeriod(league, random, match);
            if (!match.isOver())
                happened.insert(StillTied);
        }
        const std::set<Happening> asEver{Stolen, Lost, Blocked, Missed, Answered, StillTied};
        EXPECT_EQ(happened, overtime == 19 ? asEver : std::set<Happening>{});
    }
}

// Free throws that are awarded with the first points of the last resort are still taken, and
// every one goes in, as the box score says: here nobody makes a shot or a throw by himself.
TEST_F(Steps, TheLastResortsFirstPointsAreFollowedByTheirFreeThrows) {
    struct Case {
        const char* what;
        double drawsFouls;
        int intensity, points, fieldGoals, throws;
    };
    // The user's set play for threes, even uncalled, spares every shooter of his game the foul
    // before the shot, and a man who defends at an intensity of 500 fouls him on every two.
    for (const Case& c : {Case{"a foul on the way up", 50, 0, 2, 0, 2},
                          Case{"a two made while fouled", 0, 500, 3, 1, 1}}) {
        SCOPED_TRACE(c.what);
        plainGame(0, 1);
        match.PlayerPlayByPlay.SetPlayType = SetPlayType::Three;
        forAll([&](PlayerRecord& player) {
            // The attempts make a player draw fouls, but no accuracy is given, so a shot or throw
            // can go in only by the rule of the last resort.
            player.Statline = {.FreeThrowAttempts = c.drawsFouls, .TwoPointAttempts = 10};
            player.DefensiveIntensity = c.intensity;
        });
        match.clock = {PeriodName::Overtime, 20, 4, 60};
        playPeriod(league, random, match);
        endPeriod(league, random, match);
        ASSERT_TRUE(match.isOver());
        // The first case gives two free throws and no field goal, 0 + 2 = 2. The second gives a
        // basket and one throw, 2 + 1 = 3. The other side stays at 0.
        EXPECT_EQ(std::pair(match.HomeScoreVar, match.AwayScoreVar), std::pair(c.points, 0));
        const BoxScore home = teamTotals(league, match.Home);
        EXPECT_EQ(home.pointsScored(), c.points);
        EXPECT_EQ(home.FieldGoalsMade, c.fieldGoals);
        EXPECT_EQ(home.FieldGoalAttempts, c.fieldGoals);
        EXPECT_EQ(home.FreeThrowsMade, c.throws);
        EXPECT_EQ(home.FreeThrowAttempts, c.throws);
        EXPECT_EQ(teamTotals(league, match.Away).pointsScored(), 0);
    }
}

TEST_F(Steps, TheComputerPlaysTheLastMinuteByTheScore) {
    struct Case {
        TeamId home, away;
        Side attack;
        int lead;
        double left, shortest, longest;
    };
    // Team 0 is the user's, and the computer runs the other side. Level with 55 seconds left it
    // holds the ball for 19 to 24 seconds. Behind by 8 at home it hurries at 49 seconds but not at
    // 50, while away it hurries only from 7 behind. On defence it fouls when 3 behind with 24
    // seconds left, but not at 24.1. From 7 to 17 seconds is an ordinary step.
    for (const Case& c : {Case{1, 0, Home, 0, 55, 19, 24},
                          {1, 0, Home, -8, 49, 3, 7},
                          {1, 0, Home, -8, 50, 7, 17},
                          {0, 1, Away, -8, 49, 7, 17},
                          {0, 1, Away, -7, 49, 3, 7},
                          {0, 1, Home, 3, 24, 0, 2.5},
                          {0, 1, Home, 3, 24.1, 7, 17},
                          {0, 1, Home, 6, 39, 0, 2.5},
                          {0, 1, Home, 7, 20, 7, 17},
                          {1, 2, Home, 2, 55, 7, 17}}) {
        plainGame(c.home, c.away);
        for (int round = 0; round < 10; ++round) {
            // Centre and half the width express a range: 19 to 24 becomes 21.5 give or take 2.5.
            // The tiny extra absorbs rounding at the ends.
            EXPECT_NEAR(secondsOfStep(c.attack, c.lead, c.left), (c.shortest + c.longest) / 2,
                        (c.longest - c.shortest) / 2 + 1e-9)
                << "lead " << c.lead << " with " << c.left;
            // In the table a shortest time of 0 marks the cases in which the defence fouls on
            // purpose.
            EXPECT_EQ(match.lastPlay.kind == IntentionalFoul, c.shortest == 0);
        }
    }
}

TEST_F(Steps, ThreeDownAtTheEndOnlyThoseWhoCanHitAThreeTryOne) {
    plainGame(1, 2);
    // Accuracy alone decides who may try: no player here has any threes among his attempts, yet
    // those at places 2 and 4 take them.
    for (int slot : {0, 1, 3})
        at(Home, slot).Statline.ThreePointPct = 0;
    std::set<PlayerId> shooters;
    for (int round = 0; round < 50; ++round) {
        secondsOfStep(Home, -3, 10);
        EXPECT_TRUE(match.lastPlay.kind == ThreeMade || match.lastPlay.kind == ThreeMissed);
        shooters.insert(match.lastPlay.player);
    }
    // Fifty rounds let both remaining shooters have their turn, so the set shows that neither is
    // left out and nobody else shoots.
    EXPECT_EQ(shooters, (std::set{match.Home[2], match.Home[4]}));
}

TEST_F(Steps, TheShotClockIsCalledOnlyOnPossessionsBegunWithThreeMinutesLeft) {
    plainGame(1, 2);
    // Turnovers this frequent give the shot clock plenty of chances to be called, so a hundred
    // steps without it mean that it is ruled out.
    forAll([](PlayerRecord& player) { player.Statline.Turnovers = 1000; });
    const auto isCalledFrom = [&](int minutes, double seconds) {
        for (int round = 0; round < 100; ++round) {
            // The clock is put back before each step, so each possession begins with exactly the
            // time under test.
            match.clock = {.gameMins = minutes, .gameSeconds = seconds};
            if (step(league, random, match).kind == ShotClock)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(isCalledFrom(3, 0));
    EXPECT_FALSE(isCalledFrom(2, 59));
}

TEST_F(Steps, RunningCostsEnergyAndTheBenchGivesItBack) {
    plainGame(0, 1);
    forAll(Home, [](PlayerRecord& player) {
        player.Energy = 90;
        player.Stamina = 30;
        player.DefensiveIntensity = 0;
    });
    at(Home, 1).DefensiveIntensity = 5;
    // A lead of 20 keeps the computer from fouling on purpose, so the step takes ordinary time.
    const double seconds = secondsOfStep(Home, 20, 55);
    // For a step of 10 seconds the energies would be 89 for the plain player, 60 for the one at
    // intensity 5 and 90.5 for the man at place 5, who sits on the bench.
    EXPECT_DOUBLE_EQ(at(Home, 0).Energy, 90 - seconds / 10);
    EXPECT_DOUBLE_EQ(at(Home, 1).Energy, 90 - seconds * 3);
    EXPECT_DOUBLE_EQ(at(Home, 5).Energy, 90 + seconds / 20);
}

TEST_F(Steps, ANewInjuryNeverCuresALongerOne) {
    plainGame(1, 2);
    // With medical care this bad the checks are sure to hurt players, so the Home side's unchanged
    // values prove that new injuries were turned away.
    league.vars.MedicalLevel = -100'000;
    forAll(Home, [](PlayerRecord& player) {
        player.InjuryGames = 20;
        player.InjuryName = "old";
    });
    Court court(league, random, match);
    for (int round = 0; round < 100; ++round)
        CheckInjury(court);

    forAll(Home, [](const PlayerRecord& player) {
        EXPECT_EQ(player.InjuryGames, 20);
        EXPECT_EQ(player.InjuryName, "old");
    });
    const PlayerRecord& hurt = at(Away, 0);
    EXPECT_GT(hurt.InjuryGames, 2);
    // New injuries last 3 to 15 games here, all shorter than the 20 that the Home players already
    // have.
    EXPECT_LE(hurt.InjuryGames, 15);
    // Name and length must come from the same injury, so the text is worked out again from the
    // final number of games.
    EXPECT_EQ(hurt.InjuryName, textForInjury(hurt.InjuryGames, 30));
    EXPECT_EQ(textForInjury(39, 80), "ACL 重建");
    EXPECT_EQ(textForInjury(6, 80), "一般酸痛");
    EXPECT_EQ(textForInjury(2, 80), "膝瘀伤");
}

TEST(Streaks, MakesHeatAShooterAndMissesCoolHim) {
    // Applies one kind of result seven times in a row and notes the value after each. The streak
    // starts at 0 and is carried along between the calls.
    const auto course = [](const StreakRule& rule, double hotCold, auto count) {
        std::vector<double> values;
        int streak = 0;
        for (int shot = 0; shot < 7; ++shot) {
            count(rule, streak, hotCold);
            values.push_back(hotCold);
        }
        return values;
    };
    using Values = std::vector<double>;
    // For twos the first two makes change nothing, the third lifts a cold shooter to 0 and the
    // fourth to 30, and then each adds 10. Threes react one make sooner and stop at 50.
    EXPECT_EQ(course(twoPointStreaks, -20, countMake), (Values{-20, -20, 0, 30, 40, 50, 60}));
    EXPECT_EQ(course(threePointStreaks, -20, countMake), (Values{-20, 0, 30, 40, 50, 50, 50}));
    // Misses work more slowly: for twos the third brings a hot shooter down to 0 and the fifth to
    // -30. For threes a shooter who is already cold falls from where he stands, -25 to -35, and
    // stops at -40.
    EXPECT_EQ(course(twoPointStreaks, 20, countMiss), (Values{20, 20, 0, 0, -30, -40, -50}));
    EXPECT_EQ(course(threePointStreaks, -25, countMiss),
              (Values{-25, -25, -25, -25, -35, -40, -40}));
}

TEST(Shares, BoundsBelongToTheEarlierPlayerAndNoWeightsToTheLast) {
    const SlotWeights even{1, 1, 1, 1, 1};
    // Five equal weights give 200 per mille each. A draw of 200 still belongs to place 0, and 201
    // is the first that falls to place 1.
    EXPECT_EQ(perMilleShareAt(even, 200), 0);
    EXPECT_EQ(perMilleShareAt(even, 201), 1);
    EXPECT_EQ(perMilleShareAt(even, 800), 3);
    // The last argument takes place 3 out of the draw, so the 800 that was his goes to place 4.
    EXPECT_EQ(perMilleShareAt(even, 800, 3), 4);
    EXPECT_EQ(perMilleShareAt(SlotWeights{1, 1, 1, 0, 1}, 750, 3), 2);
    // With no weight at all there is nothing to divide, and the draw falls to the last place
    // instead of failing.
    EXPECT_EQ(perMilleShareAt(SlotWeights{}, 1), 4);
    EXPECT_EQ(shareAt(SlotWeights{}, 0), 4);
    // shareAt draws in the units of the weights and counts from 0, so a bound belongs to the later
    // player here. Draws 0 and 1 fall to place 1, and 2 is the first for place 3.
    EXPECT_EQ(shareAt(SlotWeights{0, 2, 0, 2, 0}, 2), 3);
}

} // namespace
} // namespace zelvor::engine
