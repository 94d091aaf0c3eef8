#include "driver/screen_test.h"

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
    EXPECT_EQ(box(), "Rookie 90 127百万");
    for (const char* expected :
         {"Pro 70.1 62百万", "All-Star 65.5 44百万", "Rookie 92.8 9999百万"}) {
        game.tap("MainMenuImg.DifficultyLvlMovie");
        EXPECT_EQ(box(), expected);
    }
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

} // namespace
} // namespace zelvor
