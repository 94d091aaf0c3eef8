#include "draft/screens/draft_room.h"
#include "driver/screen_test.h"
#include "league/check.h"
#include "shell/routes.h"

namespace zelvor {
namespace {

/// Nobody has played, so the teams pick in the order of their ids: the user third.
class DraftNight : public ScreenTest {
protected:
    DraftNight() { startCareer(game, {.team = 2}); }

    void openBoard() {
        league().vars.SeasonPhase = SeasonPhase::DraftTask;
        RookieDraft(app());
    }
    void givePick(PickKind kind, TeamId from, TeamId to) {
        league().team(from).Picks[kind].clear();
        league().team(to).Picks[kind].push_back(from);
    }
    void openProfile() { game.tap("PlayerBioSideScreen.Presentation1.BioBtn"); }
    void pickNextUndrafted() {
        while (!game.shows("RookieBio.DraftBtn.Btn2") && league().vars.UserOnClock)
            game.tap("RookieBio.Stats.CyclePlayersPlus");
        game.tap("RookieBio.DraftBtn.Btn2");
    }
    std::string city(TeamId team) { return league().team(team).CityName; }
};

TEST_F(DraftNight, TheComputerPicksOnTheClockAndWaitsForTheUser) {
    givePick(PickKind::ThisYearRd1Picks, 0, 7);
    openBoard();
    EXPECT_EQ(game.text("Background2.Draft"), "2016  新秀选择");
    EXPECT_EQ(game.text("TextLineMCDraft[0].DisplayHere"), "1. " + city(7));
    game.tap("Background2.Next");
    game.wait(799ms);
    EXPECT_EQ(game.text("DraftHeader.Team"), city(7));
    game.wait(1ms);
    EXPECT_EQ(game.text("DraftHeader.Team"), city(1));

    game.wait(10s);
    EXPECT_EQ(game.text("DraftHeader.Pick"), "3");
    openProfile();
    EXPECT_FALSE(game.shows("RookieBio.Stats.Offer"));
    pickNextUndrafted();
    EXPECT_FALSE(game.shows("RookieBio"));
    const int picked = *app().selection.PID;
    EXPECT_EQ(game.text("RookiePlayerDisp[" + std::to_string(picked) + "].Grade"), city(2));

    game.tap("PlayerBioSideScreen.Nav.SortRight");
    game.wait(60s);
    EXPECT_EQ(game.text("DraftHeader.Round"), "2");
    openProfile();
    pickNextUndrafted();
    game.wait(60s);
    EXPECT_EQ(league().vars.SeasonPhase, SeasonPhase::FreeAgencyWeek1);
    EXPECT_EQ(league().vars.SeasonYear, 2017);
    EXPECT_THAT(checkLeague(league()), testing::IsEmpty());
}

TEST_F(DraftNight, AProfileLeftOpenOffersThePickWhenTheUsersTurnComes) {
    openBoard();
    game.tap("Background2.Next");
    openProfile();
    game.tap("RookieBio.Stats.CyclePlayersMinus");
    EXPECT_FALSE(game.shows("RookieBio.DraftBtn"));
    game.wait(1600ms);
    game.tap("RookieBio.DraftBtn.Btn2");
    EXPECT_EQ(league().Rookies.back().TeamId, 2);
}

TEST_F(DraftNight, TheClockRunsForAnyNumberOfDraftsInOneSitting) {
    givePick(PickKind::ThisYearRd1Picks, 2, 3);
    givePick(PickKind::ThisYearRd2Picks, 2, 3);
    const League before = league();
    for (int draft = 0; draft < 18; ++draft) {
        league() = before;
        openBoard();
        game.tap("Background2.Next");
        game.wait(48s);
        ASSERT_EQ(league().vars.SeasonYear, 2017) << draft;
        ASSERT_FALSE(app().draftRoom->DraftTimer.running());
    }
}

} // namespace
} // namespace zelvor
