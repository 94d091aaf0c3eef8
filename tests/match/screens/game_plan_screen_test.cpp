/*
 * Drives the roster cards and the coaching page by taps and checks both the text shown and the
 * league records behind it. The pages are entered from the hub or, in the last test, from the
 * substitutions button of a game about to start. Cards are addressed by zero-based roster place,
 * and the records are read through references, so a check after a tap sees the new value.
 */
#include "game_day_test.h"
#include "league/moves.h"

namespace zelvor {
namespace {

class GamePlanScreen : public GameDayTest {
protected:
    static std::string card(int place, std::string_view child) {
        return fmt::format("RosterStarters[{}].{}", place, child);
    }
    void pick(int place) { game.tap(card(place, "SelectorPlayer")); }
    // Looks the player up by his place at the time of the call; after a swap the same place gives
    // another player.
    PlayerRecord& playerAt(int place) { return league().player(league().userRoster()[place]); }
};

TEST_F(GamePlanScreen, TwoTapsSwapTwoPlayersUnlessTheViewChangedBetween) {
    const Lineup before = league().userRoster();
    game.tap("MainTeamMenu.Btn3");
    pick(1);
    game.tap("SubsGamePlan.GamePlan");
    EXPECT_EQ(game.count("RosterMatchups"), 0);
    game.tap("SubsGamePlan.LineupBtns.Subs");
    // Changing the view dropped the first pick. Had place 1 still been selected, this tap would
    // complete a swap and the roster would differ from before.
    pick(0);
    EXPECT_EQ(league().userRoster(), before);
    pick(7);
    EXPECT_EQ(league().userRoster()[0], before[7]);
    // The label counts from one, so place 7 reads 8.
    EXPECT_EQ(game.text(card(7, "SelectorPlayer.Starting")), "8");

    game.tap("SubsGamePlan.LineupBtns.AutoMins");
    EXPECT_NE(league().userRoster()[0], before[7]);
    game.tap("SubsGamePlan.CloseSubs");
    EXPECT_TRUE(game.shows("MainTeamMenu"));
}

TEST_F(GamePlanScreen, MinutesAndIntensitiesAreSetOnTheCardsAndReported) {
    const PlayerRecord& player = playerAt(2);
    // A copy, because player refers to the live record that the taps below change.
    const int minutes = player.PlannedMinutes;
    game.tap("MainTeamMenu.Btn3");
    game.tap(card(2, "minus"));
    EXPECT_EQ(game.text("SubsGamePlan.DisplayIntensity"),
              fmt::format("{} 上场时间减少至 {}    239/240", player.LastName, minutes - 1));
    // The first plus restores the 240 in total; the second has no minute left to give, so the card
    // ends at its first value and not one above it.
    game.tap(card(2, "plus"));
    game.tap(card(2, "plus"));
    EXPECT_EQ(game.text(card(2, "Mins")), std::to_string(minutes));

    game.tap(card(2, "SelectorDef"));
    EXPECT_EQ(game.text("SubsGamePlan.DisplayIntensity"), player.LastName + " 防守强度改变 高");
    EXPECT_EQ(player.DefensiveIntensity, 2);
    EXPECT_EQ(player.OffensiveIntensity, 0);
}

TEST_F(GamePlanScreen, APlayerBeyondTheFifteenthCanBeBroughtIn) {
    // With sixteen players the last one sits at place 15, the first place past the fifteenth.
    while (league().userRoster().size() < 16)
        movePlayer(league(), league().FreeAgents.front(), league().vars.UserTeamId);
    const PlayerId last = league().userRoster().back();
    game.tap("MainTeamMenu.Btn3");
    pick(0);
    game.tap("SubsGamePlan.More");
    game.tapAt({100, 520});
    EXPECT_EQ(league().userRoster().front(), last);
}

TEST_F(GamePlanScreen, TheCoachingPageSetsTheDefenceAndTheSliders) {
    const auto page = [](const char* child) {
        return fmt::format("SubsGamePlan.CoachingPageDisplay.{}", child);
    };
    const TeamRecord& team = league().userTeam();
    game.tap("MainTeamMenu.Btn3");
    game.tap("SubsGamePlan.GamePlan");
    // Five presses reach the zone defence, and two more reach the set whose modifiers all equal
    // their defaults.
    for (int press = 0; press < 5; ++press)
        game.tap(page("ChangeDefence"));
    EXPECT_EQ(game.text(page("DefenceSet")), "2-3 区域联防");
    EXPECT_EQ(team.DefenceSet.Block, 100);
    EXPECT_EQ(team.DefenceSet.OppTwo, -30);
    game.tap(page("ChangeDefence"));
    game.tap(page("ChangeDefence"));
    EXPECT_EQ(team.DefenceSet, DefenceModifiers{});

    for (int press = 0; press < 4; ++press)
        game.tap(page("OffRebBtn"));
    EXPECT_EQ(team.FastBreakSlider, -3);
    EXPECT_EQ(team.GetBackSlider, 0);
    EXPECT_EQ(game.node(page("FastBreak")).box().x, 665);
}

TEST_F(GamePlanScreen, OtherTeamsAllStarsOnlyChangePlaces) {
    // Half a season of wins counts as half a season played, which makes the All-Star game the next
    // stop.
    league().userTeam().Wins = league().vars.GamesPerTeam / 2;
    for (PlayerRecord& player : league().players)
        player.Season.Assists = player.PlayerId;
    quickSimulate();
    press("Watch");
    press("SubsButton");
    const auto stranger = std::ranges::find_if(
        ownLineup(), [&](PlayerId id) { return !league().isUser(league().player(id).TeamId); });
    const int place = static_cast<int>(stranger - ownLineup().begin());
    EXPECT_EQ(game.text(card(place, "Mins")), "--");
    // Aims at the middle of the selector's box instead of naming the node; the intensity must
    // still be 0 afterwards.
    game.tapAt(game.node(card(place, "SelectorOff")).boxOnCanvas().centre());
    EXPECT_EQ(league().player(*stranger).OffensiveIntensity, 0);

    game.tap("SubsGamePlan.CloseSubs");
    EXPECT_TRUE(shows("ApplyCoachingStartGame"));
}

} // namespace
} // namespace zelvor
