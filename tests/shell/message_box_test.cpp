/*
 * Checks the boxes that lie over a screen: which one a tap reaches, how the news is split into
 * pages, and what lies beneath once the last page closes. Boxes are opened by direct calls or by
 * ending a week of free agency, and closed by tapping Done.
 */
#include "driver/screen_test.h"
#include "shell/message_box.h"
#include "shell/news_box.h"
#include "shell/routes.h"
#include "support/sample_season.h"

namespace zelvor {
namespace {

using MessageBox = ScreenTest;

TEST_F(MessageBox, EachDoneClosesItsOwnBoxAndNoTouchGetsPast) {
    AddAlertPage(app(), "一", "");
    AddAlertPage(app(), "二", "");
    // The boxes cover the menu button, and the driver throws when it cannot tap what it was asked
    // to.
    EXPECT_THROW(game.tap("MainMenuImg.Btn2"), std::runtime_error);
    game.tap("AlertPage[1].Done");
    EXPECT_EQ(game.text("AlertPage.Title"), "一");
    game.tap("AlertPage.Done");
    game.tap("MainMenuImg.Btn2");
    EXPECT_TRUE(game.shows("MainMenuImg.MMInfo"));
}

TEST_F(MessageBox, TheNewsIsReadThirteenLinesAtATimeAndUsedUp) {
    // The 14th item needs a page of its own, but 26 items fill two pages and must not bring up an
    // empty third.
    for (const auto& [items, pages] :
         {std::pair{13, std::vector{13}}, {14, {13, 1}}, {26, {13, 13}}}) {
        for (int item = 0; item < items; ++item)
            addNews(league(), std::to_string(item), 3, 3);
        std::vector<int> shown;
        for (AddAlertList(app()); game.shows("AlertList"); game.tap("AlertList.Done")) {
            // Headlines are the items' numbers from 0, so the second page has to begin with "13".
            EXPECT_EQ(game.text("TextLineMC.Headline"), std::to_string(13 * shown.size()));
            shown.push_back(game.count("TextLineMC"));
        }
        EXPECT_EQ(shown, pages);
        EXPECT_TRUE(league().LeagueNews.empty());
    }
}

TEST_F(MessageBox, ASecondTapWhereTheNewsClosedFindsNothingToPress) {
    startCareer(game);
    sweepUntil(league(), PlayoffStage::EndOfYear);
    MainGame(app());
    // A week of free agency ends on the list of free agents, the last one at the hub.
    for (const auto& [week, under] : {std::pair{SeasonPhase::FreeAgencyWeek2, "FreeAgentsMCnD"},
                                      {SeasonPhase::FreeAgencyLastWeek, "MainTeamMenu"}}) {
        league().vars.SeasonPhase = week;
        FreeAgency(app());
        // There must be news before Next is tapped, or no list would open over the screen that
        // follows.
        addNews(league(), "新闻", 3, 3);
        game.tap("OffSeasonTasks.Next");
        // Taken while the button still exists, and drawn in by 1 so that the corners tried below
        // lie within it.
        const ui::Rect done = game.node("AlertList.Done").boxOnCanvas().inset(1, 1);
        while (game.shows("AlertList"))
            game.tap("AlertList.Done");
        ASSERT_TRUE(game.shows(under));
        for (const ui::Point spot :
             {done.centre(), ui::Point{done.x, done.y}, ui::Point{done.right(), done.y},
              ui::Point{done.x, done.bottom()}, ui::Point{done.right(), done.bottom()}})
            if (const ui::Node* hit = app().screen.stage.targetAt(spot))
                ADD_FAILURE() << hit->name() << " takes a tap at " << spot.x << ", " << spot.y
                              << " beside " << under;
    }
}

} // namespace
} // namespace zelvor
