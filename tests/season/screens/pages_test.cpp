/*
 * Drives the statistics, facility, history and finance screens by tapping paths and reading the
 * texts they show. The fixture starts a career before each test; the test then writes figures
 * straight into the league and opens a page, which has to show them in its own rounding and
 * format. Most figures are chosen so that a wrong divisor, order or limit would change the visible
 * text. Money set in millions and revenue set in single units both end up as texts in millions. A
 * separate fixture without a started career covers the new franchise.
 */
#include "driver/screen_test.h"
#include "league/moves.h"
#include "league/person_text.h"
#include "support/sample_season.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

using testing::Each;
using testing::ElementsAre;

class Pages : public ScreenTest {
protected:
    Pages() { startCareer(game); }

    void tap(std::initializer_list<std::string_view> paths) {
        for (std::string_view path : paths)
            game.tap(path);
    }

    // Joins symbol and field with a dot and returns the texts in the order asked, so they can be
    // matched against a list.
    std::vector<std::string> read(std::string_view symbol,
                                  std::initializer_list<std::string_view> fields) {
        std::vector<std::string> texts;
        for (std::string_view field : fields)
            texts.push_back(game.text(fmt::format("{}.{}", symbol, field)));
        return texts;
    }

    ui::Color colorOf(std::string_view path) {
        // The cast is to a reference, so a path to a node that is not a text throws instead of
        // giving a wrong colour.
        return dynamic_cast<ui::Text&>(game.node(path)).style().color;
    }

    PlayerRecord& starter() { return league().player(league().userRoster().front()); }
};

TEST_F(Pages, ATeamsTablesKeepTheirKindWhileTheArrowsGoRoundTheLeague) {
    starter().Season = {.Seconds = 3660,
                        .FieldGoalAttempts = 11,
                        .FieldGoalsMade = 5,
                        .ThreePointAttempts = 3,
                        .ThreePointersMade = 3,
                        .OffensiveRebounds = 2,
                        .DefensiveRebounds = 7,
                        .Points = 13,
                        .Games = 2};
    game.tap("MainTeamMenu.Btn4");
    // Two games turn 13 points into 6.5, 2 + 7 rebounds into 4.5 and 3660 seconds, or 61 minutes,
    // into 30.5. The next player has no games and gets dashes instead of a division by zero.
    EXPECT_THAT(read("PlayerSeasonStatsMC[0]", {"PTS", "REB", "MINS"}),
                ElementsAre("6.5", "4.5", "30.5"));
    EXPECT_THAT(read("PlayerSeasonStatsMC[1]", {"PTS", "REB", "MINS"}), Each("--"));
    EXPECT_FALSE(game.shows("StatisticsMC.PlayoffStats"));

    // Switch picks the shooting table. The left arrow wraps from team 0 to 29 and the right arrow
    // returns, with the shooting table still in place.
    tap({"StatisticsMC.Switch", "StatisticsMC.LeftArrow"});
    EXPECT_EQ(game.text("StatisticsMC.Display"), league().team(29).CityName);
    game.tap("StatisticsMC.RightArrow");
    // The shares are 5 / 11 = .455 and 3 / 3 = 1.000; without free throw attempts there is no
    // share to show.
    EXPECT_THAT(read("PlayerShootingStatsMC[0]", {"FGM", "FGA", "FGP", "THREEPTP", "FTP"}),
                ElementsAre("5", "11", ".455", "1.000", "--"));

    game.tap("StatisticsMC.Close");
    EXPECT_TRUE(game.shows("MainTeamMenu"));
}

