/*
 * Works the trade desk by taps and drags at points on the canvas. The user's rows are in
 * ArrayDisp2 on the left and the partner's in ArrayDisp3 on the right, and a glowing row is one
 * chosen for the trade. The desk has two screens: FASortOptions is reached from the personnel
 * menu, FASortOptionsMC serves the off-season and proposals from other teams. Submitting leads
 * through a confirmation box to an answer box, and both must be closed before the desk can be used
 * again.
 */
#include "driver/screen_test.h"
#include "league/moves.h"
#include "league/person_text.h"
#include "shell/routes.h"

namespace zelvor {
namespace {

// Horizontal positions that fall inside the user's and the partner's columns.
constexpr double mine = 100, theirs = 600;

struct TradeDeskTest : ScreenTest {
    TradeDeskTest() {
        startCareer(game);
        league().vars.SalaryCap = 300;
        game.tap("MainTeamMenu.Btn1");
    }
    void openDesk() { game.tap("MainMenuPersonel.Btn3"); }
    // Rows are 60 apart and the first begins at 90, so place 2 is tapped at 237. This holds while
    // the list is at its top.
    void tapRow(double side, int place) { game.tapAt({side, 117 + 60 * place}); }
    /// Returns the text of the answer, and closes it.
    std::string submit(const std::string& desk = "FASortOptions") {
        game.tap(desk + ".Trade.Submit");
        // Confirms the trade; its Cancel button would return to the desk without an answer.
        game.tap("AlertPageTrade.Done");
        const std::string answer = game.text("AlertPage.Alert");
        game.tap("AlertPage.Done");
        return answer;
    }
    /// Selects a star of the user's for a poor player of the partner's.
    void offerBargain() {
        // Needs team 1 as the partner and both lists at the top, so that the tapped rows match
        // these roster places.
        league().player(league().roster(0)[0]).Overall = 90;
        league().player(league().roster(1)[1]).Overall = 50;
        tapRow(mine, 0);
        tapRow(theirs, 1);
    }
    // Proposals come by chance on entering the hub, so it is entered until one appears. The flag
    // is raised before every entry because a finished proposal clears it. After 500 tries the loop
    // gives up and the caller's next check fails.
    void awaitProposal() {
        for (int entry = 0; entry < 500 && !game.shows("FASortOptionsMC"); ++entry) {
            league().TradesPossible = true;
            MainGame(app());
        }
    }
    // The finger lifts 25 ms after moving, soon enough for the list to glide on.
    void flickUp() {
        game.touchDown({mine, 400});
        game.touchMove({mine, 340});
        game.wait(25ms);
        game.touchUp({mine, 340});
    }
    ui::RowList& userRows() { return app().screen.ArrayDisp2; }
};

TEST_F(TradeDeskTest, TheUserIsRefusedThenTradesAndStaysAtTheDesk) {
    const std::string city = league().team(1).CityName;
    // Copied now, because the trade changes the partner's roster.
    const PlayerId wanted = league().roster(1)[1];
    league().team(1).UserRelationship = 50;
    openDesk();
    game.tap("FASortOptions.Trade.Submit");
    game.tap("AlertPageTrade.Cancel");
    // Nothing has been chosen on either side, and asking for it anyway costs goodwill.
    EXPECT_EQ(submit(), "拒绝了报价，关系恶化 " + city);
    EXPECT_EQ(game.text("FASortOptions.Trade.Bar1"), "120");

    offerBargain();
    EXPECT_TRUE(userRows()[0].glowing());
    // Twenty steps of 0.5 reach the limit of 10 and the last one has no effect. The 23 steps back
    // then go from asking 10 to paying 1.5.
    for (int step = 0; step < 21; ++step)
        game.tap("FASortOptions.Trade.minus2");
    EXPECT_EQ(game.text("FASortOptions.Trade.GiveFunds"), "索取 10.0百万");
    for (int step = 0; step < 23; ++step)
        game.tap("FASortOptions.Trade.plus2");
    EXPECT_EQ(game.text("FASortOptions.Trade.Funds"), "125.5百万");
    EXPECT_EQ(submit(), "接受邀约，关系增加 " + city);
    // The newcomer takes the last player's place in the user's list.
    EXPECT_EQ(userRows()[league().rosterSize(0) - 1].Ident, wanted);
    EXPECT_FALSE(userRows()[0].glowing());
    EXPECT_EQ(game.text("FASortOptions.Trade.GiveFunds"), "付给 0.0百万");

    tapRow(mine, 0);
    game.tap("FASortOptions.Trade.minus1");
    // Stepping back from team 1 passes over the user's own team 0 and goes round to team 29.
    EXPECT_EQ(game.text("FASortOptions.Trade.Team"), league().team(29).CityName);
    EXPECT_EQ(app().screen.ArrayDisp3[0].Ident, league().roster(29)[0]);
    EXPECT_FALSE(userRows()[0].glowing());
    game.tap("FASortOptions.Trade.Btn5");
    EXPECT_TRUE(game.shows("MainMenuPersonel"));
}

TEST_F(TradeDeskTest, AfterTheDeadlineOnlyTheOffSeasonDeskOpensAndATradeDoesNotLeaveIt) {
    // Enough wins to put the season past its deadline.
    league().userTeam().Wins = 22;
    openDesk();
    EXPECT_EQ(game.text("AlertPage.Title"), "Trade Deadline Passed");
    EXPECT_FALSE(game.shows("FASortOptions"));

    league().vars.SeasonPhase = SeasonPhase::StaffTask;
    league().TradesPossible = true;
    FncOffSeasonTrades(app());
    offerBargain();
    EXPECT_THAT(submit("FASortOptionsMC"), testing::StartsWith("接受邀约"));
    EXPECT_TRUE(game.shows("FASortOptionsMC"));
    // Trading is a side trip here and must not move the off-season on to its next task.
    EXPECT_EQ(league().vars.SeasonPhase, SeasonPhase::StaffTask);
}

TEST_F(TradeDeskTest, AProposalEndsAtTheHubWhetherDeclinedOrAccepted) {
    awaitProposal();
    // A proposal arrives with its players already chosen.
    EXPECT_TRUE(std::ranges::any_of(userRows(), &ui::Node::glowing));
    game.tap("FASortOptionsMC.Trade.Btn5");
    EXPECT_TRUE(game.shows("MainTeamMenu"));
    EXPECT_FALSE(league().TradesPossible);

    // Trims every roster to twelve at most before a proposal is accepted.
    for (TeamId team = 0; team < league().teamCount(); ++team)
        while (league().rosterSize(team) > 12)
            movePlayer(league(), league().roster(team).back(), noTeam);
    awaitProposal();
    EXPECT_THAT(submit("FASortOptionsMC"), testing::StartsWith("接受邀约"));
    EXPECT_TRUE(game.shows("MainTeamMenu"));
    EXPECT_FALSE(league().TradesPossible);
}

TEST_F(TradeDeskTest, AProposalNamesItsPlayersAndOpensWithTheFirstInSight) {
    // Proposals are random, so several are looked at.
    for (int proposal = 0; proposal < 10; ++proposal) {
        awaitProposal();
        for (const auto& [rows, line] : {std::pair{&userRows(), "Trade.Given"},
                                         {&app().screen.ArrayDisp3, "Trade.Received"}}) {
            for (const auto& row : *rows) {
                if (!row->glowing())
                    continue;
                EXPECT_THAT(game.text(std::string("FASortOptionsMC.") + line),
                            testing::HasSubstr(shortName(league().player(row->Ident))));
            }
            // Both sides must have a glowing row, as the search result is used directly.
            const double top = (*std::ranges::find_if(*rows, &ui::Node::glowing))->box().y;
            // A first row stands at 90 when its list is at the top and a last row at 505 when it
            // is at the end, so between them a row is fully in sight.
            EXPECT_TRUE(90 <= top && top <= 505) << top;
        }
        game.tap("FASortOptionsMC.Trade.Btn5");
    }
}

TEST_F(TradeDeskTest, AGlideNeitherSwallowsATapNorOutlivesItsRows) {
    openDesk();
    flickUp();
    game.wait(2s);
    // The glide ends exactly at the end of the list, and the partner's list has not moved with it.
    EXPECT_EQ(userRows()[userRows().size() - 1].box().y, 505);
    EXPECT_EQ(app().screen.ArrayDisp3[0].box().y, 90);

    flickUp();
    // Falls on the last row, which begins at 505, while the glide is still running.
    game.tapAt({mine, 530});
    EXPECT_TRUE(userRows()[userRows().size() - 1].glowing());

    flickUp();
    game.tap("FASortOptions.Trade.plus1");
    game.wait(1s);
    // A new partner resets the lists. A glide that lived on would have moved the first row away
    // from 90.
    EXPECT_EQ(userRows()[0].box().y, 90);

    flickUp();
    game.tap("FASortOptions.Trade.Btn5");
    // Leaving in mid-glide must take its timer along, so the scheduler has nothing left to wait
    // for.
    EXPECT_FALSE(app().scheduler.idleTime());
}

TEST_F(TradeDeskTest, ADragPicksNobodyThoughItRestsAtAnEndOfTheList) {
    openDesk();
    auto& partnerRows = app().screen.ArrayDisp3;
    // Two long drags reach the end of the list whatever its exact length.
    for (int drag = 0; drag < 2; ++drag)
        game.drag({theirs, 500}, -400);
    EXPECT_EQ(partnerRows[partnerRows.size() - 1].box().y, 505);
    for (int drag = 0; drag < 2; ++drag)
        game.drag({theirs, 130}, 360);
    EXPECT_EQ(partnerRows[0].box().y, 90);
    // One quick stroke, and a finger that rests on another row before it lifts.
    game.touchDown({mine, 460});
    game.touchMove({mine, 320});
    // Resting this long before lifting keeps the stroke from turning into a glide.
    game.wait(200ms);
    game.touchUp({mine, 320});
    EXPECT_FALSE(std::ranges::any_of(userRows(), &ui::Node::glowing));
    EXPECT_FALSE(std::ranges::any_of(partnerRows, &ui::Node::glowing));
    EXPECT_EQ(game.text("FASortOptions.Trade.Received"), "我方得到: 点选球员或选秀权, 最多4项");

    // A plain tap must still choose a row after all the drags. The partner's list is back at its
    // top, so place 2 is the third row.
    tapRow(theirs, 2);
    EXPECT_TRUE(partnerRows[2].glowing());
}

TEST_F(TradeDeskTest, ADragThatStartsOnAProfileButtonScrollsAndOpensNoProfile) {
    openDesk();
    for (const auto& [bio, distance] :
         {std::pair{"TradePlayerScroll[3].Bio", -200.0}, {"TradePlayerScroll[6].Bio", 150.0}}) {
        const double top = userRows()[0].box().y;
        game.drag(game.node(bio).boxOnCanvas().centre(), distance);
        // Waits for any glide to end, so that the next drag starts from a list at rest.
        game.wait(1s);
        EXPECT_NE(userRows()[0].box().y, top) << bio;
        EXPECT_FALSE(game.shows("PlayerSimpleBio")) << bio;
    }
    EXPECT_FALSE(std::ranges::any_of(userRows(), &ui::Node::glowing));

    // The list may still be scrolled, so the player is taken from the row and not from the roster.
    const PlayerId shown = userRows()[4].Ident;
    game.tap("TradePlayerScroll[4].Bio");
    EXPECT_EQ(game.text("PlayerSimpleBio.Name"), fullName(league().player(shown)));
}

TEST_F(TradeDeskTest, TheQuickCardShowsAPlayerAndLeavesTheDeskAsItWas) {
    PlayerRecord& player = league().player(league().roster(0)[1]);
    // 18 points in 4 games make 4.5, and 9 of 20 make .450. No three-pointers were tried, so that
    // share shows dashes instead of a division by zero.
    player.Season = {.FieldGoalAttempts = 20, .FieldGoalsMade = 9, .Points = 18, .Games = 4};
    openDesk();
    tapRow(mine, 0);
    game.tap("TradePlayerScroll[1].Bio");
    EXPECT_EQ(game.text("PlayerSimpleBio.Name"), fullName(player));
    EXPECT_EQ(game.text("PlayerSimpleBio.Stats.PPG"), "4.5");
    EXPECT_EQ(game.text("PlayerSimpleBio.Stats.FGP"), ".450");
    EXPECT_EQ(game.text("PlayerSimpleBio.Stats.TPP"), "--");
    // The tap closes the card and goes no further: the row beneath stays unchosen.
    tapRow(mine, 3);
    EXPECT_FALSE(game.shows("PlayerSimpleBio"));
    EXPECT_TRUE(userRows()[0].glowing());
    EXPECT_FALSE(userRows()[3].glowing());
}

} // namespace
} // namespace zelvor
