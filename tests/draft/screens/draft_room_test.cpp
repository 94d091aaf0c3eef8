/*
 * Plays the draft through the screens: the clock picks for the computer's teams and halts at the
 * user's turn, and the end of the draft turns the year. DraftNight opens the draft room straight
 * from a new career, while TurnOfTheYear walks through the off-season and then restarts the app to
 * see what was saved. Simulated time moves on through game.wait, so picks fall at exact moments.
 */
#include "draft/screens/draft_room.h"
#include "driver/screen_test.h"
#include "league/check.h"
#include "shell/routes.h"
#include "support/sample_season.h"

namespace zelvor {
namespace {

void openProfile(Driver& game) {
    game.tap("PlayerBioSideScreen.Presentation1.BioBtn");
}

/// Leafs through the open profile to the next rookie who is still to be had, and takes him.
void pickNextUndrafted(Driver& game) {
    // The count bounds the search; if nobody can be had, the tap after the loop throws and the
    // test fails.
    for (int leaf = 0; leaf < 100 && !game.shows("RookieBio.DraftBtn.Btn2"); ++leaf)
        game.tap("RookieBio.Stats.CyclePlayersPlus");
    game.tap("RookieBio.DraftBtn.Btn2");
}

/// Nobody has played, so the teams pick in the order of their ids: the user third.
class DraftNight : public ScreenTest {
protected:
    DraftNight() { startCareer(game, {.team = 2}); }

    void openBoard() {
        // The phase is set by hand because the off-season tasks that lead up to the draft are
        // skipped.
        league().vars.SeasonPhase = SeasonPhase::DraftTask;
        RookieDraft(app());
    }
    void givePick(PickKind kind, TeamId from, TeamId to) {
        // Drops all picks of this kind that the giver holds; the entry added to the taker names
        // the team it came from.
        league().team(from).Picks[kind].clear();
        league().team(to).Picks[kind].push_back(from);
    }
    std::string city(TeamId team) { return league().team(team).CityName; }
};

TEST_F(DraftNight, TheComputerPicksOnTheClockAndWaitsForTheUser) {
    givePick(PickKind::ThisYearRd1Picks, 0, 7);
    openBoard();
    EXPECT_EQ(game.text("Background2.Draft"), "2016  新秀选择");
    EXPECT_EQ(game.text("TextLineMCDraft[0].DisplayHere"), "1. " + city(7));
    game.tap("Background2.Next");
    // A pick takes 800 ms: after 799 the first team is still on the clock, and one more brings on
    // the next.
    game.wait(799ms);
    EXPECT_EQ(game.text("DraftHeader.Team"), city(7));
    game.wait(1ms);
    EXPECT_EQ(game.text("DraftHeader.Team"), city(1));

    // Ten seconds would be enough for a dozen picks, yet pick 3 is the user's and the clock stands
    // still.
    game.wait(10s);
    EXPECT_EQ(game.text("DraftHeader.Pick"), "3");
    openProfile(game);
    EXPECT_FALSE(game.shows("RookieBio.Stats.Offer"));
    pickNextUndrafted(game);
    EXPECT_FALSE(game.shows("RookieBio"));
    const int picked = *app().selection.PID;
    EXPECT_EQ(game.text("RookiePlayerDisp[" + std::to_string(picked) + "].Grade"), city(2));

    game.tap("PlayerBioSideScreen.Nav.SortRight");
    game.wait(60s);
    EXPECT_EQ(game.text("DraftHeader.Round"), "2");
    openProfile(game);
    pickNextUndrafted(game);
    game.wait(60s);
    EXPECT_EQ(league().vars.SeasonPhase, SeasonPhase::FreeAgencyWeek1);
    EXPECT_EQ(league().vars.SeasonYear, 2017);
    EXPECT_THAT(checkLeague(league()), testing::IsEmpty());
}

TEST_F(DraftNight, AProfileLeftOpenOffersThePickWhenTheUsersTurnComes) {
    openBoard();
    game.tap("Background2.Next");
    openProfile(game);
    // Stepping back from the first rookie wraps round to the last, who is Rookies.back() below.
    game.tap("RookieBio.Stats.CyclePlayersMinus");
    EXPECT_FALSE(game.shows("RookieBio.DraftBtn"));
    // Two picks at 800 ms bring on team 2.
    game.wait(1600ms);
    game.tap("RookieBio.DraftBtn.Btn2");
    EXPECT_EQ(league().Rookies.back().TeamId, 2);
}

TEST_F(DraftNight, TheClockRunsForAnyNumberOfDraftsInOneSitting) {
    // With both of the user's picks given away, nothing stops the clock before the end.
    givePick(PickKind::ThisYearRd1Picks, 2, 3);
    givePick(PickKind::ThisYearRd2Picks, 2, 3);
    const League before = league();
    for (int draft = 0; draft < 18; ++draft) {
        league() = before;
        openBoard();
        game.tap("Background2.Next");
        // 48 s holds 60 picks of 800 ms, and the whole draft has to fit into it.
        game.wait(48s);
        ASSERT_EQ(league().vars.SeasonYear, 2017) << draft;
        ASSERT_FALSE(app().draftRoom->DraftTimer.running());
    }
}

class TurnOfTheYear : public ScreenTest {
protected:
    void next() {
        game.tap("OffSeasonTasks.Next");
        while (game.shows("AlertList"))
            game.tap("AlertList.Done");
    }

    /// From the off-season's first task to the hub. The user takes two rookies.
    void playOffSeason() {
        while (league().vars.SeasonPhase < SeasonPhase::ScoutingTask)
            next();
        EXPECT_EQ(game.count("RookiePlayerDisp"), std::ssize(league().Rookies));
        next();
        EXPECT_EQ(game.count("TextLineMCDraft"), league().teamCount());
        const int rosterSize = league().rosterSize(league().vars.UserTeamId);
        game.tap("Background2.Next");
        for (int round = 1; round <= 2; ++round) {
            // The wait is longer than the way to the user's turn needs, but the clock halts there,
            // so the surplus does no harm.
            game.wait(60s);
            openProfile(game);
            pickNextUndrafted(game);
        }
        game.wait(60s);
        EXPECT_EQ(game.text("OffSeasonTasks.Task"), "自由球员, 周 1");
        EXPECT_EQ(std::ssize(league().userRoster()), rosterSize + 2);
        for (int week = 1; week <= 5; ++week)
            next();
    }

    void expectNewSeasonSaved() {
        // The new app knows just what the store holds, so the checks that follow read the saved
        // season.
        game.restart();
        continueCareer(game);
        EXPECT_EQ(game.text("HeaderDisplay.Year"), "2017");
        game.tap("MainTeamMenu.Btn1");
        game.tap("MainMenuPersonel.Btn5");
        EXPECT_EQ(game.count("RookiePlayerDisp"), 70);
        EXPECT_EQ(game.text("RookiePlayerDisp[0].Grade"), "前 5");
    }
};

TEST_F(TurnOfTheYear, TheNextSeasonStartsWithTheDraftedSignedAndANewClass) {
    startCareer(game);
    sweepUntil(league(), PlayoffStage::EndOfYear);
    MainGame(app());
    for (const char* button :
         {"NBAChampionsDisply.NextBtn", "ProgressionMC.Advance", "ProgressionMCCoach.Advance"})
        game.tap(button);
    playOffSeason();
    expectNewSeasonSaved();
}

TEST_F(TurnOfTheYear, ANewFranchiseDraftsItsFirstPlayers) {
    startCareer(game, {.team = newFranchiseId});
    playOffSeason();
    expectNewSeasonSaved();
}

} // namespace
} // namespace zelvor