TEST_F(Pages, InThePlayoffsTheLeadersOpenOnThemAndTheToggleGoesBackToPoints) {
    sweepUntil(league(), PlayoffStage::FirstRound);
    // Giving everyone a played game fills the regular list to its 15 rows and leaves the starter's
    // 50 points clearly on top.
    for (PlayerRecord& player : league().players)
        player.Season = {.Assists = 1, .Points = 1, .Games = 1};
    PlayerRecord& rival = league().player(league().roster(7).front());
    starter().Season.Points = 50;
    starter().Playoff = {.Assists = 1, .Points = 30, .Games = 1};
    rival.Playoff = {.Assists = 9, .Points = 20, .Games = 1};

    tap({"MainTeamMenu.Btn4", "StatisticsMC.Leaders"});
    EXPECT_EQ(game.text("PlayerSeasonStatsMC[0].PTS"), "30.0");
    EXPECT_EQ(colorOf("PlayerSeasonStatsMC[0].player"), theme::own);
    EXPECT_NE(colorOf("PlayerSeasonStatsMC[1].player"), theme::own);
    // By assists the rival leads 9 to 1, so the order must change from the one by points.
    game.tap("StatisticsMC.LeadersDisplay.ast");
    EXPECT_EQ(game.text("PlayerSeasonStatsMC[0].player"), shortName(rival));

    game.tap("StatisticsMC.RegularStats");
    // Regular assists are level at 1 each, so a starter on top with 50.0 shows that the list is
    // sorted by points again.
    EXPECT_EQ(game.text("PlayerSeasonStatsMC[0].PTS"), "50.0");
    EXPECT_EQ(game.count("PlayerSeasonStatsMC"), 15);
    game.tap("StatisticsMC.Players");
    EXPECT_EQ(game.text("PlayerSeasonStatsMC[0].PTS"), "50.0");
    game.tap("StatisticsMC.PlayoffStats");
    EXPECT_EQ(game.text("PlayerSeasonStatsMC[0].PTS"), "30.0");
}

TEST_F(Pages, RecordsAndTheNewestNewsAreListed) {
    league().vars.Records[RecordStat::Rebounds].Regular = {24, "A. Board", 2016};
    // These lines are named 0 to 38. With "signed" added last, the 16 rows run from it through 38
    // down to 24.
    for (int line = 0; line < 39; ++line)
        addNews(league(), std::to_string(line), "++ 知名度");
    // This form of addNews carries no rating text, so the row's Rating stays empty.
    addNews(league(), "signed", 3, 4);

    tap({"MainTeamMenu.Btn4", "StatisticsMC.Records"});
    EXPECT_THAT(read("StatsRecords", {"field1r", "field1"}),
                ElementsAre("24  A. Board - 2016", "0  --- - --"));
    game.tap("StatisticsMC.News");
    EXPECT_EQ(game.count("NewsMC"), 16);
    EXPECT_THAT(read("NewsMC[0]", {"Name", "Rating"}), ElementsAre("signed", ""));
    EXPECT_THAT(read("NewsMC[15]", {"Name", "Rating"}), ElementsAre("24", "++ 知名度"));
}

TEST_F(Pages, TeamStatisticsAndStandingsFollowThePartOfTheSeason) {
    sweepUntil(league(), PlayoffStage::FirstRound);
    league().userTeam().Season = {.FieldGoalAttempts = 900, .FieldGoalsMade = 600};
    // One more basket than the user's 600 puts team 1 ahead in the total and the user second. With
    // 900 attempts behind them, the user's 0.667 still ranks first by percentage.
    league().team(1).Season.FieldGoalsMade = 601;
    const auto shown = [&] {
        return read("TeamStatsMovie", {"FGMTOT", "FGMAVG", "FGM", "FGPERTOT", "FGPER", "FTPER"});
    };

    tap({"MainTeamMenu.Btn6", "FacilitiesMC.TeamStats"});
    // The page opens on the playoffs, where no game has been played yet.
    EXPECT_THAT(shown(), Each("--"));
    game.tap("FacilitiesMC.CycleMenu.TogglePlayoffs");
    // The average is 600 over 30 games, or 20.0.
    EXPECT_THAT(shown(), ElementsAre("600", "20.0", "2", "0.667", "1", "--"));

    tap({"FacilitiesMC.Standings", "FacilitiesMC.CycleMenu.Prev"});
    EXPECT_EQ(game.text("FacilitiesMC.CycleMenu.DisplayText"), "西部");
    // Team 6 won 24 of 30 games, which gives 0.800.
    EXPECT_THAT(read("StandingsDisplayMC[0]", {"Seed", "TeamName", "wins", "loss", "perc"}),
                ElementsAre("1.", teamName(league().team(6)), "24", "6", "0.800"));
    game.tap("FacilitiesMC.CycleMenu.Next");
    EXPECT_EQ(colorOf("StandingsDisplayMC[0].TeamName"), theme::own);
}

