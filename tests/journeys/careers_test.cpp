/*
 * Plays two seasons by touch, once with an existing team and once with a new franchise, and then
 * checks where the career stands. CareerPlayer itself throws on a dead end or a bad continue.
 */
#include "driver/screen_test.h"
#include "journeys/career_player.h"

namespace zelvor {
namespace {

class Careers : public ScreenTest, public testing::WithParamInterface<TeamId> {};

TEST_P(Careers, RunByTouchYearAfterYearAndSurviveQuitting) {
    constexpr int seasons = 2;
    startCareer(game, {.team = GetParam()});
    CareerPlayer player(game, 1, {.shortRun = 80, .watch = 15, .quit = 10});
    player.playSeasons(seasons);

    ASSERT_EQ(std::ssize(league().userTeam().SeasonHistory), seasons);
    // The career rests in the season after the last one played, before its first game.
    EXPECT_EQ(league().userTeam().SeasonHistory.back().Year, league().vars.SeasonYear - 1);
    EXPECT_EQ(league().userTeam().gamesPlayed(), 0);
    EXPECT_TRUE(league().userStaff(StaffRole::Scout)) << "no team starts with one";
    // These counts prove that the whims led through the rarer paths.
    EXPECT_GT(player.tally().watchedGames, 0);
    EXPECT_GT(player.tally().picks, 0);
    EXPECT_GT(player.tally().continues, 0);
}

INSTANTIATE_TEST_SUITE_P(Journeys, Careers, testing::Values(4, newFranchiseId),
                         [](const auto& team) {
                             return team.param == newFranchiseId ? "NewFranchise" : "ExistingTeam";
                         });

} // namespace
} // namespace zelvor
