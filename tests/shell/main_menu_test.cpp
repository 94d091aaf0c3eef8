/*
 * Drives the main menu by taps and checks the difficulty box, the season length and the alerts
 * about the store file. The store tests open further Drivers on a folder, and how long each Driver
 * lives decides whether the file is held or free for the next.
 */
#include "driver/screen_test.h"

#include <fstream>

namespace zelvor {
namespace {

using MainMenuTest = ScreenTest;

TEST_F(MainMenuTest, DifficultyCyclesAndAConfirmPresetsItAgain) {
    const auto box = [&] {
        const std::string path = "MainMenuImg.DifficultyLvlMovie.";
        return game.text(path + "Difficulty") + " " + game.text(path + "CapDifficulty") + " " +
               game.text(path + "FundsDifficulty");
    };
    game.tap("MainMenuImg.Btn2");
    game.tap("MainMenuImg.MMInfo.Btn0");
    // The confirm presets 90 and 127 for Rookie, whereas cycling round to Rookie again gives 92.8
    // and 9999.
    EXPECT_EQ(box(), "Rookie 90 127百万");
    for (const char* expected :
         {"Pro 70.1 62百万", "All-Star 65.5 44百万", "Rookie 92.8 9999百万"}) {
        game.tap("MainMenuImg.DifficultyLvlMovie");
        EXPECT_EQ(box(), expected);
    }
    // Moves the length away from 30, so that the second confirm has something to set back.
    game.tap("MainMenuImg.GameSelection.Long");
    EXPECT_EQ(league().vars.GamesPerTeam, 80);

    game.tap("MainMenuImg.Btn3");
    EXPECT_FALSE(game.shows("MainMenuImg.Slot1"));
    game.tap("MainMenuImg.MMInfo.Btn0");
    EXPECT_EQ(league().vars.GamesPerTeam, 30);
    EXPECT_TRUE(game.node("MainMenuImg.GameSelection.Short").glowing());
    EXPECT_FALSE(game.node("MainMenuImg.GameSelection.Long").glowing());
    game.tap("MainMenuImg.DifficultyLvlMovie");
    EXPECT_EQ(box(), "Pro 70.1 25百万");
}

TEST_F(MainMenuTest, ASecondGameOnTheStoreIsToldAtOnceThatAnotherHoldsIt) {
    // The fixture's own game is still running on this folder.
    Driver second(folder.path(), 2);
    EXPECT_EQ(second.text("AlertPage.Title"), "存档文件有问题");
    EXPECT_EQ(second.text("AlertPage.Alert"),
              "存档文件正被另一个运行中的游戏或程序使用，本次无法读取或保存。请关闭它之后重新启动游"
              "戏。");
    EXPECT_FALSE(game.shows("AlertPage"));
}

TEST_F(MainMenuTest, EveryStartTellsOfARepairUntilThePlayerHasReadOfIt) {
    // A folder apart from the fixture's, whose game stays open throughout. The first Driver
    // creates the store here and is gone before the file is overwritten.
    const TemporaryFolder own;
    { const Driver first(own.path(), 1); }
    std::ofstream(own.path() / Store::fileName) << "no store";
    // The first start leaves the alert unread, so the second must show it again. Done on the
    // second start is what keeps the third quiet.
    for (const bool read : {false, true}) {
        Driver repaired(own.path(), 1);
        EXPECT_EQ(repaired.text("AlertPage.Title"), "存档文件有问题");
        EXPECT_EQ(repaired.text("AlertPage.Alert"),
                  "存档文件已损坏。能读出的存档都已保留，原文件另存在存档文件夹中，没有删除。");
        if (read)
            repaired.tap("AlertPage.Done");
    }
    Driver later(own.path(), 1);
    EXPECT_FALSE(later.shows("AlertPage"));
}

} // namespace
} // namespace zelvor
