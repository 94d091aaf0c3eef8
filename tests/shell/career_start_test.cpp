/*
 * Covers starting a career, with an existing team or a new franchise, and what then happens to its
 * save: stored, continued, damaged or refused. The tests drive the menus by touch, restart the
 * game to read the store back, and compare whole leagues rather than single fields. FullDisk,
 * OrdinaryAccount and a second Driver make saving fail, each for as long as the object lives, so
 * their scopes decide which steps are affected. The alert texts are compared in full, because each
 * must tell the player exactly what was kept and what was lost.
 */
#include "data/cities.h"
#include "driver/screen_test.h"
#include "support/file_contents.h"
#include "support/full_disk.h"
#include "support/ordinary_account.h"

#include <algorithm>
#include <optional>

namespace zelvor {
namespace {

struct CareerStart : ScreenTest {
    void openChooser(const char* choice) {
        game.tap(choice);
        game.tap("MainMenuImg.MMInfo.Btn0");
        game.tap("MainMenuImg.Slot1");
    }
};

TEST_F(CareerStart, ACareerIsSavedAtItsLaunchAndContinuedAfterARestart) {
    startCareer(game, {.team = 17, .gamesPerTeam = 60, .slot = 2});
    const std::string team = game.text("HeaderDisplay.Team");
    EXPECT_EQ(team, teamName(league().team(17)));
    // A full copy, since the restart replaces the running league and the comparison at the end
    // needs the earlier state.
    const League before = league();

    game.restart();
    // Slot 1 is empty, so no career opens and the slot page stays up, where slot 2 can be read
    // before it is tapped.
    continueCareer(game, 1);
    EXPECT_EQ(game.text("MainMenuImg.Slot1.Slot"), "空的存档 1");
    EXPECT_EQ(game.text("MainMenuImg.Slot2.Team"), team);
    EXPECT_EQ(game.text("MainMenuImg.Slot2.Record"), "0 - 0");
    game.tap("MainMenuImg.Slot2");
    EXPECT_EQ(game.text("HeaderDisplay.Team"), team);
    EXPECT_TRUE(league() == before);
}

TEST_F(CareerStart, TheSliderJumpsAndAStillFingerTakesTheRowItCameDownOn) {
    openChooser("MainMenuImg.Btn3");
    game.tapAt({40, 267});
    // The jump puts the chosen row at the top of the list, at y 105.
    EXPECT_EQ(game.node("TeamSelection[10]").box().y, 105);
    game.tapAt({40, 540});
    EXPECT_EQ(game.node("TeamSelection[21]").box().y, 105);

    // With row 21 at the top, the finger comes down on row 22. The list moves while it rests
    // there, yet lifting it must take row 22 and not whatever has slid underneath.
    game.touchDown({150, 170});
    game.wait(100ms); // the list snaps down to its end
    game.touchUp({150, 170});
    EXPECT_EQ(league().vars.UserTeamId, 22);
    EXPECT_EQ(game.text("CitySelectionDisplay.Display.TeamNameDisp"), league().team(22).ClubName);
}

TEST_F(CareerStart, AFranchiseIsFoundedInTheChosenCityAndNotYetSaved) {
    const auto& cities = USCities();
    const auto seattle = std::ranges::find(cities, "Seattle", &USCityRecord::CityName);
    // Rows follow the order of the city table, so the distance from its start is the row's index.
    const std::string row = "TeamSelection[" + std::to_string(seattle - cities.begin()) + "]";
    openChooser("MainMenuImg.Btn2");
    game.scrollTo(row);
    game.tap(row);
    EXPECT_NEAR(game.node("CitySelection.Target").box().x, 370, 1);
    EXPECT_NEAR(game.node("CitySelection.Target").box().y, 214, 1);
    game.type("CitySelectionDisplay.Custom.CustomName", "飞龙");
    game.tap("CitySelection.Accept");
    game.wait(50ms);

    EXPECT_EQ(teamName(league().userTeam()), "Seattle 飞龙");
    EXPECT_EQ(league().userTeam().Division, Division::Northwest);
    EXPECT_EQ(app().saves.summary(1).state, SlotState::Empty);
}

TEST_F(CareerStart, ADamagedSlotIsRefusedAndAFactoryResetEmptiesIt) {
    startCareer(game);
    game.tap("HeaderDisplay.MainMenu");
    app().Quarnet.write("players1", {0xFF});
    // The damage has to reach the store before the slot is opened, so a failed flush ends the test
    // here.
    ASSERT_TRUE(app().Quarnet.flush());
    continueCareer(game);
    // Slot number 0 shows that no career was taken over from the damaged slot.
    EXPECT_EQ(league().vars.SaveSlotNumber, 0);
    game.tap("AlertPage.Done");

    game.tap("MainMenuImg.Btn6");
    game.tap("MainMenuImg.MMInfo.Btn0");
    continueCareer(game);
    EXPECT_EQ(game.text("MainMenuImg.Slot1.Slot"), "空的存档 1");
}

TEST_F(CareerStart, AFailedSaveIsToldEvenAcrossAChangeOfScreen) {
    {
        // Lives to the end of this block, so both the save at launch and the one by button fail,
        // and the save after the block finds room again.
        const FullDisk full;
        startCareer(game);
        // Lets the change to the hub finish first. The alert about the launch save must still be
        // there to dismiss.
        game.settle();
        game.tap("AlertPage.Done");
        game.tap("HeaderDisplay.SaveBtn");
        EXPECT_EQ(game.text("HeaderDisplay.SaveBtn.SaveTxt"), "存储");
        game.tap("AlertPage.Done");
    }
    game.tap("HeaderDisplay.SaveBtn");
    EXPECT_EQ(game.text("HeaderDisplay.SaveBtn.SaveTxt"), "存档完毕");
    game.restart();
    continueCareer(game);
    EXPECT_TRUE(game.shows("HeaderDisplay"));
}

TEST_F(CareerStart, ASaveThatNoLoadWouldTakeBackSaysSoAndStoresWhatIsSound) {
    startCareer(game);
    const std::string heldBack = "没有保存：游戏中的这些数据出了差错，存下来就再也读不出来，"
                                 "所以存档里仍是上次保存的样子。上次保存之后";
    const std::string lost = "只在本次运行中有效，退出游戏后就会丢失，再次存档也存不下来。";
    const struct {
        bool defaults, full;
        std::string told;
    } cases[] = {
        {true, false, "默认名单" + heldBack + "对名单的改动" + lost},
        {false, false, "本存档的进度" + heldBack + "新的进度" + lost},
        {true, true,
         "默认名单" + heldBack + "对名单的改动" + lost +
             "其余的进度也没有保存，之前的存档完好。请检查磁盘空间，下次存档时会再试一次。"},
    };
    // The cases build on each other: each ends with a restart, so the next one starts from what
    // the store then holds.
    for (const auto& [defaults, full, told] : cases) {
        SCOPED_TRACE(told);
        // What the store holds now. The half that turns out unsound must come back like this,
        // without the changes made below.
        const League savedCareer = league();
        const DefaultLeague savedDefaults = app().defaults;
        // Sound changes to both since the last save. The hub values the user's own team anew.
        ++league().team((league().vars.UserTeamId + 1) % defaultTeamCount).Wins;
        app().defaults.player(0).LastName += "n";
        // Copied after the sound changes but before the duplicate goes in, so these are the states
        // a successful save should bring back.
        const League career = league();
        const DefaultLeague edited = app().defaults;
        // A player listed twice, which no load takes.
        std::vector<PlayerId>& list = defaults ? app().defaults.FreeAgents : league().FreeAgents;
        list.push_back(list.front());
        {
            // The disk is full only for this one tap, which leaves room for the retry further
            // down.
            std::optional<FullDisk> noRoom;
            if (full)
                noRoom.emplace();
            game.tap("HeaderDisplay.SaveBtn");
        }
        EXPECT_EQ(game.text("HeaderDisplay.SaveBtn.SaveTxt"), "存储");
        EXPECT_EQ(game.text("AlertPage.Title"), "存档失败");
        EXPECT_EQ(game.text("AlertPage.Alert"), told);
        game.tap("AlertPage.Done");
        // Only this case removes the duplicate. In the others it stays in the running game and
        // disappears with the restart, as the alert warned.
        if (full) {
            // The retry it promises, once all is sound and the disk has room, stores everything.
            list.pop_back();
            game.tap("HeaderDisplay.SaveBtn");
            EXPECT_EQ(game.text("HeaderDisplay.SaveBtn.SaveTxt"), "存档完毕");
        }

        // The store holds what was sound.
        game.restart();
        continueCareer(game);
        // With bad defaults the career is still stored, and with a bad career the defaults are.
        // After the full disk, the retry has stored both.
        EXPECT_TRUE(league() == (defaults || full ? career : savedCareer));
        EXPECT_TRUE(app().defaults == (!defaults || full ? edited : savedDefaults));
    }
}

TEST_F(CareerStart, AStoreThatCannotBeWrittenShowsItsCareersAndSaysAtOnceWhyNothingIsSaved) {
    const TemporaryFolder own;
    std::string team;
    {
        // Closed at the end of this block, so the store is complete and no longer in use before
        // its files change owner.
        Driver first(own.path(), 1);
        startCareer(first);
        team = first.text("HeaderDisplay.Team");
    }
    OrdinaryAccount::ownsAllButTheStore(own.path());
    // Taken once before both cases, so a file left behind by either one shows up in the comparison
    // at the end.
    const auto found = filesIn(own.path());
    const struct {
        bool full;
        std::string why, remedy;
    } cases[] = {
        {false, "存档文件或它所在的文件夹没有写入权限", "请检查权限之后重新启动游戏。"},
        {true, "磁盘已满，存档文件旁边放不下保存所需的文件", "请腾出磁盘空间之后重新启动游戏。"},
    };
    for (const auto& [full, why, remedy] : cases) {
        SCOPED_TRACE(why);
        // Both are declared before the driver and so outlive it: the game starts, runs and closes
        // under the same restriction.
        std::optional<OrdinaryAccount> player;
        std::optional<FullDisk> noRoom;
        if (full)
            noRoom.emplace(8 << 10);
        else
            player.emplace();
        Driver readOnly(own.path(), 2);
        // The warning is up before anything is tapped, so the player learns of it before putting
        // time into a career.
        EXPECT_EQ(readOnly.text("AlertPage.Title"), "存档文件有问题");
        EXPECT_EQ(readOnly.text("AlertPage.Alert"),
                  why + "。存档仍可打开和游玩，但本次无法保存任何进度。" + remedy);
        readOnly.tap("AlertPage.Done");

        readOnly.tap("MainMenuImg.Btn4");
        readOnly.tap("MainMenuImg.MMInfo.Btn0");
        EXPECT_EQ(readOnly.text("MainMenuImg.Slot1.Team"), team);
        readOnly.tap("MainMenuImg.Slot1");
        EXPECT_EQ(readOnly.text("HeaderDisplay.Team"), team);
        readOnly.tap("HeaderDisplay.SaveBtn");
        EXPECT_EQ(readOnly.text("HeaderDisplay.SaveBtn.SaveTxt"), "存储");
        EXPECT_EQ(readOnly.text("AlertPage.Title"), "存档失败");
        EXPECT_EQ(readOnly.text("AlertPage.Alert"),
                  "进度没有保存：" + why + "，本次无法保存任何进度。");
        EXPECT_TRUE(filesIn(own.path()) == found) << "written beside the store";
    }
}

TEST_F(CareerStart, AFailedSaveInARunThatCannotSaveSaysWhyAndPromisesNoRetry) {
    startCareer(game);
    const std::string team = game.text("HeaderDisplay.Team");
    // The fixture's own game is still running on this folder, which is what keeps the second one
    // from the store.
    Driver second(folder.path(), 2);
    second.tap("AlertPage.Done");
    // A second game kept off the store has its own career to play, and no save of it can work.
    startCareer(second, {.team = 3});
    second.tap("HeaderDisplay.SaveBtn");
    EXPECT_EQ(second.text("AlertPage.Title"), "存档失败");
    // Unlike the text for a disk that is full for the moment, this one must not promise another
    // try at the next save.
    EXPECT_EQ(second.text("AlertPage.Alert"),
              "进度没有保存：存档文件正被另一个运行中的游戏或程序使用，本次无法保存任何进度。");
}

} // namespace
} // namespace zelvor
