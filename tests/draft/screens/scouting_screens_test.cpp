/*
 * Taps through the personnel screens and checks what rookies and prospects show before and after
 * scout hours are spent on them. The fixture starts a career, hires a scout, sets his skills to
 * 100, gives him 60 hours and opens the personnel menu, so a test begins at that menu's buttons.
 * Some tests plant values in the league and read them back as texts, which shows what is hidden
 * and what is capped.
 */
#include "driver/screen_test.h"
#include "league/moves.h"
#include "league/person_text.h"

#include <algorithm>

namespace zelvor {
namespace {

class ScoutingScreens : public ScreenTest {
protected:
    ScoutingScreens() {
        startCareer(game);
        moveCoach(league(), league().Unemployed.front(), 0, StaffRole::Scout);
        league().userStaff(StaffRole::Scout)->Skills = CoachSkills::filled(100);
        league().vars.ScoutHours = 60;
        game.tap("MainTeamMenu.Btn1");
    }

    void openProfile() { game.tap("PlayerBioSideScreen.Presentation1.BioBtn"); }
    void explore() { game.tap("FASortOptions.Scout.Explore"); }
    std::string dismissAlert() {
        const std::string title = game.text("AlertPage.Title");
        game.tap("AlertPage.Done");
        return title;
    }
};

TEST_F(ScoutingScreens, ARookieIsUnknownUntilHoursAreSpentOnHim) {
    league().vars.ScoutHours = 20;
    league().rookie(1).Statline.Assists = 5;
    // Above 100 on purpose: a rookie's profile caps the figure at 100, while the prospect's
    // profile in a later test shows 104.
    league().rookie(1).Overall = 104;
    game.tap("MainMenuPersonel.Btn5");
    game.tap("RookiePlayerDisp[1]");
    openProfile();
    EXPECT_EQ(game.text("RookieBio.Stats.AST"), "--");
    EXPECT_EQ(game.text("RookieBio.ValueDisp"), "--");
    EXPECT_EQ(game.text("RookieBio.Stats.Potential"), "未知");
    EXPECT_FALSE(game.shows("RookiePlayerDisp[1].Scouted"));
    EXPECT_FALSE(game.shows("RookieBio.DraftBtn"));

    // Uses up all 20 hours, so the next tap has to raise an alert instead of scouting.
    for (int hour = 0; hour < 20; ++hour)
        game.tap("RookieBio.Stats.Offer");
    EXPECT_EQ(game.text("RookieBio.Stats.AST"), "6.0");
    EXPECT_EQ(game.text("RookieBio.ValueDisp"), "100");
    EXPECT_NE(game.text("RookieBio.Stats.Potential"), "未知");
    EXPECT_EQ(game.text("RookieBio.Stats.ScoutingText"), "花费1小时的侦察时间- 0小时");
    EXPECT_TRUE(game.node("RookiePlayerDisp[1].Scouted").glowing());
    game.tap("RookieBio.Stats.Offer");
    EXPECT_EQ(dismissAlert(), "More time needed");
    game.tap("RookieBio.Close");
    // Driver::tap throws when something covers an interactive target, so this proves that the
    // closed profile has left the list free.
    game.tap("RookiePlayerDisp[1]");
}

TEST_F(ScoutingScreens, TheProfileLeafsRoundTheFilteredListAndScoutsWhomItShows) {
    game.tap("MainMenuPersonel.Btn5");
    game.tap("PlayerBioSideScreen.Nav.SortLeft");
    const auto& rookies = league().Rookies;
    // Searching from the back gives the last centre, which is where stepping back from the first
    // entry of the filtered list must lead.
    const auto lastCenter = std::ranges::find(rookies.rbegin(), rookies.rend(), CourtPosition::C,
                                              &PlayerRecord::Position);
    openProfile();
    const std::string first = game.text("RookieBio.Name");
    game.tap("RookieBio.Stats.CyclePlayersMinus");
    EXPECT_EQ(game.text("RookieBio.Name"), fullName(*lastCenter));
    game.tap("RookieBio.Stats.Offer");
    EXPECT_TRUE(lastCenter->Known[Scouted::Stats]);
    game.tap("RookieBio.Stats.CyclePlayersPlus");
    EXPECT_EQ(game.text("RookieBio.Name"), first);
}

TEST_F(ScoutingScreens, AProspectFoundAbroadJoinsTheDraftClass) {
    const int classSize = static_cast<int>(league().Rookies.size());
    game.tap("MainMenuPersonel.Btn6");
    explore();
    EXPECT_EQ(dismissAlert(), "Missing Location");
    game.scrollTo("WorldSelection[94]"); // New Zealand: its 38.661 hours show as 39.
    game.tap("WorldSelection[94]");
    EXPECT_EQ(game.text("FASortOptions.Scout.etime"), "39 Hrs");
    game.scrollTo("WorldSelection[0]");
    game.tap("WorldSelection[0]");
    EXPECT_EQ(game.text("FASortOptions.Scout.etime"), "21 Hrs");
    explore();
    // 60 hours less the 21 charged for the trip.
    EXPECT_EQ(game.text("FASortOptions.Scout.stime"), "39小时");

    league().Prospects[0].Overall = 104;
    league().Prospects[0].Known[Scouted::Overall] = true;
    openProfile();
    EXPECT_EQ(game.text("ProspectBio.ValueDisp"), "104");
    const std::string name = game.text("ProspectBio.Name");
    game.tap("ProspectBio.Btn5");
    game.tap("ProspectBio.ContractPage.Offer");
    EXPECT_EQ(dismissAlert(), "接受邀约");
    EXPECT_FALSE(game.shows("ProspectBio.Btn5"));
    game.tap("ProspectBio.Stats.Offer");
    game.tap("ProspectBio.Close");
    // 39 less one hour for the invitation and one for scouting.
    EXPECT_EQ(game.text("FASortOptions.Scout.stime"), "37小时");

    game.tap("FASortOptions.Scout.Btn5");
    game.tap("MainMenuPersonel.Btn5");
    EXPECT_EQ(game.count("RookiePlayerDisp"), classSize + 1);
    openProfile();
    // The invited prospect stands at the end of the class, one step back from the first.
    game.tap("RookieBio.Stats.CyclePlayersMinus");
    EXPECT_EQ(game.text("RookieBio.Name"), name);
    // The hour was spent on him as a prospect, and the rookie's profile has to know it.
    EXPECT_NE(game.text("RookieBio.Stats.PPG"), "--");
}

TEST_F(ScoutingScreens, ASecondTripTakesATapOnAProspectAndReplacesTheFirstList) {
    game.tap("MainMenuPersonel.Btn6");
    game.tap("WorldSelection[0]");
    explore();
    // Repeated at once, the trip costs nothing: 60 - 21 = 39 hours remain.
    explore();
    EXPECT_EQ(league().vars.ScoutHours, 39);
    // This tap is what makes a second trip possible; it then takes the hours from 39 to 18.
    game.tap("RookiePlayerDisp[0]");
    explore();
    EXPECT_EQ(league().vars.ScoutHours, 18);
    // The parts of the page must be replaced, not stacked on those of the first trip.
    EXPECT_EQ(game.count("PlayerBioSideScreen"), 1);
    EXPECT_EQ(game.count("DragListen"), 1);
    EXPECT_EQ(game.count("RookiePlayerDisp"), std::ssize(league().Prospects));

    game.tap("RookiePlayerDisp[0]");
    explore();
    // 18 hours fall short of a trip that has just cost 21.
    EXPECT_EQ(dismissAlert(), "More time needed");
}

TEST_F(ScoutingScreens, WithoutAScoutNobodyIsWatchedAndNoTripIsMade) {
    // Undoes the fixture's hire after the menu has opened, so the pages have to look for a scout
    // themselves.
    moveCoach(league(), league().userTeam().ScoutId, noTeam);
    game.tap("MainMenuPersonel.Btn5");
    openProfile();
    EXPECT_EQ(game.text("RookieBio.Stats.ScoutingText"), "你必须要有一个球探");
    EXPECT_FALSE(game.shows("RookieBio.Stats.Offer"));
    game.tap("RookieBio.Close");

    game.tap("MainMenuPersonel.Btn6");
    EXPECT_EQ(game.text("FASortOptions.Scout.stime"), "No Scout");
    explore();
    EXPECT_EQ(dismissAlert(), "Missing Scout");
}

} // namespace
} // namespace zelvor
