/*
 * Drives the league editor through taps and typed text, then compares what the screen says with
 * the default league tables behind it. The first fixture opens the editor before each test and the
 * second derives from it, going on to the import page with a local server that supplies rosters
 * and logos. Tests write to the live tables through references when they need an unusual league,
 * and copy the whole league by value when they need a "before" to compare with. Many end by
 * leaving with Done and restarting, so that the stored league is checked as well as the one in
 * memory.
 */
#include "driver/screen_test.h"
#include "editor/rebuild.h"
#include "editor/scoring.h"
#include "editor/screens/editor.h"
#include "league/check.h"
#include "league/person_text.h"
#include "league/store_keys.h"
#include "match/engine.h"
#include "support/loopback_server.h"
#include "support/roster_lines.h"

#include <QBuffer>
#include <QImage>

#include <map>
#include <ranges>
#include <tuple>

namespace zelvor {
namespace {

class Editing : public ScreenTest {
protected:
    Editing() { openEditor(); }

    DefaultLeague& defaults() { return app().defaults; }

    // Works from the main menu only, so a test that has been in a career or left the editor must
    // get back there first, by a restart, Done or the MainMenu button.
    void openEditor() {
        game.tap("MainMenuImg.Btn5");
        game.tap("MainMenuImg.MMInfo.Btn0");
    }
    void press(const std::string& button) { game.tap("PlayerBioCustom." + button); }
    std::string shown(const std::string& field) { return game.text("PlayerBioCustom." + field); }
    std::string title() { return game.text("EditTeams.CustCityName"); }

    /// Saves, quits and starts again.
    void finishAndRestart() {
        game.tap("EditTeams.Done");
        // Taken by value after Done, because defaults() is a reference to the live tables; the
        // comparison after the restart is then with what was loaded again.
        const DefaultLeague saved = defaults();
        game.restart();
        EXPECT_TRUE(defaults() == saved);
    }

    /// Whether the editor refused an edit by the rule and said why; the box is put away.
    bool refused() {
        // Read before the box is closed, since its text is gone afterwards. A box with another
        // title or reason gives false but is still put away, so the next tap reaches the editor.
        const bool told =
            game.shows("AlertPage") && game.text("AlertPage.Title") == "改动未生效" &&
            game.text("AlertPage.Alert").find("加时赛可能永远分不出胜负") != std::string::npos;
        if (game.shows("AlertPage"))
            game.tap("AlertPage.Done");
        return told;
    }

    /// Makes a player of the first club the one who shoots there, so that he carries its five
    /// alone.
    PlayerRecord& loneScorer() {
        // Index 1 of the first club is the man whom RosterPlayerDisp[1] opens on the first page.
        // The reference points into the live tables, so a test can go on changing him through it.
        PlayerRecord& player = defaults().player(defaults().roster(0)[1]);
        // The loop clears him too, so his own line must be set after it. With every other line
        // empty, whether this club can score depends on his few numbers alone.
        for (PlayerId other : defaults().roster(0))
            defaults().player(other).Statline = {};
        player.Statline = {.TwoPointAttempts = 10, .TwoPointPct = 0.45, .DefensiveRebounds = 5};
        return player;
    }

