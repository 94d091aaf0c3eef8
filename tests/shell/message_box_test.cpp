#include "driver/screen_test.h"
#include "shell/message_box.h"
#include "shell/news_box.h"

namespace zelvor {
namespace {

using MessageBox = ScreenTest;

TEST_F(MessageBox, EachDoneClosesItsOwnBoxAndNoTouchGetsPast) {
    AddAlertPage(app(), "一", "");
    AddAlertPage(app(), "二", "");
    EXPECT_THROW(game.tap("MainMenuImg.Btn2"), std::runtime_error);
    game.tap("AlertPage[1].Done");
    EXPECT_EQ(game.text("AlertPage.Title"), "一");
    game.tap("AlertPage.Done");
    game.tap("MainMenuImg.Btn2");
    EXPECT_TRUE(game.shows("MainMenuImg.MMInfo"));
}

TEST_F(MessageBox, TheNewsIsReadThirteenLinesAtATimeAndUsedUp) {
    for (const auto& [items, pages] :
         {std::pair{13, std::vector{13}}, {14, {13, 1}}, {26, {13, 13}}}) {
        for (int item = 0; item < items; ++item)
            addNews(league(), std::to_string(item), 3, 3);
        std::vector<int> shown;
        for (AddAlertList(app()); game.shows("AlertList"); game.tap("AlertList.Done")) {
            EXPECT_EQ(game.text("TextLineMC.Headline"), std::to_string(13 * shown.size()));
            shown.push_back(game.count("TextLineMC"));
        }
        EXPECT_EQ(shown, pages);
        EXPECT_TRUE(league().LeagueNews.empty());
    }
}

} // namespace
} // namespace zelvor
