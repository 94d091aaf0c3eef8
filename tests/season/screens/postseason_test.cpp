/*
 * Plays a career by touch from the last game of the regular season, through the awards and
 * playoffs, into the off-season. nearSeasonsEnd builds the league and opens the hub, and playUntil
 * then taps whatever leads forward until a named screen shows. The parameters vary the user's
 * team, the playoff button and the expected result, and a restart near the end checks what was
 * saved.
 */
#include "driver/screen_test.h"
#include "league/check.h"
#include "league/moves.h"
#include "league/ratings.h"
#include "league/schedule.h"
#include "shell/routes.h"
#include "support/sample_season.h"

namespace zelvor {
namespace {

struct Postseason {
    TeamId user;
    const char *runButton, *result;
};

class PostseasonTest : public ScreenTest, public testing::WithParamInterface<Postseason> {
protected:
    /// One game is left, and only the user's players can shoot.
    void nearSeasonsEnd(TeamId user) {
        startCareer(game);
        league() = sampleLeague({.userTeam = user});
        // The sample league has just replaced the one startCareer made, so the slot is set again
        // for the save that the restart reads back.
        league().vars.SaveSlotNumber = 1;
        while (league().rosterSize(user) < 12)
            movePlayer(league(), league().FreeAgents.back(), user);
        for (PlayerRecord& player : league().players)
            for (Rating rating : {Rating::InsideAccuracy, Rating::OutsideAccuracy})
                RatingsToStatLine(player, rating, player.TeamId == user ? 100 : 1);
        SetAllPlayersFormStats(league());
        finishRegularSeason(league());
        league().vars.AllStarPending = false;
        league().vars.NextGameIndex = regularSeasonLength(league()) - 1;
        MainGame(app());
    }

    /// Takes the way forward on every screen until `goal` shows.
    void playUntil(std::string_view goal) {
        // Order matters: the first path that shows is tapped, so the hub's button is used only
        // when none of the others shows.
        const std::string ways[] = {"InGameStats.NextGame", "InGameStats.NextGameBtnToday",
                                    GetParam().runButton, "MainTeamMenu.Btn7"};
        for (int taps = 0; !game.shows(goal); ++taps) {
            const auto way =
                std::ranges::find_if(ways, [&](auto& path) { return game.shows(path); });
            // A failed ASSERT leaves only this helper, so callers wrap it in
            // ASSERT_NO_FATAL_FAILURE to stop the test as well. The cap of 1000 taps ends a run
            // that circles between screens.
            ASSERT_TRUE(way != std::end(ways) && taps < 1000) << "stuck before " << goal;
            game.tap(*way);
            game.settle();
        }
    }
};

TEST_P(PostseasonTest, RunsByTouchFromTheLastGameIntoTheOffSeason) {
    nearSeasonsEnd(GetParam().user);
    ASSERT_NO_FATAL_FAILURE(playUntil("EOYAwardsMC"));
    game.tap("EOYAwardsMC.NextBtn");
    ASSERT_NO_FATAL_FAILURE(playUntil("NBAChampionsDisply"));
    EXPECT_THAT(game.text("NBAChampionsDisply.Result"), testing::StartsWith(GetParam().result));
    EXPECT_NE(game.text("NBAChampionsDisply.player0"), "--");

    game.restart();
    continueCareer(game);
    game.tap("ProgressionMC.Advance");
    game.tap("ProgressionMCCoach.Advance");
    EXPECT_TRUE(game.shows("OffSeasonTasks.Next"));
    // One row, not two: continuing the career did not close the same season again.
    EXPECT_EQ(league().userTeam().SeasonHistory.size(), 1U);
    EXPECT_EQ(checkLeague(league()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Careers, PostseasonTest,
    testing::Values(Postseason{0, "PlayoffTreeMC.Simulate", "夺得冠军"},
                    Postseason{29, "PlayoffTreeMC.SimRound", "没有进入季后赛"},
                    Postseason{newFranchiseId, "PlayoffTreeMC.Watch", "没有进入季后赛"}),
    [](const auto& career) { return "Team" + std::to_string(career.param.user); });

} // namespace
} // namespace zelvor