    // Plays until a game cannot be set up. The loop would also end on a failure halfway, so the
    // index is checked against the length of the schedule to prove that the season was finished.
    void playSeason() {
        Match match;
        while (playNextGame(league(), app().random, match) == SetUpResult::Ready) {
        }
        EXPECT_EQ(league().vars.NextGameIndex, std::ssize(league().Schedule));
        EXPECT_THAT(checkLeague(league()), testing::IsEmpty());
    }
};

TEST_F(Editing, PagesGoRoundAndEveryWayOutKeepsATypedClubName) {
    game.tap("EditTeams.Prev");
    EXPECT_EQ(title(), "自由球员");
    EXPECT_EQ(game.count("RosterPlayerDisp"), std::ssize(defaults().FreeAgents));
    game.tap("EditTeams.Next");

    TeamId team = 0;
    // Each way out doubles as the club name typed before it, so the three names differ and a
    // failure shows which exit lost the text. The team number goes up once a round, in the last
    // check, in step with the tap on Next.
    for (const std::string way : {"EditTeams.Draft", "EditTeams.Import", "RosterPlayerDisp[0]"}) {
        EXPECT_EQ(title(), defaults().team(team).CityName);
        game.type("EditTeams.CustTeamName", way);
        game.tap(way);
        if (game.shows("PlayerBioCustom"))
            press("Close");
        game.tap("EditTeams.Next");
        EXPECT_EQ(defaults().team(team++).ClubName, way);
    }
}

TEST_F(Editing, EachPairOfButtonsDrivesItsOwnBar) {
    game.tap("RosterPlayerDisp[1]");
    // The buttons are numbered, not named after their bars, so the order of this list is the
    // mapping: InsideAttempts is 2, InsideAccuracy is 4 and Flashiness, the last, is 18. A bar
    // inserted or moved here shifts the number of those after it.
    for (int number = 2;
         const std::string bar :
         {"InsideAttempts", "LongRangeAttempts", "InsideAccuracy", "OutsideAccuracy",
          "OffRebounding", "DefRebounding", "Passing", "Potential", "Steals", "Blocks", "Stamina",
          "Defence", "FastBreak", "BallSecurity", "FreeThrows", "DrawFouls", "Flashiness"}) {
        const int before = std::stoi(shown(bar + "Disp"));
        press(fmt::format("Minus{}", number));
        EXPECT_EQ(std::stoi(shown(bar + "Disp")), before - 1) << bar;
        press(fmt::format("Plus{}", number++));
        EXPECT_EQ(std::stoi(shown(bar + "Disp")), before) << bar;
    }
    // Worked through: 5 of 10 shots with 1 of 4 threes leaves 4 of 6 twos, or 0.667. The threes
    // count by the pasted 35%, not by the one made, so points are 4 x 2 + 4 x 0.35 x 3 + 3 x 0.80
    // = 14.6. Rebounds are 1 + 6.
    game.type("PlayerBioCustom.VarInputs.VarInputs", "0,40,5,10,0,1,4,35,0,3,80,1,6,0,4,2,1,0.5");
    press("VarInputs.VarInputsSubmit");
    EXPECT_EQ(shown("AvgStats2"), "得分:14.6   篮板:7.0   助攻:4.0   抢断:1.0   盖帽:0.5");
    EXPECT_EQ(shown("AvgStats"), "2分%:0.667   3分%:0.350   失误:2.0   罚球:3.0");
    EXPECT_EQ(shown("VarInputs.VarInputs"), "");
}

TEST_F(Editing, ThePasteNamesItsEighteenFieldsInOrder) {
    game.tap("RosterPlayerDisp[1]");
    press("VarInputs.VarInputsHelp");
    const std::string help = game.text("AlertPage.Alert");
    const std::string_view colon = "：", comma = "、";
    std::vector<std::string> named;
    // Cuts the list between the first colon and the first full stop. These marks take several
    // bytes in UTF-8, hence the steps by size(). The last name has no comma before the stop, so
    // the search is clamped to the end, and the step past it ends the loop.
    for (std::size_t from = help.find(colon) + colon.size(), end = help.find("。"); from < end;) {
        const std::size_t next = std::min(help.find(comma, from), end);
        named.push_back(help.substr(from, next - from));
        from = next + comma.size();
    }
    EXPECT_EQ(named.size(), 18u) << help;
    // The count is checked on the full list first; after that just the first seven names are
    // compared, and the closing ellipsis comes from the format string.
    named.resize(7);
    EXPECT_EQ(fmt::format("{},…", fmt::join(named, ",")),
              "场次,分钟,命中,出手,命中%,三分命中,三分出手,…");
}

TEST_F(Editing, ANameTypedStaysWithHimWhenTheEditorStepsStraightToTheNextOrPreviousOne) {
    const struct {
        bool draft;
        int row;
        std::string way, first, last;
    } cases[] = {
        {false, 1, "CyclePlayersPlus", "Abel", "Moss"},
        {false, 2, "CyclePlayersMinus", "Cato", "Reed"},
        {true, 1, "CyclePlayersPlus", "Dirk", "Vale"},
        {true, 0, "CyclePlayersMinus", "Emil", "Fenn"}, // from the first to the last
    };
    // Rookies and players are looked up in different tables, so a selected PID means something
    // only together with the kind of page it came from.
    const auto person = [&](bool draft, int id) -> PlayerRecord& {
        return draft ? defaults().rookie(id) : defaults().player(id);
    };
    std::vector<std::tuple<bool, int, std::string>> typed;
    for (const auto& [draft, row, way, first, last] : cases) {
        SCOPED_TRACE(way + (draft ? " in the draft class" : " on a team page"));
        if (draft)
            game.tap("EditTeams.Draft");
        game.tap(fmt::format("RosterPlayerDisp[{}]", row));
        // Taken from the selection and not worked out from the row, because closing the editor can
        // reorder the page between cases.
        const int id = *app().selection.PID;
        game.type("PlayerBioCustom.FirstName", first);
        game.type("PlayerBioCustom.LastName", last);
        press(way);

        const int next = *app().selection.PID;
        // If the editor had stayed on the same man, the checks below would compare him with
        // himself, so the test stops here.
        ASSERT_NE(next, id);
        EXPECT_EQ(fullName(person(draft, id)), first + " " + last);
        EXPECT_EQ(shown("FirstName"), person(draft, next).FirstName);
        EXPECT_EQ(shown("LastName"), person(draft, next).LastName);
        // Guards against the typed name being written to the man stepped to instead of the one
        // stepped from.
        EXPECT_NE(person(draft, next).LastName, last);
        press("Close");
        typed.emplace_back(draft, id, first + " " + last);
    }
    finishAndRestart();
    for (const auto& [draft, id, name] : typed)
        EXPECT_EQ(fullName(person(draft, id)), name);
}

TEST_F(Editing, PlayersChangeTeamsUntilNineAreLeft) {
    game.tap("RosterPlayerDisp[2]");
    // The club minus button takes a man of the first club to the free agents, and stepping to
    // another player is what carries the move out. He then stands last among the free agents,
    // while the editor shows the last man still on the roster.
    while (defaults().rosterSize(0) > 9) {
        const PlayerId leaving = *app().selection.PID;
        press("ChangeTeamMinus");
        EXPECT_EQ(shown("Team"), "自由球员");
        press("CyclePlayersMinus");
        // Has to be an ASSERT: were the move not made, the roster would never shrink and the loop
        // would not end.
        ASSERT_EQ(defaults().FreeAgents.back(), leaving);
        EXPECT_EQ(app().selection.PID, defaults().roster(0).back());
    }
    press("ChangeTeamPlus");
    // A tap beside the editor leaves it, which tries to make the tenth man's worth of moves; with
    // nine left it is turned down and the roster keeps its size.
    game.tapAt({3, 300});
    EXPECT_EQ(game.text("AlertPage.Title"), "Too few players");
    EXPECT_EQ(game.count("RosterPlayerDisp"), 9);
    EXPECT_THAT(checkLeague(defaults()), testing::IsEmpty());
}

TEST_F(Editing, TheDraftClassIsEditedInARoundWithoutTeams) {
    game.tap("EditTeams.Draft");
    game.tap("RosterPlayerDisp[0]");
    game.type("PlayerBioCustom.LastName", "Moss");
    // A rookie has no club to change, so this press must leave the Team text as it was, while the
    // position button next to it still works.
    press("ChangeTeamPlus");
    press("PositionPlus");
    EXPECT_EQ(shown("Team"), "2016 新秀");
    EXPECT_EQ(shown("VarInputs.VarInputs"), "USA, Kentucky, Ashgrove");
    press("CyclePlayersMinus");
    EXPECT_EQ(shown("LastName"), defaults().Rookies.back().LastName);
    press("Close");
    EXPECT_EQ(title(), "2016");
    EXPECT_THAT(game.text("RosterPlayerDisp[0].Name"), testing::EndsWith(" Moss"));
    EXPECT_EQ(game.text("RosterPlayerDisp[0].Position"), "PG");
}

TEST_F(Editing, AnEditAfterWhichSomeClubCouldHardlyScoreIsNotMadeAndSaysWhy) {
    // He is put a step of accuracy inside the rule.
    PlayerRecord& player = loneScorer();
    ASSERT_TRUE(everyClubCanScore(defaults()));
    double inside = 0.45, outside = 0;
    // Bisects for the edge of the rule: at `inside` every club can score, at `outside` one cannot.
    // The trial value is written to the live player because the check reads the tables. Thirty
    // halvings shrink the gap from 0.45 to under a billionth, far below a step of the bar. Half a
    // step above the edge, one press of minus must then cross it.
    for (int halving = 0; halving < 30; ++halving) {
        player.Statline.TwoPointPct = (inside + outside) / 2;
        (everyClubCanScore(defaults()) ? inside : outside) = player.Statline.TwoPointPct;
    }
    player.Statline.TwoPointPct = inside + 0.5 / 146; // A step of the accuracy bar is 1 / 146.
    game.tap("RosterPlayerDisp[1]");
    // Copied after the tap, since opening a player values him anew and an earlier copy could
    // differ for that reason alone.
    const PlayerRecord within = player;

    game.type("PlayerBioCustom.VarInputs.VarInputs", "0,40,4,10,0,0,0,0,0,0,0,1,6,0,4,2,40,0.5");
    press("VarInputs.VarInputsSubmit");
    EXPECT_TRUE(refused()) << "forty steals a game";
    EXPECT_TRUE(player == within);
    press("Minus4");
    EXPECT_TRUE(refused()) << "a poorer shot";
    EXPECT_TRUE(player == within);
    // The bar has to fall back along with the record, or the screen would show a value that was
    // not kept.
    EXPECT_EQ(shown("InsideAccuracyDisp"),
              fmt::format("{:.0f}", within.Statline.TwoPointPct * 146));

    // A league that is outside the rule already, his club's only shot well below the edge, takes
    // any edit that leaves it no further outside.
    player.Statline.TwoPointPct = outside - 10.0 / 146;
    // From ten steps below the edge one press up still leaves the club about nine steps outside,
    // yet it is accepted as an improvement. The press down would undo that and is refused; the
    // personality button leaves scoring alone and passes.
    press("Plus4");
    EXPECT_FALSE(refused());
    const StatLine better = player.Statline;
    EXPECT_GT(better.TwoPointPct, outside - 10.0 / 146);
    press("Minus4");
    EXPECT_TRUE(refused());
    EXPECT_EQ(player.Statline, better);
    press("PersonalityPlus");
    EXPECT_FALSE(refused());
}

TEST_F(Editing, AMoveThatWouldLeaveAClubUnableToScoreChangesNothingWhicheverWayItIsMade) {
    const PlayerId scorer = loneScorer().PlayerId;
    ASSERT_TRUE(everyClubCanScore(defaults()));
    // Each player shown is valued anew and the close puts the page in order, so the league is
    // taken as it stands after them.
    for (PlayerRecord& player : defaults().players)
        calcPlayerStockDefault(player);
    game.tap("RosterPlayerDisp[0]");
    press("Close");
    const DefaultLeague before = defaults();
    // A reference, so that the row sought in each round and the first and last man below follow
    // the roster as it stands.
    const auto& roster = defaults().roster(0);

    for (const std::string way : {"CyclePlayersPlus", "CyclePlayersMinus", "Close", "beside"})
        for (const std::string team : {"ChangeTeamPlus", "ChangeTeamMinus"}) {
            SCOPED_TRACE(team + " then " + way);
            const auto row = std::ranges::find(roster, scorer) - roster.begin();
            game.tap(fmt::format("RosterPlayerDisp[{}]", row));
            press(team);
            if (way == "beside")
                game.tapAt({3, 300});
            else
                press(way);
            // The editor may show another player by now: the box names the one who stays.
            EXPECT_THAT(
                game.text("AlertPage.Alert"),
                testing::HasSubstr(fullName(defaults().player(scorer)) + " 仍留在原来的球队"));
            // Comes after the check of the name, because refused() closes the box that holds the
            // text.
            EXPECT_TRUE(refused());
            EXPECT_TRUE(defaults() == before);
            if (way.starts_with("Cycle")) {
                // The step goes to the first man with Plus and to the last with Minus, whatever
                // row the scorer was on, just as it does after a move that succeeds.
                EXPECT_EQ(app().selection.PID,
                          way.ends_with("Plus") ? roster.front() : roster.back());
                EXPECT_EQ(shown("Team"), defaults().team(0).CityName);
                press("Close");
            }
            EXPECT_EQ(title(), defaults().team(0).CityName);
        }
    EXPECT_TRUE(defaults() == before);
    EXPECT_THAT(checkLeague(defaults()), testing::IsEmpty());
    game.tap("EditTeams.Done");
    EXPECT_FALSE(game.shows("AlertPage"));
    game.restart();
    EXPECT_TRUE(defaults() == before);
}

TEST_F(Editing, AnEditReachesNewCareersAndNoSavedOne) {
    game.tap("EditTeams.Done");
    startCareer(game, {.slot = 2});
    game.tap("HeaderDisplay.SaveBtn");
    game.restart();
    ASSERT_EQ(app().saves.loadData(2), LoadResult::Loaded);
    // Taken from the loaded slot and not from the running career, so that both sides of the final
    // comparison have come through loadData.
    const League saved = league();
    game.restart();

    openEditor();
    const PlayerId id = defaults().roster(0)[1];
    game.tap("RosterPlayerDisp[1]");
    game.type("PlayerBioCustom.FirstName", "Abel");
    // One step up from the first club is team 1, which the new career's copy of the player must
    // show under the same id.
    press("ChangeTeamPlus");
    press("Close");
    finishAndRestart();

    startCareer(game, {.team = 1});
    EXPECT_EQ(league().player(id).FirstName, "Abel");
    EXPECT_EQ(league().player(id).TeamId, 1);
    playSeason();
    ASSERT_EQ(app().saves.loadData(2), LoadResult::Loaded);
    EXPECT_TRUE(league() == saved);
}

class Importing : public Editing {
protected:
    // The base constructor has already opened the editor by the time this tap is made.
    Importing() { game.tap("EditTeams.Import"); }