TEST_F(Pages, HistoryShowsTheLastFifteenSeasonsAndEachYearsRetirements) {
    // Sixteen seasons are one more than the page holds, so 2016 drops out and the first row is
    // 2017.
    for (int year = 2016; year < 2032; ++year)
        league().userTeam().SeasonHistory.push_back({year, "", 20, 10, 15000});
    league().vars.SeasonYear = 2018;
    league().player(40).RetiredYear = league().player(20).RetiredYear = 2016;

    tap({"MainTeamMenu.Btn6", "FacilitiesMC.TeamHistory"});
    EXPECT_EQ(game.count("TeamStatsMC"), 15);
    EXPECT_THAT(read("TeamStatsMC[0]", {"Year", "WinP"}), ElementsAre("2017", "0.667"));

    tap({"FacilitiesMC.PlayerHistory", "FacilitiesMC.CycleMenu.Next"});
    EXPECT_EQ(game.text("FacilitiesMC.CycleMenu.DisplayText"), "2017");
    // Nobody retired in 2017, so no player may remain selected.
    EXPECT_EQ(app().selection.PID, std::nullopt);
    // The first step back reaches 2016 and the second stays there, as it is the earliest year. Its
    // two retired players come in id order, 20 before 40, and the first is selected.
    tap({"FacilitiesMC.CycleMenu.Prev", "FacilitiesMC.CycleMenu.Prev"});
    EXPECT_EQ(game.count("RosterPlayerDisp"), 2);
    EXPECT_EQ(app().selection.PID, 20);
    game.tap("RosterPlayerDisp[1]");
    EXPECT_EQ(app().selection.PID, 40);
}

TEST_F(Pages, AFacilityIsUpgradedWhileTheFundsLastAndUpToItsTopLevel) {
    league().vars.ArenaLevel = 9;
    // The funds cover exactly two fees, 36 for the arena and 7.5 for the second facility. Both
    // numbers are exact in binary, so the later comparison with 0 holds.
    league().vars.TeamFunds = 36 + 7.5;
    league().userTeam().ArenaCapacity = 18000;
    league().TeamHype.assign(20, {"Reb", "A. Board", 2.6});

    // The first tap lifts the arena from 9 to 10; the second finds it at the top and must cost
    // nothing, or the other upgrade could not be paid.
    tap({"MainTeamMenu.Btn6", "FacilitiesMC.FacilityDisp.Btn1", "FacilitiesMC.FacilityDisp.Btn1",
         "FacilitiesMC.FacilityDisp.Btn2"});
    EXPECT_THAT(read("FacilitiesMC.FacilityDisp", {"Rating1", "Stats1", "Fee1", "Stats2", "Fee2"}),
                ElementsAre("10", "38000 座位", "最大", "+6 阻止 & 恢复", "9.0百万"));
    EXPECT_EQ(game.count("PlayerHypeMC"), 13);
    // The hype of 2.6 is rounded to a whole number and given a sign.
    EXPECT_EQ(game.text("PlayerHypeMC[0].Rating"), "+3");

    game.tap("FacilitiesMC.FacilityDisp.Btn3");
    EXPECT_EQ(game.text("AlertPage.Title"), "Need more Funds");
    EXPECT_EQ(league().vars.TrainingLevel, 5);
    EXPECT_EQ(league().vars.TeamFunds, 0);
}

TEST_F(Pages, TheProjectionLeavesOutTheWagesOfExpiringContracts) {
    // Long contracts for the whole roster and unpaid staff leave just the two wages set below to
    // expire.
    for (PlayerId id : league().userRoster())
        league().player(id).ContractYears = 3;
    for (StaffRole post : staffPosts)
        if (CoachRecord* coach = league().userStaff(post))
            coach->Salary = 0;
    starter().ContractYears = league().userStaff(StaffRole::HeadCoach)->ContractYears = 1;
    starter().Salary = 10;
    league().userStaff(StaffRole::HeadCoach)->Salary = 2;
    // Payroll is written directly, so it need not match the salaries; against a cap of 90 it
    // leaves room of -5.
    league().userTeam().Payroll = 95;
    league().vars.SalaryCap = 90;
    league().vars.TeamFunds = 100;
    league().vars.MerchandiseRevenue = 3'000'000;

    game.tap("MainTeamMenu.Btn5");
    // Contracts is 10 + 2 = 12 of expiring wages. Projected is 100 + 3 - 95 - 2 + 12 = 18, so
    // those wages are added back.
    EXPECT_THAT(read("FinancialsMCHeader.FinancialsDisp",
                     {"Merchandise", "Staff", "Contracts", "CapRoom", "Projected"}),
                ElementsAre("3.00百万", "2.0百万", "12.0百万", "-5.0百万", "18.0百万"));
}

