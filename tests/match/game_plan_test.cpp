/*
 * Checks the steps behind the game plan's controls, where minutes stop at their limits and
 * settings go round in a circle, and the minutes and letter grade shown for a box score. The
 * grading tests need no league, only a line of figures.
 */
#include "match/game_plan.h"
#include "match/grade.h"
#include "support/sample_league.h"

#include <gmock/gmock.h>

namespace zelvor {
namespace {

TEST(GamePlan, MinutesStayWithinThePlayersGameAndTheTeams) {
    League league = sampleLeague();
    const PlayerId first = league.userRoster()[0], second = league.userRoster()[1];
    // Minutes already planned would use up part of the team's 240, so they are cleared first.
    for (PlayerId id : league.userRoster())
        league.player(id).PlannedMinutes = 0;
    takePlannedMinute(league, first);
    EXPECT_EQ(plannedMinutesTotal(league), 0);

    // Fifty presses a player overshoot his limit of 48. Filled in roster order, the first five
    // take 5 * 48 = 240, which leaves nothing for the sixth.
    for (PlayerId id : league.userRoster())
        for (int press = 0; press < 50; ++press)
            addPlannedMinute(league, id);
    EXPECT_EQ(league.player(second).PlannedMinutes, 48);
    EXPECT_EQ(league.player(league.userRoster()[5]).PlannedMinutes, 0);
    EXPECT_EQ(plannedMinutesTotal(league), 240);
}

TEST(GamePlan, IntensitiesAndSlidersGoRound) {
    // Each result is fed back in, so the list shows one full round, ending on the 0 it began from.
    const auto fiveSteps = [](auto next) {
        std::vector<int> seen{next(0)};
        while (seen.size() < 5)
            seen.push_back(next(seen.back()));
        return seen;
    };
    EXPECT_THAT(fiveSteps(nextIntensity), testing::ElementsAre(2, 5, -5, -2, 0));
    EXPECT_THAT(fiveSteps(nextSliderValue), testing::ElementsAre(3, 5, -5, -3, 0));
    // A value that is not one of the stops still leads back to one: from 4 the intensity drops to
    // 2, while the slider rises to 5.
    EXPECT_EQ(nextIntensity(4), 2);
    EXPECT_EQ(nextSliderValue(4), 5);
}

TEST(Grade, ABegunMinuteCounts) {
    for (auto [seconds, minutes] : {std::pair{0., 0}, {0.3, 1}, {60, 1}, {61, 2}, {120, 2}})
        EXPECT_EQ(minutesShown({.Seconds = seconds}), minutes) << seconds;
}

TEST(Grade, WeighsTheWholeLine) {
    EXPECT_EQ(PlayGrade({.Seconds = 1800,
                         .FieldGoalAttempts = 15,
                         .FieldGoalsMade = 8,
                         .FreeThrowAttempts = 4,
                         .FreeThrowsMade = 4,
                         .OffensiveRebounds = 1,
                         .DefensiveRebounds = 5,
                         .Steals = 1,
                         .Assists = 3,
                         .Turnovers = 2}),
              "C+");
    // Idle time counts against a player once it reaches a minute: the empty line is a C at 45
    // seconds and a C- at 60.
    EXPECT_EQ(PlayGrade({.Seconds = 45}), "C");
    EXPECT_EQ(PlayGrade({.Seconds = 60}), "C-");
    EXPECT_EQ(PlayGrade({.DefensiveRebounds = 25}), "A");
    EXPECT_EQ(PlayGrade({.Turnovers = 5}), "F");
}

} // namespace
} // namespace zelvor
