/*
 * Starts a career for each test, writes straight into the league's records, and reads back the
 * texts, faces and positions that the screen shows. A changed record is checked after something
 * has redrawn the screen, be it a tap or a direct call such as ViewCurrentRosters or MainGame.
 * Other tests leave the records alone and drag the roster to see where its rows come to rest.
 */
#include "driver/screen_test.h"
#include "league/moves.h"
#include "shell/hub.h"
#include "shell/routes.h"

namespace zelvor {
namespace {

struct Hub : ScreenTest {
    Hub() { startCareer(game); }

    PlayerRecord& starter() { return league().player(league().userRoster().front()); }
    std::string panel(const std::string& child) {
        return game.text("PlayerBioSideScreen.Presentation1." + child);
    }
};

TEST_F(Hub, TheHeaderRoundsHalvesUpAndHasDashesBeforeTheFirstGame) {
    EXPECT_EQ(game.text("HeaderDisplay.WinLoss"), "--");
    EXPECT_EQ(game.text("HeaderDisplay.Attendance"), "--");
    // Two wins in three games are 0.6667, shown as 0.667. An attendance of 201 over two home games
    // is 100.5, which has to go up to 101.
    league().userTeam().Wins = 2;
    league().userTeam().Losses = 1;
    league().vars.SeasonHomeAttendance = 201;
    league().vars.HomeGamesCounted = 2;
    game.tap("MainTeamMenu.Btn1");
    EXPECT_EQ(game.text("HeaderDisplay.WinLoss"), "0.667");
    EXPECT_EQ(game.text("HeaderDisplay.Attendance"), "101");
    game.tap("MainMenuPersonel.Btn7");
    EXPECT_TRUE(game.shows("MainTeamMenu"));
}

TEST_F(Hub, ARowShowsMoodAndContract) {
    // Lays the rows out anew at each call, so that the change made just before it shows in row 0,
    // the starter's.
    const auto shown = [&](const char* child) {
        ViewCurrentRosters(app());
        return game.text(std::string("RosterPlayerDisp[0].") + child);
    };
    for (const auto& [morale, face] :
         {std::pair{95.0, "95"}, {94.9, "90"}, {75, "70"}, {10, "10"}, {9, "0"}}) {
        starter().Morale = morale;
        EXPECT_EQ(shown("Smiley"), std::string("faces/morale-") + face + ".svg");
    }
    // The injury has to win over the morale of 9 that the loop left behind.
    starter().InjuryGames = 1;
    EXPECT_EQ(shown("Smiley"), "faces/injured.svg");

    starter().ContractYears = 3;
    starter().Salary = 12.5;
    EXPECT_EQ(shown("Contract"), "3 年, 12.50百万");
    starter().ContractYears = 0;
    EXPECT_EQ(shown("Contract"), "合同到期");
    // The contract still has 0 years here, so the option's text must come before the one for an
    // expired contract.
    starter().OptionStatus = OptionStatus::OptingOut;
    EXPECT_EQ(shown("Contract"), "Player Option - Opting Out");
}

TEST_F(Hub, ATapShowsThePlayerInTheSidePanel) {
    PlayerRecord& last = league().player(league().userRoster().back());
    // Over two games, 7 points make 3.5 and 2 + 3 rebounds make 2.5.
    last.Season = {.OffensiveRebounds = 2, .DefensiveRebounds = 3, .Points = 7, .Games = 2};
    // A bar is twice its rating but ends at 200: 40 gives 80, while 130 gives 200 and not 260.
    last.Stamina = 130;
    last.Defence = 40;
    const std::string row =
        "RosterPlayerDisp[" + std::to_string(league().userRoster().size() - 1) + "]";
    game.scrollTo(row);
    game.tap(row);
    EXPECT_EQ(app().selection.PID, last.PlayerId);
    EXPECT_EQ(panel("Stat1") + " " + panel("Stat2") + " " + panel("Stat3"), "-- 3.5 2.5");
    EXPECT_EQ(panel("Bar6") + " " + panel("Bar7"), "200 80");
}

TEST_F(Hub, TheRosterRestsWhereItOpensAndNoRowShowsASliverUnderTheCaptions) {
    const ui::RowList& rows = app().screen.ArrayDisp1;
    const double opened = rows[0].box().y;
    game.drag({300, 300}, 30);
    EXPECT_EQ(rows[0].box().y, opened);

    for (int drag = 0; drag < 3; ++drag)
        game.drag({300, 500}, -400);
    EXPECT_EQ(rows[rows.size() - 1].box().y, 470);
    for (const auto& row : rows) {
        // If any of a row is in sight, the sight must begin at the row's own top, so no row is cut
        // off from above.
        const ui::Rect seen = row->boxOnCanvas() & *row->mask();
        EXPECT_TRUE(seen.empty() || seen.y == row->box().y) << row->box().y;
    }
    for (int drag = 0; drag < 3; ++drag)
        game.drag({300, 130}, 400);
    EXPECT_EQ(rows[0].box().y, opened);
}

TEST_F(Hub, AnEmptyRosterHasNoProfileAndNoGamePlan) {
    while (!league().userRoster().empty())
        movePlayer(league(), league().userRoster().back(), noTeam);
    MainGame(app());
    game.tap("PlayerBioSideScreen.Presentation1.BioBtn");
    EXPECT_EQ(panel("Rating1"), "--");
    EXPECT_EQ(panel("Current"), "127.0百万");
    game.tap("MainTeamMenu.Btn3");
    EXPECT_EQ(game.text("AlertPage.Title"), "必须有更多球员");
}

} // namespace
} // namespace zelvor
