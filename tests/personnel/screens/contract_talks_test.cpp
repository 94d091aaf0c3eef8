/*
 * Drives the contract screens as a user would, by tapping named nodes, and compares the texts
 * shown with the league's records. The fixture starts a career and enters the personnel menu. A
 * test then opens a list, which selects a person, and goes on through the profile to the contract
 * tab. The current selection links list, profile and offer, so records are changed before the
 * screen that reads them is opened. Answers arrive in a message box that message() reads and
 * closes.
 */
#include "driver/screen_test.h"
#include "league/check.h"
#include "league/moves.h"
#include "league/person_text.h"
#include "personnel/standing_offer.h"
#include "shell/routes.h"

namespace zelvor {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

struct ContractTalks : ScreenTest {
    ContractTalks() {
        startCareer(game);
        league().vars.SalaryCap = 300;
        game.tap("MainTeamMenu.Btn1");
    }
    // Starts from a list with somebody selected. The profile name is the prefix of its nodes,
    // PlayerBio or CoachBio, and both keep the contract tab under Btn5.
    void openContractTab(const std::string& profile) {
        game.tap("PlayerBioSideScreen.Presentation1.BioBtn");
        game.tap(profile + ".Btn5");
    }
    void tapTimes(std::string_view path, int times) {
        while (times-- > 0)
            game.tap(path);
    }
    /// Reads and closes the message box.
    std::string message() {
        // Title and text are joined by a bar, so a test can match the title alone by its
        // beginning.
        const std::string text = game.text("AlertPage.Title") + "|" + game.text("AlertPage.Alert");
        game.tap("AlertPage.Done");
        return text;
    }
    // Needs a selection, so a list must have been opened first.
    int selected() { return *app().selection.PID; }
};

TEST_F(ContractTalks, TheUserSignsAFreeAgentAndReleasesHimAgain) {
    game.tap("MainMenuPersonel.Btn4");
    PlayerRecord& player = league().player(selected());
    player.Overall = 50; // He asks for 3.36.
    player.SignDesire = 100;
    player.Vitals.Age = 30;
    // The opening offer is drawn from the record, so the rating, desire and age above have to be
    // set before the tab opens.
    openContractTab("PlayerBio");
    game.tap("PlayerBio.ContractPage.YearsMinus");
    game.tap("PlayerBio.ContractPage.RolePlus");
    game.tap("PlayerBio.ContractPage.OptionPlus");
    tapTimes("PlayerBio.ContractPage.WagePlus", 20);
    // A step is an eightieth of the opening wage, here 0.042. Twenty of them add 0.84 to 3.36.
    EXPECT_EQ(game.text("PlayerBio.ContractPage.Wage"), "4.20百万");
    EXPECT_EQ(game.text("PlayerBio.ContractPage.InterestDisp"), "100");

    league().vars.TeamFunds = 4;
    game.tap("PlayerBio.ContractPage.Offer");
    EXPECT_EQ(message(), "Not Enough Funds|你没有这个提议所需的资金.");
    EXPECT_EQ(dynamic_cast<ui::Text&>(game.node("PlayerBio.ContractPage.Wage")).style().color.rgb,
              0xFF0000u);

    // Funds of 5 cover one year at 4.20 but not the 8.40 of the whole contract: the offer is
    // checked against a single year's wage.
    league().vars.TeamFunds = 5;
    game.tap("PlayerBio.ContractPage.Offer");
    EXPECT_EQ(message(), "接受合同|" + fullName(player) +
                             " 已经接受了你的提议 明星 在你球队中的角色. 合同会支付 " +
                             player.LastName + " 总数为 8.40百万共 2 年.");
    EXPECT_EQ(game.text("RosterPlayerDisp[0].Contract"),
              league().userTeam().ClubName + " 2 年, 4.20百万");

    game.tap("PlayerBio.SignOrDrop.Drop");
    EXPECT_THAT(message(), HasSubstr("掉下来了  你将不会被退还他的任何现款4.20百万合同在今年"));
    // He is a free agent again, so the open profile goes back to offering him a contract.
    EXPECT_TRUE(game.shows("PlayerBio.ContractPage"));
    EXPECT_EQ(player.TeamId, noTeam);
    EXPECT_THAT(checkLeague(league()), IsEmpty());
}

TEST_F(ContractTalks, InFreeAgencyTheUserOutbidsARivalAndHasHisManThreeWeeksLater) {
    league().vars.SeasonPhase = SeasonPhase::FreeAgencyWeek1;
    // Opens the free agent list through its route, since the phase was changed without passing
    // through the off-season screens.
    FncFASortBtn1(app());
    PlayerRecord& player = league().player(selected());
    player.Overall = 50;
    // The rival's offer matches what an overall of 50 asks for, so the user's unchanged opening
    // offer cannot beat it.
    placeOffer(league(), player.PlayerId, 4, 3.36, 3);
    openContractTab("PlayerBio");
    game.tap("PlayerBio.ContractPage.Offer");
    EXPECT_THAT(message(), testing::EndsWith(" 如果你把薪水提高到8%"));

    // Six steps of 0.042 bring 3.36 to 3.612, which is 7.5 percent more and enough to lead.
    tapTimes("PlayerBio.ContractPage.WagePlus", 6);
    game.tap("PlayerBio.ContractPage.Offer");
    EXPECT_THAT(message(), testing::StartsWith("提供合同|"));
    // The offer now stands instead of being signed, so it can still be withdrawn.
    EXPECT_TRUE(game.shows("PlayerBio.RetractOffer"));
    EXPECT_EQ(game.text("RosterPlayerDisp[0].Contract"),
              league().userTeam().CityName + " 3 年, 3.61百万");
    game.tap("PlayerBio.Close");

    league().FreeAgencyCounter = 5; // The rivals have had all their rounds.
    for (int week = 1; week <= 3; ++week) {
        // Checked before each tap, so he must still be without a team after two weeks and join on
        // the third.
        EXPECT_EQ(player.TeamId, noTeam);
        game.tap("OffSeasonTasks.Next");
    }
    EXPECT_EQ(league().userRoster().back(), player.PlayerId);
    EXPECT_EQ(game.text("TextLineMC[0].Headline"),
              shortName(player) + " 接受合同 " + league().userTeam().CityName);
}

TEST_F(ContractTalks, TheFreeAgentListFollowsTheKeyAndThePositionFilter) {
    game.tap("MainMenuPersonel.Btn4");
    PlayerRecord& runner = league().player(league().FreeAgents.back());
    // Meant to top the list by this key, while the position set below lets the filter be told
    // apart from the sorting.
    runner.FastBreak = 101;
    runner.Position = CourtPosition::C;
    game.tap("FreeAgentsMCnD.minus2");
    EXPECT_EQ(game.text("FreeAgentsMCnD.StatSort"), "快攻");
    // Sorting again moves the selection to the new first row.
    EXPECT_EQ(selected(), runner.PlayerId);
    game.tap("PlayerBioSideScreen.Nav.SortRight");
    EXPECT_EQ(league().player(selected()).Position, CourtPosition::PG);

    game.tap("MainMenuPersonel.Btn4");
    // Entering from the menu again puts the key back to 总评 but keeps the position filter.
    EXPECT_EQ(game.text("FreeAgentsMCnD.StatSort"), "总评");
    EXPECT_EQ(game.text("PlayerBioSideScreen.TopText"), "PG");
}

TEST_F(ContractTalks, InFreeAgencyNoRowShowsUnderTheSortBarWhereverTheListLies) {
    league().vars.SeasonPhase = SeasonPhase::FreeAgencyWeek1;
    FncFASortBtn1(app());
    const ui::Rect bar = game.node("FreeAgentsMCnD").boxOnCanvas();
    // The drags add up, as the list is not reset between them. The small ones leave rows partly
    // under the bar, and the last tries to pull the list far beyond its end.
    for (const double distance : {-7.0, -26.0, -40.0, 200.0, -3000.0}) {
        game.drag({300, 400}, distance);
        // What can be seen of a row is its box cut by its mask; that part must not meet the bar.
        // Every row therefore needs a mask.
        for (const auto& row : app().screen.ArrayDisp1)
            EXPECT_TRUE((row->boxOnCanvas() & *row->mask() & bar).empty()) << distance;
    }
}

TEST_F(ContractTalks, TheUserFillsTheVacantScoutsPostFromTheUnemployed) {
    game.tap("MainMenuPersonel.Btn2");
    EXPECT_EQ(game.text("CoachDisp2[2].Name"), "空的职员位置");
    game.tap("CoachDisp2[2]");
    game.tap("PlayerBioSideScreen.Nav.SortLeft");
    EXPECT_EQ(game.text("PlayerBioSideScreen.TopText"), "奉献");
    game.tap("CoachDisp[2]");
    CoachRecord& coach = league().coach(selected());
    coach.Morale = 100;
    openContractTab("CoachBio");
    // The offer opens with the assistant's post, which the user's team has already filled.
    game.tap("CoachBio.ContractPage.Offer");
    EXPECT_EQ(message(), "已填补的职位| 助理教练 职位已经在你的球队中被填补.");

    // One post down is the scout's, the vacant one.
    game.tap("CoachBio.ContractPage.RoleMinus");
    tapTimes("CoachBio.ContractPage.WagePlus", 2);
    game.tap("CoachBio.ContractPage.Offer");
    EXPECT_THAT(message(), testing::StartsWith("接受合同|"));
    EXPECT_EQ(league().userTeam().ScoutId, coach.CoachId);

    // The list is new, and the profile's arrows step from its first row.
    game.tap("PlayerBioSideScreen.Presentation1.BioBtn");
    game.tap("CoachBio.CoachCycle.CyclePlayersPlus");
    EXPECT_EQ(selected(), app().screen.ArrayDisp1[1].Ident);
}

TEST_F(ContractTalks, AReleasedCoachLeavesHisPostVacant) {
    game.tap("MainMenuPersonel.Btn2");
    game.tap("PlayerBioSideScreen.Presentation1.BioBtn");
    // Stepping back from the head coach goes round to the end of the staff, passes over the vacant
    // scout's post and lands on the assistant.
    game.tap("CoachBio.CoachCycle.CyclePlayersMinus");
    EXPECT_EQ(game.text("CoachBio.coachstats.role"), "助理教练职业生涯");
    game.tap("CoachBio.Btn5");
    game.tap("CoachBio.SignOrDrop.Drop");
    EXPECT_THAT(message(), testing::StartsWith("Coach Fired|"));
    // The profile stays open after the release and must show his new standing at once.
    EXPECT_EQ(game.text("CoachBio.Team"), "失业者");
    EXPECT_EQ(game.text("CoachBio.ContractPage.Role"), "主教练");
    game.tap("CoachBio.Close");
    EXPECT_EQ(game.text("CoachDisp2[1].Name"), "空的职员位置");
}

TEST_F(ContractTalks, AmongTheRetiredTheArrowsPassOverPlayersAndThereAreNoTalks) {
    const CoachId scout = league().Unemployed.front();
    // Gives him the role whose statistics panel is read below.
    league().coach(scout).StaffRole = StaffRole::Scout;
    moveCoach(league(), scout, justRetired);
    movePlayer(league(), league().FreeAgents.back(), justRetired);
    league().vars.SeasonPhase = SeasonPhase::RetiredTask;
    // Opened after both moves, so that the list holds the retired coach and the retired player.
    RetiredPlayers(app());
    game.tap("CoachDisp[0]");
    game.tap("PlayerBioSideScreen.Presentation1.BioBtn");
    game.tap("CoachBio.CoachCycle.CyclePlayersPlus");
    // He is the only coach in the list, so stepping past the player brings the arrows back to him.
    EXPECT_EQ(selected(), scout);
    EXPECT_EQ(game.text("CoachBio.scoutstats.scouthours"), "--");
    game.tap("CoachBio.Btn5");
    EXPECT_FALSE(game.shows("CoachBio.ContractPage"));
}

} // namespace
} // namespace zelvor
