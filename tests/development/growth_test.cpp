/*
 * Checks how far one growth step moves a rating and what a whole game leaves behind. Most tests
 * call grownRating on a player who stands outside the league, with a fixed luck, so that the
 * result is exact. They turn the step back into the push that caused it and change one influence
 * at a time. The last test uses a real roster player and runs the modifiers and the progression in
 * the order of a game.
 */
#include "development/game_modifiers.h"
#include "development/growth.h"
#include "league/ratings.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

struct Growth : testing::Test {
    League league = sampleLeague();
    Random random{7};
    PlayerRecord veteran;

    /// With a luck of 25 everything adds up to a push of 40.
    Growth() {
        veteran.TeamId = 5;
        veteran.Position = CourtPosition::SF;
        veteran.Vitals.Age = 30;
        veteran.Potential = 60;
        veteran.LastGameForm = 3;
    }

    // Inverts the step for a rating of 50, where it equals the push divided by 9 * 30. A push of
    // 40 moves 50 by 40 / 270 = 4 / 27. The formula holds for no other starting rating, as the
    // divisor changes with it.
    double push(Rating rating = Rating::InsideAccuracy) {
        return (grownRating(league, veteran, rating, 50, 25) - 50) * 9 * 30;
    }
};

TEST_F(Growth, StepsShrinkTowardsTheEndsOfTheScaleAndStayWithinIt) {
    // Above 110 the same positive push pulls the rating down, and at 110 it does nothing. The last
    // two cases start outside the scale and land on its limits, 1 and 120.
    const std::pair<double, double> cases[] = {
        {50, 50 + 4. / 27}, {80, 80 + 1. / 18},    {20, 20 + 8. / 81},
        {110, 110},         {115, 115 - 4. / 621}, {0, 1},
        {150, 120}};
    for (auto [from, to] : cases)
        EXPECT_NEAR(grownRating(league, veteran, Rating::InsideAccuracy, from, 25), to, 1e-9)
            << from;
}

TEST_F(Growth, PositionsSlowTheSkillsTheyRarelyUse) {
    EXPECT_NEAR(push(Rating::Blocks), 20, 1e-9);
    veteran.Position = CourtPosition::SG;
    EXPECT_NEAR(push(), 16, 1e-9);
    EXPECT_NEAR(push(Rating::Passing), 40, 1e-9);
    veteran.Position = CourtPosition::PF;
    EXPECT_NEAR(push(Rating::Passing), 40. / 3, 1e-9);
}

TEST_F(Growth, TrainingTraitsAndTheExtraTrainingPerkPushIt) {
    veteran.Training[Rating::InsideAccuracy] = 5;
    // Training at level 5 adds 24 to the push of 40.
    EXPECT_NEAR(push(), 64, 1e-9);
    veteran.TraitGrowthBonus = -100;
    // Stamina is used from here on because the raised training belongs to another rating and
    // leaves it at 40.
    EXPECT_NEAR(push(Rating::Stamina), 40 - 100. / 3, 1e-9);
    veteran.PerkGamesLeft[Perk::Perk7] = 1;
    veteran.TraitGrowthBonus = 0;
    // The perk lifts the fixed part from 30 to 35. Potential adds a sixth of itself at 45 and 60
    // but a quarter at 90, giving 7.5, 10 and 22.5.
    for (auto [potential, term] : {std::pair{45, 7.5}, {60, 10}, {90, 22.5}}) {
        veteran.Potential = potential;
        EXPECT_NEAR(push(Rating::Stamina), 35 + term, 1e-9);
    }
}

TEST_F(Growth, OnlyTheUsersPlayersFeelTheAssistantOrHisAbsence) {
    league.userStaff(StaffRole::AssistantCoach)->Skills[CoachSkill::ShootingDevelopment] = 80;
    // He still plays for another team here, so the user's assistant adds nothing.
    EXPECT_NEAR(push(), 40, 1e-9);
    veteran.TeamId = league.vars.UserTeamId;
    EXPECT_NEAR(push(), 45, 1e-9);
    EXPECT_NEAR(push(Rating::InsideAttempts), 40, 1e-9);
    league.userTeam().AssistantCoachId = noCoach;
    // The vacancy costs 10 even on a rating which the assistant's shooting skill did not touch.
    EXPECT_NEAR(push(Rating::InsideAttempts), 30, 1e-9);
}

TEST_F(Growth, AfterEveryGameTheStatLineFollowsTheHistoriesAndNoModifierIsLeft) {
    const PlayerId id = league.userRoster()[0];
    PlayerRecord& player = league.player(id);
    player.Traits[Trait::Explosive] = 1;
    for (std::size_t games = 1; games <= 30; ++games) {
        applyGameModifiers(league, random, id);
        playerProgression(league, random, id);
        // Growth has to work on the unmodified figures; a saved modifier still pending here would
        // restore outdated ones later.
        ASSERT_FALSE(player.HotSaved || player.CoachSaved);
        for (Rating rating : grownRatings) {
            // The history starts with one entry and gains one for each game.
            ASSERT_EQ(player.History[rating].size(), games + 1);
            ASSERT_NEAR(displayRating(player, rating), player.History[rating].back(), 1e-9);
        }
    }
}

} // namespace
} // namespace zelvor