TEST_F(Pages, JerseysArePrintedForTheShownPlayerWhileTheFundsLast) {
    league().vars.TeamFunds = 1;
    starter().MerchSold = 100'000;
    // Stepping back from the first player wraps to the last one. The first print uses up the funds
    // of 1, and the second brings an alert that has to be closed before going on.
    tap({"MainTeamMenu.Btn5", "FinancialsMCHeader.Btn2",
         "FinancialsMCHeader.MerchandiseDisp.minus2", "FinancialsMCHeader.MerchandiseDisp.PrintBtn",
         "FinancialsMCHeader.MerchandiseDisp.PrintBtn", "AlertPage.Done"});
    const std::string last = shortName(league().player(league().userRoster().back()));
    EXPECT_THAT(read("FinancialsMCHeader.MerchandiseDisp", {"Jerseys", "Units", "Funds"}),
                ElementsAre(last, "50000", "0.0百万"));

    game.tap("FinancialsMCHeader.Btn3");
    // Just the player with sales and the one with printed jerseys get a row. The 100,000 sold
    // bring 3.30 million, or 33 each.
    EXPECT_EQ(game.count("PlayerSoldMC"), 2);
    EXPECT_EQ(game.text("PlayerSoldMC[0].Revenue"), "3.30百万");
    EXPECT_THAT(read("PlayerSoldMC[1]", {"Player", "Sold", "Units"}),
                ElementsAre(last, "0", "50000"));
}

TEST_F(Pages, ATeamWithoutPlayersAveragesItsWholePayrollAndPrintsNothing) {
    // Loops over a copy because movePlayer shortens the roster.
    for (PlayerId id : std::vector(league().userRoster()))
        movePlayer(league(), id, noTeam);
    league().vars.DeadMoney = 3.5;
    // Has to follow the moves and the dead money, so that the payroll is just the 3.5 still owed.
    CalculateTeamSal(league(), league().vars.UserTeamId);
    league().vars.TeamFunds = 5;
    league().vars.TicketRevenue = 2'500'000;

    game.tap("MainTeamMenu.Btn5");
    EXPECT_THAT(
        read("FinancialsMCHeader.FinancialsDisp", {"Player", "Average", "Ticket", "Current"}),
        ElementsAre("3.5百万", "3.5百万", "2.5百万", "5.0百万"));
    tap({"FinancialsMCHeader.Btn2", "FinancialsMCHeader.MerchandiseDisp.plus2",
         "FinancialsMCHeader.MerchandiseDisp.PrintBtn"});
    // With nobody to choose, neither the arrow nor the print button does anything, and the funds
    // stay at 5.
    EXPECT_THAT(read("FinancialsMCHeader.MerchandiseDisp", {"Jerseys", "Units", "Funds"}),
                ElementsAre("--", "--", "5.0百万"));
}

using NewFranchisePages = ScreenTest;

// The finances are opened from the preseason menu here, so closing them has to lead back to it
// rather than to the team menu, without moving the phase on.
TEST_F(NewFranchisePages, TheFinancesCloseOntoTheOffSeasonsTask) {
    startCareer(game, {.team = newFranchiseId});
    const SeasonPhase task = league().vars.SeasonPhase;
    game.tap("MainMenuPreseason.Btn8");
    game.tap("FinancialsMCHeader.Btn5");
    EXPECT_TRUE(game.shows("MainMenuPreseason"));
    EXPECT_EQ(league().vars.SeasonPhase, task);
}

} // namespace
} // namespace zelvor
