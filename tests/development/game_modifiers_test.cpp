/*
 * Applies the changes a player carries into one game, takes them back, and checks the coach's
 * morale after a result. The player tests share a league and a seeded random source, and work on a
 * reference into the league, so each call is visible through it at once. Applying twice without
 * undoing must start again from the unmodified values, and several tests rely on that.
 */
#include "development/coach_morale.h"
#include "development/game_modifiers.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

struct GameModifiers : testing::Test {
    League league = sampleLeague();
    Random random{3};
};

TEST_F(GameModifiers, AnExplosivePlayerIsHotOneNightInFourAndColdOtherwise) {
    const PlayerId id = league.roster(9)[0];
    PlayerRecord& player = league.player(id);
    player.Traits[Trait::Explosive] = 1;
    player.Statline = {
        .TwoPointAttempts = 10, .TwoPointPct = 0.5, .ThreePointAttempts = 5, .ThreePointPct = 0.4};
    int hotNights = 0;
    // Nothing is undone between nights, so factors that piled up would fail on the second pass. A
    // hot night turns 10 attempts into 13 and a cold one into 9.
    for (int night = 0; night < 1000; ++night) {
        applyGameModifiers(league, random, id);
        const bool hot = player.ExplosiveHot;
        hotNights += hot;
        ASSERT_DOUBLE_EQ(player.Statline.TwoPointAttempts, hot ? 13 : 9);
        ASSERT_DOUBLE_EQ(player.Statline.ThreePointAttempts, hot ? 6.5 : 4.5);
        ASSERT_DOUBLE_EQ(player.Statline.TwoPointPct, hot ? 0.65 : 0.4625);
        ASSERT_DOUBLE_EQ(player.Statline.ThreePointPct, hot ? 0.56 : 0.36);
    }
    // The standard deviation for 1000 nights at one in four is about 14, so 45 leaves roughly
    // three of them on either side.
    EXPECT_NEAR(hotNights, 250, 45);
}

TEST_F(GameModifiers, TheHeadCoachScalesTheUsersPlayersAndAnEmptyPostCostsSixPercent) {
    const PlayerId id = league.userRoster()[0];
    PlayerRecord& player = league.player(id);
    // Without this trait no hot or cold factor can mix with the coach's.
    player.Traits[Trait::Explosive] = 0;
    const PlayerRecord before = player;
    CoachSkills& skills = league.userStaff(StaffRole::HeadCoach)->Skills;
    // A skill of 60 is neutral: the exact comparison below lets nothing change but the two figures
    // tied to the skill of 100.
    skills = CoachSkills::filled(60);
    skills[CoachSkill::BallMovementCoaching] = 100;

    applyGameModifiers(league, random, id);
    StatLine expected = before.Statline;
    expected.Assists *= 1.04;
    expected.Turnovers *= 1.04;
    EXPECT_EQ(player.Statline, expected);

    league.userTeam().HeadCoachId = noCoach;
    applyGameModifiers(league, random, id);
    // The factor applies to the original percentage, not to one already scaled by the coach who
    // has just left.
    EXPECT_DOUBLE_EQ(player.Statline.TwoPointPct, before.Statline.TwoPointPct * 0.94);
    EXPECT_DOUBLE_EQ(player.Stamina, before.Stamina * 0.94);
}

TEST_F(GameModifiers, UndoingRestoresAnExplosivePlayerOfTheUserExactlyAndOnlyOnce) {
    const PlayerId id = league.userRoster()[0];
    PlayerRecord& player = league.player(id);
    player.Traits[Trait::Explosive] = 1;
    const PlayerRecord before = player;
    applyGameModifiers(league, random, id);
    undoGameModifiers(player);
    // Exact equality is intended: dividing the factors out again could leave a rounding error.
    EXPECT_EQ(player.Statline, before.Statline);
    EXPECT_EQ(player.Stamina, before.Stamina);

    // A second undo must not bring back old saved values over a figure that has changed since.
    player.Statline.TwoPointPct = 0.123;
    undoGameModifiers(player);
    EXPECT_EQ(player.Statline.TwoPointPct, 0.123);
}

TEST(CoachMorale, FollowsResultsByHisExpectationWithinOneToAHundred) {
    League league = sampleLeague();
    CoachRecord& coach = league.coach(0);
    coach.Expectation = 90;
    // With an expectation of 90 a win adds 1 and a defeat takes 2. From 2 a defeat would reach 0
    // and is held at 1; from 99.5 a win is held at 100.
    for (auto [from, won, to] :
         {std::tuple{50., true, 51}, {50, false, 48}, {2, false, 1}, {99.5, true, 100}}) {
        coach.Morale = from;
        ProgressCoachMorale(league, 0, won);
        EXPECT_DOUBLE_EQ(coach.Morale, to);
    }
}

} // namespace
} // namespace zelvor