    /// As wide as `number` + 1, which tells one logo from another, unless it is given a size.
    std::string logoUrl(int number, QSize size = {}) {
        // The extra pixel keeps logo 0 from having no width, which widthOf() reports for a missing
        // logo. Logo 3, for example, is 4 wide. A default QSize counts as empty and selects this
        // numbered size.
        QImage image(size.isEmpty() ? QSize(number + 1, 10) : size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer file;
        image.save(&file, "bmp");
        return server.serve(fmt::format("/{}.bmp", number), file.data().toStdString());
    }

    static QSize sizeOf(const std::optional<Bytes>& png) {
        return png ? QImage::fromData(png->data(), std::ssize(*png), "png").size() : QSize();
    }
    // No logo gives a default QSize with width -1, and bytes that do not decode give width 0; both
    // come out as 0.
    static int widthOf(const std::optional<Bytes>& png) { return std::max(0, sizeOf(png).width()); }

    // Returns without waiting for the download; import() adds the wait.
    void submit(const std::string& url) {
        game.type("ImportTxt.URLVar", url);
        game.tap("ImportTxt.SubmitBtn");
    }

    void import(const std::string& url) {
        game.tap("EditTeams.Import");
        submit(url);
        // The download runs in the background, so the loop is turned until a status appears with
        // the editor on screen. ASSERT returns from this helper alone, so the caller carries on
        // after a failure.
        ASSERT_TRUE(runUntil([&] { return !status().empty() && game.shows("EditTeams"); }));
    }

    std::string status() { return game.text("ImportTxt.ImportRecords"); }

    LoopbackServer server;
};

TEST_F(Importing, ALeagueWithLogosSurvivesARestartAndPlaysASeason) {
    game.tap("EditTeams.Done");
    startCareer(game, {.slot = 2});
    const League earlierCareer = league();
    game.tap("HeaderDisplay.MainMenu");
    openEditor();

    // A logo is kept up to 288 pixels a side, and one just larger is scaled down to them.
    std::vector<std::string> lines{"NewFranchiseLogo,,,,,," + logoUrl(30, {290, 145}),
                                   playerLine()};
    // Both large pictures are twice as wide as high: 290 by 145 must shrink to 288 by 144, while
    // team 0 sits exactly on the limit and must keep its size.
    for (TeamId team = 0; team < defaultTeamCount; ++team)
        lines.push_back(teamLine("Gales", logoUrl(team, team == 0 ? QSize(288, 144) : QSize())));
    import(server.serve("/roster", rosterText(lines)));
    EXPECT_EQ(status(), "成功导入... 31 条记录");
    EXPECT_EQ(game.text("ImageImportMC.Display"), "导入完成");
    EXPECT_EQ(game.text("ImageImportMC.ImageImportBar"), "383");
    EXPECT_FALSE(game.shows("ImportTxt.SubmitBtn"));
    finishAndRestart();

    EXPECT_EQ(sizeOf(defaults().NewFranchiseLogo), QSize(288, 144));
    EXPECT_EQ(sizeOf(defaults().team(0).LogoImage), QSize(288, 144));
    startCareer(game, {.team = 3});
    // Team 3 was given logo 3, which is 3 + 1 pixels wide, so a mix-up between teams would show
    // here.
    EXPECT_EQ(widthOf(league().userTeam().LogoImage), 4);
    EXPECT_EQ(fullName(league().player(0)), "Abel Moss");
    playSeason();

    game.restart();
    continueCareer(game, 2);
    EXPECT_TRUE(league() == earlierCareer);
}

TEST_F(Importing, TheLogosEndAtTheFirstThatIsMissingOrFails) {
    // Shortened so that the stalled address gives up soon.
    app().editor->logoLimits.timeOut = 1500ms;
    for (const std::string& third :
         {std::string(), server.url("/absent"), server.serve("/text", "no picture"),
          server.stall("/stall"), std::string("file:///etc/hostname")}) {
        import(server.serve("/roster", rosterText({teamLine("a", logoUrl(0)),
                                                   teamLine("b", logoUrl(1)), teamLine("c", third),
                                                   teamLine("d", logoUrl(3)), playerLine()})));
        EXPECT_EQ(status(), "成功导入... 4记录");
        // Logos 0 and 1 are in before the third stops the run. The fourth address is good, but its
        // team must stay without a logo, which shows that the run ends there and does not skip
        // ahead. The records themselves still count as imported.
        EXPECT_EQ(game.text("ImageImportMC.Display"), "导入图片 2 of 31") << third;
        EXPECT_EQ(widthOf(defaults().team(1).LogoImage), 2);
        EXPECT_EQ(widthOf(defaults().team(3).LogoImage), 0);
    }
}

TEST_F(Importing, ARefusalLeavesTheTablesAndOffersAFreshPageThatSaysWhy) {
    const DefaultLeague before = defaults();
    const std::string firstAddress = game.text("ImportTxt.URLVar");
    app().editor->rosterLimits.timeOut = 500ms;
    // The roster in front is valid and the rest is 1,048,576 line ends, so size is the one ground
    // for refusal. In the same way the 500 reply below carries a good roster.
    const std::string tooLarge = rosterText({teamLine("a")}) + std::string(1 << 20, '\n');
    const std::pair<std::string, std::string> cases[] = {
        {server.serve("/error", rosterText({teamLine("a")}), 500),
         "名单地址错误：无法从这个地址下载"},
        {server.url("/absent"), "名单地址错误：无法从这个地址下载"},
        {server.stall("/stall"), "名单地址错误：下载超时"},
        {server.serve("/large", tooLarge), "名单地址错误：文件大于 1 MB"},
        {server.serve("/bad", rosterText({teamLine("a"), playerLine("30")})),
         "数据不完整：第 2 行（Abel Moss）球队编号 30 不是 -1 到 29 的整数"},
        {server.serve("/few", rosterText(std::vector(9, playerLine("1")))),
         fmt::format("数据不完整：{}（文件未改动）只剩 {} 名球员，每队至少要有 8 名",
                     defaults().team(0).ClubName, defaults().rosterSize(0) - 9)}};
    for (const auto& [url, refusal] : cases) {
        import(url);
        EXPECT_EQ(status(), refusal);
        // The address just submitted is gone and the field holds its initial one again, with the
        // button back for another try.
        EXPECT_EQ(game.text("ImportTxt.URLVar"), firstAddress);
        EXPECT_TRUE(game.shows("ImportTxt.SubmitBtn"));
        EXPECT_TRUE(defaults() == before);
    }
}

TEST_F(Importing, AFileThatIsNotUtf8IsRefusedAndTheStoreKeepsItsBytes) {
    const auto stored = [&] {
        std::map<std::string, std::optional<Bytes>> entries;
        // The live tables supply just the keys; the values are read from the store, so what is
        // compared is the bytes kept there.
        for (const auto& [key, value] : stored::encode(defaults()))
            entries[key] = app().Quarnet.read(key);
        return entries;
    };
    // Leaving once before the snapshot lets the store settle, so that the later Done is compared
    // with the result of an earlier one.
    game.tap("EditTeams.Done");
    const auto before = stored();
    openEditor();
    const std::string gbkClub = "\xBB\xF0\xC4\xF1"; // 火鸟, as an older Chinese system saves it
    import(server.serve("/gbk", rosterText({teamLine(gbkClub), playerLine()})));
    EXPECT_EQ(status(), "数据不完整：第 1 行有不是 UTF-8 的字节，文件应以 UTF-8 保存");
    game.tap("EditTeams.Done");
    EXPECT_EQ(stored(), before);
}

TEST_F(Importing, LeavingThePageCancelsTheDownload) {
    const DefaultLeague before = defaults();
    // Uses submit() because import() would wait for the download to finish, and the page must be
    // left while it is still under way.
    submit(server.serve("/roster", rosterText({teamLine("a")})));
    game.tap("EditTeams.Next");
    // Success here is running out of time: for half a second the loop gives a late reply its
    // chance to change the tables.
    EXPECT_FALSE(runUntil([&] { return defaults() != before; }, 500ms));
}

} // namespace
} // namespace zelvor
