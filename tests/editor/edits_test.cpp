/*
 * Checks the editor's single steps and its pasted stat lines on bare PlayerRecords, mostly at and
 * beyond their limits.
 */
#include "editor/edits.h"
#include "league/ratings.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

TEST(Edits, ARatingStepsWithinTheLimitThatLiesAhead) {
    using enum Rating;
    // A step stops at the limit in its own direction: from Stamina 105, +1 gives 100 but -1 gives
    // 104. So a step down can raise a figure, as BallSecurity 5 goes to 12.
    const struct {
        Rating rating;
        double from;
        int step;
        double to;
    } cases[] = {{Steals, 49.5, +1, 50.5}, {Steals, 130, +1, 100},   {Steals, 130, -1, 99},
                 {Passing, 1.5, -1, 1},    {Stamina, 0, -1, 1},      {Stamina, 105, +1, 100},
                 {Stamina, 105, -1, 104},  {BallSecurity, 5, +1, 6}, {BallSecurity, 5, -1, 12}};
    for (const auto& [rating, from, step, to] : cases) {
        PlayerRecord player{.Statline = {.Assists = 6}};
        RatingsToStatLine(player, rating, from);
        stepRating(player, rating, step);
        EXPECT_NEAR(displayRating(player, rating), to, 1e-9) << from << " by " << step;
    }
}

TEST(Edits, NoStepTakesAwayAllTurnovers) {
    PlayerRecord player{.Statline = {.Turnovers = 2, .Assists = 0}};
    stepRating(player, Rating::BallSecurity, +1);
    EXPECT_EQ(player.Statline.Turnovers, 2);
}

TEST(Edits, AgeAndBodyStopAtTheirLimits) {
    // An age past its limit is pulled back, 50 to 45 on +1, while a height of 230 and a weight of
    // 361 stay put.
    const struct {
        AgeAndBody from;
        int step;
        AgeAndBody to;
    } cases[] = {{{50, 230, 361}, +1, {45, 230, 361}},
                 {{50, 230, 361}, -1, {49, 229, 360}},
                 {{14, 160, 140}, -1, {16, 160, 140}},
                 {{14, 219, 360}, +1, {15, 220, 361}}};
    for (const auto& [from, step, to] : cases) {
        PlayerRecord player{.Vitals = from};
        stepAge(player, step);
        stepHeight(player, step, tallestRookieCm);
        stepWeight(player, step);
        EXPECT_EQ(player.Vitals, to);
    }
}

TEST(Edits, APasteIsScaledUpFromFewMinutes) {
    PlayerRecord player;
    pasteStatLine(player, "x,40,5,10,x,1,4,35,x,3,80,1.5,6,x,4.5,2,0.9,0.3,more");
    // Twos are all shots less the threes: 10 - 4 = 6 tried and 5 - 1 = 4 made give 0.667. At 40
    // minutes the counts are kept and only the minutes become 30.
    EXPECT_EQ(player.Statline,
              (StatLine{1, 30, 2, 3, 0.8, 6, 0.667, 4, 0.35, 1.5, 6, 4.5, 0.9, 0.3}));
    pasteStatLine(player, "x,22,5,10,x,1,4,35,x,3,80,1.5,6,x,4.5,2,0.9,0.3");
    // 6 * 30 / 22 = 8.18 comes out as 8 and 0.3 * 30 / 22 = 0.41 as 0.4; accuracies are not
    // scaled.
    EXPECT_DOUBLE_EQ(player.Statline.TwoPointAttempts, 8);
    EXPECT_DOUBLE_EQ(player.Statline.Blocks, 0.4);
    EXPECT_DOUBLE_EQ(player.Statline.ThreePointPct, 0.35);
}

TEST(Edits, ABadPasteChangesNothing) {
    // The last three fail in the arithmetic: 30 / 1e-320 overflows a double, 4 shots that are all
    // threes leave no twos to divide by, and 1 basket of which 2 are threes leaves -1.
    for (const char* text :
         {"", "0,22,5,10,0,1,4,35,0,3,80,1,6,0,4,2,1", "0,22,5,10,0,1,4,35,0,3,80,1,6,0,4,2,1,x",
          "0,22,5,10,0,1,4,35,0,3,80,1,6,0,4,2,1,-1", "0,0,5,10,0,1,4,35,0,3,80,1,6,0,4,2,1,1",
          "0,1e-320,5,10,0,1,4,35,0,3,80,1,6,0,4,2,1,0", "0,22,1,4,0,1,4,35,0,3,80,1,6,0,4,2,1,1",
          "0,22,1,10,0,2,4,35,0,3,80,1,6,0,4,2,1,1"}) {
        PlayerRecord player;
        pasteStatLine(player, text);
        EXPECT_EQ(player.Statline, StatLine{}) << text;
    }
}

} // namespace
} // namespace zelvor
