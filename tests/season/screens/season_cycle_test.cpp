/*
 * Follows the screens from the season awards through the bracket, the title, the progression
 * reports and the off-season tasks to a new season. Tests set up the league directly, enter
 * through a route such as EOYAwards or MainGame, and then tap buttons and read the text shown.
 * Changes to the league must come before the tap that opens the screen showing them. Several tests
 * restart the game to learn at which step the career was saved.
 */
#include "driver/screen_test.h"
#include "league/moves.h"
#include "league/person_text.h"
#include "shell/routes.h"
#include "support/sample_season.h"

namespace zelvor {
namespace {

class SeasonCycleTest : public ScreenTest {
protected:
    /// Decides the finals for team 0 and enters the hub, as the last game's button does.
    void reachChampion(TeamId userTeam = 0) {
        startCareer(game, {.team = userTeam});
        sweepUntil(league(), PlayoffStage::EndOfYear);
        MainGame(app());
    }

    std::string seeded(TeamId id) {
        return std::to_string(league().team(id).PlayoffSeed) + ". " + league().team(id).CityName;
    }
};

TEST_F(SeasonCycleTest, TheAwardsLeadToSeededPlayoffsThatAreSaved) {
    startCareer(game);
    finishRegularSeason(league());
    league().player(7).Season = {.FieldGoalsMade = 150, .Blocks = 40, .Points = 300, .Games = 20};
    // A rookie is a player drafted the year before the season, so 2000 keeps player 7 out of the
    // rookie award. Its row, the ninth, then has no winner and shows "--".
    league().player(7).DraftYear = 2000;
    EOYAwards(app());
    EXPECT_EQ(game.text("EOYAwardsMC.player0"), shortName(league().player(7)));
    // Both figures are per game: 300 points over 20 games give 15.0, and 40 blocks over 20 games
    // give 2.0.
    EXPECT_EQ(game.text("EOYAwardsMC.ppg0"), "15.0分");
    EXPECT_EQ(game.text("EOYAwardsMC.reb1"), "2.0盖帽");
    EXPECT_EQ(game.text("EOYAwardsMC.player8"), "--");
    // Leaving the awards is what starts the first round and saves. The single MVP year read after
    // the restart shows that the award was stored, and stored once.
    game.tap("EOYAwardsMC.NextBtn");

    game.restart();
    continueCareer(game);
    EXPECT_EQ(league().playoffsStarted, PlayoffStage::FirstRound);
    EXPECT_EQ(league().player(7).AwardYears[Award::Mvp].size(), 1U);
}

TEST_F(SeasonCycleTest, TheBracketPutsNextRoundsOpponentsSideBySide) {
    startCareer(game);
    sweepUntil(league(), PlayoffStage::SecondRound);
    game.tap("MainTeamMenu.Btn2");
    // Second-round places are already filled from the first-round winners: team 3 stands in slot 3
    // and again in Semi2.
    for (const auto& [field, team] : {std::pair{"1", 0},
                                      {"2", 11},
                                      {"3", 3},
                                      {"8", 8},
                                      {"W5", 9},
                                      {"Semi2", 3},
                                      {"Semi3", 2},
                                      {"SemiW4", 7}})
        EXPECT_EQ(game.text(std::string("PlayoffTreeMC.TeamName") + field), seeded(team));
    // Three states of a series: finished with four wins, paired but not yet played ("0"), and
    // still without opponents (an empty text rather than "0").
    EXPECT_EQ(game.text("PlayoffTreeMC.TeamWins1"), "4");
    EXPECT_EQ(game.text("PlayoffTreeMC.TeamWinsSemi1"), "0");
    EXPECT_EQ(game.text("PlayoffTreeMC.TeamWinsChamp1"), "");

    // Team 0 goes into the simulated round with eight players, and the bracket must still close
    // back to the hub.
    while (league().rosterSize(0) > 8)
        movePlayer(league(), league().roster(0).back(), noTeam);
    game.tap("PlayoffTreeMC.SimRound");
    game.tap("PlayoffTreeMC.Close");
    EXPECT_TRUE(game.shows("MainTeamMenu"));
}

TEST_F(SeasonCycleTest, ACareerContinuedAfterTheTitleIsNotSettledAgain) {
    reachChampion();
    EXPECT_EQ(game.text("NBAChampionsDisply.DisplayText"), "2016 总冠军");
    EXPECT_EQ(game.text("NBAChampionsDisply.DisplayText3"), "Congratulations");
    // The funds are read once the title screen is up, after the settlement, and the age before the
    // reports are passed, when players grow older. The restart below compares against both
    // moments.
    const double funds = league().vars.TeamFunds;
    const int age = league().player(0).Vitals.Age;
    game.tap("NBAChampionsDisply.NextBtn");
    game.tap("ProgressionMC.Advance");
    game.tap("ProgressionMCCoach.Advance");
    EXPECT_EQ(league().player(0).Vitals.Age, age + 1);

    game.restart();
    continueCareer(game);
    EXPECT_TRUE(game.shows("ProgressionMC"));
    // The save lies between the two steps. Funds and titles are as settled, so closing the season
    // did not run twice, while the age is back to its value before progression.
    EXPECT_EQ(league().vars.TeamFunds, funds);
    EXPECT_EQ(league().vars.TitlesWon, 1);
    EXPECT_EQ(league().player(0).Vitals.Age, age);
}

TEST_F(SeasonCycleTest, TheReportsColourNotableChangesAndPageRoundTheLeague) {
    reachChampion(29);
    EXPECT_EQ(game.text("NBAChampionsDisply.DisplayText3"), "");
    auto& history = league().player(league().userRoster()[0]).History;
    // The report takes the last entry less the first: 52 - 50 gives +2.0, and the dip to 40 in
    // between does not count.
    history[Rating::InsideAttempts] = {50, 40, 52};
    history[Rating::Passing] = {50, 52.1};
    history[Rating::BallSecurity] = {50, 47.9};
    game.tap("NBAChampionsDisply.NextBtn");
    const auto cell = [&](const std::string& name) {
        auto& text = dynamic_cast<ui::Text&>(game.node("PlayerProgressionMC[0]." + name));
        return std::pair{text.content(), text.style().color.rgb};
    };
    using Cell = std::pair<std::string, std::uint32_t>;
    // A change of exactly 2.0 keeps the ordinary ink. It takes more than that, here 2.1 either
    // way, to turn the figure green or red.
    EXPECT_EQ(cell("Ins"), Cell("+2.0", theme::ink.rgb));
    EXPECT_EQ(cell("Pass"), Cell("+2.1", 0x009900));
    EXPECT_EQ(cell("BSec"), Cell("-2.1", 0x990000));

    // The user has team 29, the last one, so the next team wraps round to 0. The coaches' report
    // further down opens on the user's team again, not on the team last paged to.
    game.tap("ProgressionMC.NextTeam");
    EXPECT_EQ(game.text("ProgressionMC.Team"), league().team(0).CityName);
    moveCoach(league(), league().userTeam().AssistantCoachId, 29, StaffRole::Scout);
    game.tap("ProgressionMC.Advance");
    EXPECT_EQ(game.text("ProgressionMCCoach.Team"), league().team(29).CityName);
    EXPECT_EQ(game.text("PlayerProgressionMCCoach[1].player"),
              shortName(*league().userStaff(StaffRole::Scout)));
}

TEST_F(SeasonCycleTest, TheOffSeasonListsWhoLeavesAndMovesOnTaskByTask) {
    reachChampion();
    const PlayerId expiring = league().userRoster()[0];
    // The year's end uses up this last contract year, and the age of 25 keeps the player from
    // leaving by retirement instead. Player 0 and coach 0 get ages that make them retire.
    league().player(expiring).ContractYears = 1;
    league().player(expiring).Vitals.Age = 25;
    league().player(0).Vitals.Age = 60;
    league().coach(0).Age = 400;
    for (const char* button :
         {"NBAChampionsDisply.NextBtn", "ProgressionMC.Advance", "ProgressionMCCoach.Advance"})
        game.tap(button);
    EXPECT_EQ(game.text("OffSeasonTasks.Task"), "退役的球员");
    EXPECT_EQ(app().selection.PID, 0);
    EXPECT_EQ(game.text("CoachDisp[0].Contract"), "Coach Retired");

    game.tap("OffSeasonTasks.Next");
    game.tap("MainMenuPreseason.Btn1");
    game.tap("OffSeasonTasks.CurrentTask");
    EXPECT_EQ(game.text("OffSeasonTasks.Task"), "Expired player contracts");
    EXPECT_EQ(app().selection.PID, expiring);

    // Moving on from the contracts task without signing the player again is what releases him.
    game.tap("MainMenuPreseason.Btn11");
    EXPECT_EQ(game.text("OffSeasonTasks.Task"), "签约工作人员");
    EXPECT_EQ(league().player(expiring).TeamId, noTeam);
}

TEST_F(SeasonCycleTest, FiveWeeksOfFreeAgencyEndAtTheHubWithTheNewSeasonSaved) {
    reachChampion();
    league().vars.SeasonPhase = SeasonPhase::FreeAgencyWeek1;
    FreeAgency(app());
    for (int week = 1; week <= 5; ++week) {
        game.tap("OffSeasonTasks.Next");
        // A week may bring several alerts or none, so they are dismissed until no more show; the
        // next week's button is tapped after that.
        while (game.shows("AlertList"))
            game.tap("AlertList.Done");
    }
    EXPECT_TRUE(game.shows("MainTeamMenu"));

    game.restart();
    continueCareer(game);
    EXPECT_EQ(league().playoffsStarted, PlayoffStage::Nope);
    EXPECT_EQ(league().vars.SeasonEndMarker, SeasonEndMarker::NewYear);
}

} // namespace
} // namespace zelvor
