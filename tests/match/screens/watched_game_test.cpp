/*
 * Plays a watched game through its screens: the tests press buttons and let time pass, then
 * compare what the page shows with the match and league behind it. The fixtures start a run from
 * the schedule, and the tests take it up from there. A time-out or substitution asked for during
 * play is only noted and is met at a later stop, so the tests press, wait for play to stop and
 * then look. Several write straight into the match or its players between two steps to bring about
 * a rare position.
 */
#include "game_day_test.h"
#include "league/moves.h"
#include "league/person_text.h"
#include "match/screens/game_marks.h"

namespace zelvor {
namespace {

class WatchedGame : public GameDayTest {
protected:
    WatchedGame() {
        // The mode is set before the run starts, because the tests take over a run that is already
        // under way.
        league().vars.PlayoffRunMode = PlayoffRunMode::NextGameDay;
        runFromSchedule("Simulate", 1);
    }

    // Counts the rows of the current quarter only. The continue button empties the list when a
    // quarter starts, so two counts can be compared only if no quarter began between them.
    std::size_t plays() { return day().match.PlayByPlay.size(); }
};

TEST_F(WatchedGame, StepsAtTheChosenSpeedWaitsAtBreaksAndIsBookedOnce) {
    press("Watch");
    // Ten seconds go by with no new row, which shows that the game waits for the coaching page to
    // be applied and does not start by itself.
    game.wait(10s);
    EXPECT_EQ(text("GameDisplay"), "等待跳球");
    EXPECT_EQ(plays(), 1u) << "the tip-off's row";
    press("ApplyCoachingStartGame");
    // Just short of three and a half seconds must bring no step at the opening speed. After the
    // change of speed, three seconds bring two: 1 row becomes 3.
    game.wait(3499ms);
    EXPECT_EQ(plays(), 1u);
    press("GameSpeedButtons.GameSpeed2");
    game.wait(3000ms);
    EXPECT_EQ(plays(), 3u);

    press("GameSpeedButtons.GameSpeed3");
    // Play stops at the break, where the clock already shows the coming quarter with its full
    // twelve minutes. A time-out makes no sense there, so its button is gone.
    watchUntilPlayStops();
    EXPECT_EQ(text("DisplayGameTime.DisplayQuarter"), "第2节");
    EXPECT_EQ(text("DisplayGameTime.DisplayMins"), "12:");
    EXPECT_FALSE(shows("TimeOutButton"));

    watchToTheBuzzer();
    // One game on the team's record after the buzzer: the result is booked when the game ends,
    // before the button for the next game is pressed.
    EXPECT_EQ(league().userTeam().gamesPlayed(), 1);
    EXPECT_FALSE(shows("SubsButton"));
    press("NextGameBtnToday");
    EXPECT_EQ(league().vars.RunMode, RunMode::SimulateAll);
}

TEST_F(WatchedGame, ATimeOutHoldsPlayUntilContinue) {
    watch();
    press("TimeOutButton");
    // The glow only says that the request is pending. Play runs on until the time-out can be
    // given, so the text on the display is checked after the stop.
    EXPECT_TRUE(game.node(onScreen("TimeOutButton")).glowing());
    watchUntilPlayStops();
    EXPECT_EQ(text("GameDisplay"), "比赛暂停");

    // Opening and closing the lineup must not end the time-out. A full second without a new row
    // proves that only the continue button does.
    const std::size_t before = plays();
    press("SubsButton");
    game.tap("SubsGamePlan.CloseSubs");
    game.wait(1s);
    EXPECT_EQ(plays(), before);
    press("NextQuarterBtnCont");
    game.wait(1s);
    EXPECT_NE(text("GameDisplay"), "比赛暂停");
}

TEST_F(WatchedGame, ASubstitutionHoldsPlayUntilThePlanCloses) {
    watch();
    // The wait lets the quarter's first step happen. Before it the button would open the lineup at
    // once, and the check that the lineup stays shut would fail.
    game.wait(100ms);
    press("SubsButton");
    EXPECT_FALSE(game.shows("SubsGamePlan"));
    watchUntilPlayStops();
    ASSERT_EQ(day().state, RunState::Substitution);

    // Both are copies, so the swaps below leave them as they were and they can serve for
    // comparison.
    const Lineup roster = league().userRoster(), before = ownLineup();
    // The player in FTPID is left on the court: if he stands at place 0, the man at place 1 goes
    // out instead.
    const int out = before[0] == day().match.FTPID ? 1 : 0;
    // The man at place 6 has fouled out, so the tap on him must be refused while the first choice
    // stays selected. The taps on out, 6 and 7 then bring in the man from place 7. Had 6 been
    // accepted, he would stand at the starter's place.
    league().player(before[6]).GameFouls = foulOutLimit;
    for (int place : {out, 6, 7})
        game.tap(fmt::format("RosterStarters[{}].SelectorPlayer", place));
    EXPECT_EQ(ownLineup()[out], before[7]);
    // The swap concerns this match only: the match has a lineup of its own, and the club's roster
    // keeps its order.
    EXPECT_EQ(league().userRoster(), roster);

    const std::size_t held = plays();
    game.tap("SubsGamePlan.CloseSubs");
    EXPECT_EQ(text(fmt::format("PlayerStatsMC[{}].player", out)),
              shortName(league().player(before[7])));
    // Closing the lineup is enough to resume after a substitution. One step follows within 100 ms,
    // without the continue button.
    game.wait(100ms);
    EXPECT_EQ(plays(), held + 1);
}

// Covers the two ways in which the same button works. Until a quarter's first step it opens the
// lineup directly, and after that it files a request which waits for a stop.
TEST_F(WatchedGame, BeforeAQuartersFirstStepTheSubsButtonOpensTheLineupAtOnce) {
    watch();
    press("SubsButton");
    ASSERT_TRUE(game.shows("SubsGamePlan.LineupBtns"));
    game.tap("SubsGamePlan.CloseSubs");
    EXPECT_TRUE(shows("NextQuarterBtnCont"));
    EXPECT_FALSE(shows("TimeOutButton"));
    game.wait(1s);
    EXPECT_EQ(text("DisplayGameTime.DisplayMins"), "12:") << "play waits for the continue button";
    EXPECT_EQ(plays(), 1u) << "the tip-off's row";

    press("NextQuarterBtnCont");
    EXPECT_EQ(plays(), 0u) << "the quarter's plays start afresh, as after a break";
    // The quarter has been started but has taken no step yet, so the lineup still opens at once.
    // This time play is not held, and the clock runs on beneath the page.
    press("SubsButton");
    game.wait(1s);
    EXPECT_NE(text("DisplayGameTime.DisplayMins"), "12:") << "play goes on under the lineup";
    EXPECT_TRUE(game.shows("SubsGamePlan.LineupBtns"));
    game.tap("SubsGamePlan.CloseSubs");
    EXPECT_FALSE(shows("NextQuarterBtnCont"));
    EXPECT_TRUE(shows("TimeOutButton"));

    // Steps have been played by now, so the press leaves the lineup closed and only sets
    // pendingSubs.
    press("SubsButton");
    EXPECT_FALSE(game.shows("SubsGamePlan"));
    EXPECT_TRUE(day().match.pendingSubs);
}

TEST_F(WatchedGame, ABreakPutsTheLampsOutAndTheRequestsStillStand) {
    watch();
    game.wait(1s);
    // The buzzer sounds before either request finds its moment.
    day().match.clock.gameMins = 0;
    // With no time left on the clock the period ends before a stop at which the requests could be
    // met, so both are carried into the break.
    day().match.clock.gameSeconds = 0;
    press("TimeOutButton");
    press("SubsButton");
    // The glow and the lamp's colour go together.
    const auto lit = [this](std::string_view button) {
        // Checks that button and lamp agree and returns the state they share, so that each use
        // tests both. The cast throws if the lamp's node is not a text.
        const bool glows = game.node(onScreen(button)).glowing();
        const std::string lamp =
            fmt::format("{}.{}", button, button == "SubsButton" ? "Subs" : "Timeout");
        EXPECT_EQ(dynamic_cast<ui::Text&>(game.node(onScreen(lamp))).style().color.rgb,
                  (glows ? lampOn : lampOff).rgb)
            << button;
        return glows;
    };
    ASSERT_TRUE(lit("TimeOutButton") && lit("SubsButton"));
    watchUntilPlayStops();
    ASSERT_EQ(day().state, RunState::Break);
    EXPECT_FALSE(lit("SubsButton"));
    // Lamp and request are separate things: the break puts out the lamp, but both flags stay set
    // and still count in the next quarter.
    EXPECT_TRUE(day().match.pendingTimeout && day().match.pendingSubs);

    press("NextQuarterBtnCont");
    EXPECT_FALSE(lit("TimeOutButton"));
    EXPECT_FALSE(lit("SubsButton"));
    // Read while the request is still pending, so the time-out is already paid for. The next press
    // is taken as a cancellation and gives it back, although the lamp was dark.
    const int left = league().userTeam().TimeoutsLeft;
    press("TimeOutButton");
    EXPECT_EQ(league().userTeam().TimeoutsLeft, left + 1) << "the press cancels, and refunds";
    EXPECT_FALSE(lit("TimeOutButton"));

    // The substitution asked for before the break comes at the first dead ball.
    watchUntilPlayStops();
    EXPECT_EQ(day().state, RunState::Substitution);
    EXPECT_TRUE(game.shows("SubsGamePlan.LineupBtns"));
    EXPECT_FALSE(lit("SubsButton"));
}

TEST_F(WatchedGame, FreeThrowsAfterTheLineupTakeClockTimeUnlessItWasReachedFromTheCoachingPage) {
    watch();
    game.wait(1s);
    // Turns minutes and seconds into one number, so that a step which crosses a full minute is
    // still measured rightly.
    const auto secondsLeft = [](const GameClock& clock) {
        return clock.gameMins * 60 + clock.gameSeconds;
    };
    // Both rounds play on in the same match, so each sets up the free throw afresh. The only
    // difference is whether the coaching page is pressed after the request for the lineup.
    for (const bool fromCoachingPage : {false, true}) {
        SCOPED_TRACE(fromCoachingPage ? "from the coaching page" : "the lineup");
        Match& match = day().match;
        match.possesion = *match.userSide;
        match.NextGamePlay = EngineStep::FreeThrows;
        match.FTPID = ownLineup()[1];
        match.FTC = 1;
        match.FTShot = 0;
        match.Skiptime = match.SubsPossible = true;
        press("SubsButton");
        if (fromCoachingPage)
            press("CoachingButton");
        game.wait(100ms);
        ASSERT_EQ(day().state, RunState::Substitution);
        EXPECT_TRUE(game.shows("SubsGamePlan.LineupBtns"));

        const double before = secondsLeft(match.clock);
        game.tap("SubsGamePlan.CloseSubs");
        game.wait(100ms);
        // Makes sure that the step just measured was the throw by the man at place 1, and not some
        // other play.
        ASSERT_EQ(match.lastPlay.player, ownLineup()[1]);
        const double used = before - secondsLeft(match.clock);
        if (fromCoachingPage) {
            EXPECT_EQ(used, 0);
        } else {
            // From 7 to 17 seconds is what an ordinary step takes. By way of the coaching page the
            // clock must stand still.
            EXPECT_GE(used, 7);
            EXPECT_LE(used, 17);
        }
    }
}

TEST_F(WatchedGame, PlayGoesOnUnderTheCoachingPageWhichNeverRestartsAFinishedGame) {
    watch();
    // Plays through the breaks until the last period has begun, so that the next stop can be the
    // end of the game.
    while (!day().match.clock.inLastPeriod()) {
        watchUntilPlayStops();
        press("NextQuarterBtnCont");
    }
    press("CoachingButton");
    EXPECT_FALSE(game.shows("SubsGamePlan.LineupBtns"));
    // Three double teams are asked for but the third is not accepted: place 1 reads Yes and place
    // 2 reads No.
    for (int place : {0, 1, 2})
        game.tap(fmt::format("RosterMatchups[{}].Double", place));
    EXPECT_EQ(game.text("RosterMatchups[1].Off"), "Yes");
    EXPECT_EQ(game.text("RosterMatchups[2].Off"), "No");

    // A lead that rules out an overtime.
    league().player(day().match.Home[0]).Game.FreeThrowsMade += 100;
    // The score rises by as much as the player's free throws, so that the scoreboard and the box
    // score still agree.
    day().match.HomeScoreVar += 100;
    watchUntilPlayStops();
    // The game has ended beneath the page. Closing the page must neither resume it nor book it
    // again, hence the second wait and the count of one game.
    game.tap("SubsGamePlan.CloseSubs");
    watchUntilPlayStops();
    EXPECT_TRUE(shows("NextGameBtnToday"));
    EXPECT_FALSE(shows("NextQuarterBtnCont"));
    EXPECT_EQ(league().userTeam().gamesPlayed(), 1);
}

TEST_F(WatchedGame, AGameThatNobodyCanScoreInEndsInItsTwentiethOvertimeAndIsBooked) {
    for (PlayerRecord& player : league().players) {
        player.Statline = {}; // None has played.
        player.Defence = 100;
    }
    // With these players the score stays level through one overtime after another. The game can
    // end only because the twentieth is played by other rules, which let shots go in.
    watch();
    watchToTheBuzzer();
    EXPECT_EQ(day().match.clock.OTVariable, 20);
    EXPECT_TRUE(shows("NextGameBtnToday"));
    EXPECT_EQ(league().userTeam().gamesPlayed(), 1);
}

TEST_F(WatchedGame, TheTacticsPageGivesOrdersAndEndsWithItsGame) {
    league().vars.ActionPoints = 11;
    watch();
    game.wait(1s);
    press("SwitchBoxScores");
    EXPECT_EQ(text("PBPLayout.PBPPlayUpdate[0].PlayDisp"), text("GameDisplay"));
    // The list of plays has seven rows, 0 to 6, with the latest on top.
    EXPECT_TRUE(shows("PBPLayout.PBPPlayUpdate[6]"));
    EXPECT_FALSE(shows("PBPLayout.PBPPlayUpdate[7]"));
    EXPECT_TRUE(shows("PBPLayout.GoldButton[7]")) << "six time-outs and two actions";

    // The order matters. FastShot comes after UseTime and replaces it, since the pace holds one
    // value. Name moves on to the man at place 1 and SetPlay picks the play before RunPlay arms
    // them.
    for (const char* button : {"UseTime", "FastShot", "Foul", "Name", "SetPlay", "RunPlay"})
        press(fmt::format("PBPLayout.{}", button));
    EXPECT_EQ(day().match.TimeManagement, PaceOrder::Fast);
    EXPECT_TRUE(day().match.IntentionalFoul);
    EXPECT_TRUE(day().match.PlayerPlayByPlay.RunPlayArmed);
    EXPECT_EQ(text("PBPLayout.Name.Name"), shortName(league().player(ownLineup()[1])));
    EXPECT_EQ(text("PBPLayout.SetPlay.SetPlay"), "突破");
    // The orders have used up action points, so the last of the eight marks has gone.
    EXPECT_FALSE(shows("PBPLayout.GoldButton[7]"));

    watchToTheBuzzer();
    // The order to foul ends with the game: the flag reads false even after the button is pressed
    // again.
    press("PBPLayout.Foul");
    EXPECT_FALSE(day().match.IntentionalFoul);
    press("NextGameBtnToday");
    EXPECT_TRUE(shows("PBPLayout")) << "the page stays over the run's next game";
}

TEST_F(WatchedGame, AFitPlayerWhomHalfTimeSentPastTheTwelfthPlaceCanBeBroughtBack) {
    // A reference, so it follows the swaps made below. The two players are kept by id because
    // their places change.
    const Lineup& lineup = ownLineup();
    ASSERT_GT(lineup.size(), shownPlaces);
    const PlayerId centre = lineup[0], last = lineup.back();
    // The last place holds the only big man on the bench.
    league().player(centre).Position = CourtPosition::C;
    // With only guards on the rest of the bench, the last man is the one replacement who shares
    // the centre's position. That fixes who trades places with him at half-time.
    for (auto bench = lineup.begin() + playersOnCourt; bench != lineup.end(); ++bench)
        league().player(*bench).Position = *bench == last ? CourtPosition::C : CourtPosition::PG;
    watch();
    watchUntilPlayStops();
    press("NextQuarterBtnCont");
    // The fouls are set only in the last minute of the second quarter, so that they bear on the
    // choice made at half-time and hardly on the play before it.
    while (day().match.clock.gameMins > 0)
        game.wait(100ms);
    league().player(centre).GameFouls = 4;
    watchUntilPlayStops();
    ASSERT_EQ(text("DisplayGameTime.DisplayQuarter"), "第3节");
    ASSERT_EQ(lineup.back(), centre) << "in foul trouble, he sits out the third quarter";
    ASSERT_EQ(lineup[0], last);
    EXPECT_THAT(boxRows(), testing::Contains(centre));

    press("SubsButton");
    // A card's number equals the player's place only if each earlier place has a card too. That
    // holds for thirteen players, but with more the unplayed ones past the twelfth place would be
    // left out.
    const std::string card = fmt::format("RosterStarters[{}]", lineup.size() - 1);
    EXPECT_EQ(game.text(card + ".SelectorPlayer.Name"), shortName(league().player(centre)));
    EXPECT_EQ(game.text(card + ".SelectorPlayer.Starting"), "IR");
    // He comes back for the one who took his place, who has not played yet and stays in sight.
    ASSERT_FALSE(hasPlayed(league().player(last)));
    game.tap(card + ".SelectorPlayer");
    game.tap("RosterStarters[0].SelectorPlayer");
    EXPECT_EQ(lineup[0], centre);
    EXPECT_EQ(game.text(card + ".SelectorPlayer.Name"), shortName(league().player(last)));
    game.tap("SubsGamePlan.CloseSubs");
    EXPECT_EQ(boxRows()[0], centre);
}

// In a game the lineup shows a place past the twelfth only to one who has played in it or whose
// card it has shown already, so that a swap hides nobody whom the user could bring back.
TEST_F(WatchedGame, ASwapPastTheTwelfthPlaceHidesNobody) {
    const Lineup& lineup = ownLineup();
    ASSERT_GT(lineup.size(), shownPlaces);
    watch();
    // Counted from 0, place 12 is the thirteenth and place 11 the twelfth. The minute of play
    // below is what earns the thirteenth man his card.
    const int played = shownPlaces, fresh = shownPlaces - 1;
    league().player(lineup[played]).Game.Seconds = 60;
    const PlayerId freshOne = lineup[fresh], playedOne = lineup[played];
    ASSERT_FALSE(hasPlayed(league().player(freshOne)));
    press("SubsButton");
    const auto card = [](int place) { return fmt::format("RosterStarters[{}]", place); };
    ASSERT_EQ(game.count("RosterStarters"), shownPlaces + 1) << "the twelve and the one who played";

    // The two trade places. The man now at place 12 has not played, but his card was on show
    // before the swap, so it must stay and the count must remain thirteen.
    game.tap(card(fresh) + ".SelectorPlayer");
    game.tap(card(played) + ".SelectorPlayer");
    EXPECT_EQ(lineup[played], freshOne);
    EXPECT_EQ(game.count("RosterStarters"), shownPlaces + 1);
    EXPECT_EQ(game.text(card(played) + ".SelectorPlayer.Name"),
              shortName(league().player(freshOne)));
    EXPECT_EQ(game.text(card(played) + ".SelectorPlayer.Starting"), "IR");
    game.tap("SubsGamePlan.CloseSubs");
    press("SubsButton");
    EXPECT_EQ(game.count("RosterStarters"), shownPlaces + 1) << "nor when the lineup opens again";

    // The man who was pushed past the twelfth place can still be chosen, and goes straight into
    // the first five.
    game.tap(card(played) + ".SelectorPlayer");
    game.tap(card(0) + ".SelectorPlayer");
    EXPECT_EQ(lineup[0], freshOne);
    game.tap("SubsGamePlan.CloseSubs");
    EXPECT_THAT(boxRows(), testing::Contains(playedOne));
}

/// A club of fifteen, at the choice before its next game.
class WatchedGameOfFifteen : public GameDayTest {
protected:
    WatchedGameOfFifteen() {
        // Each move takes the first free agent off the list and adds him to the user's club, until
        // the roster is full. This is done before the run starts, so that the match lineup has all
        // fifteen.
        while (league().userRoster().size() < maxRosterSize)
            movePlayer(league(), league().FreeAgents.front(), league().vars.UserTeamId);
        runFromSchedule("Simulate", 0);
    }

    /// The players of the lineup's cards, card by card.
    std::vector<PlayerId> cards() {
        std::vector<PlayerId> ids;
        // Reads the player's id from each row, in the order shown. The cast throws if a card is
        // not a row.
        for (int card = 0; card < game.count("RosterStarters"); ++card)
            ids.push_back(
                dynamic_cast<ui::Row&>(game.node(fmt::format("RosterStarters[{}]", card))).Ident);
        return ids;
    }
    /// The hub may open with a trade that another club offers.
    void turnDownTrades() {
        // A loop, because another offer may follow the one just turned down.
        while (game.shows("FASortOptionsMC"))
            game.tap("FASortOptionsMC.Trade.Btn5");
    }
    // Returns a copy, which later swaps do not touch. The lineup must hold at least twelve
    // players.
    static std::vector<PlayerId> firstTwelve(const Lineup& lineup) {
        return {lineup.begin(), lineup.begin() + shownPlaces};
    }
};

TEST_F(WatchedGameOfFifteen, PastTheTwelfthPlaceTheLineupShowsOnlyThoseWhoHavePlayed) {
    const Lineup& lineup = ownLineup();
    ASSERT_EQ(lineup.size(), maxRosterSize);
    press("Watch");
    // The thirteenth has not played, the fourteenth has.
    league().player(lineup[shownPlaces + 1]).Game.Seconds = 60;
    press("SubsButton");
    std::vector<PlayerId> expected = firstTwelve(lineup);
    // The thirteenth is skipped, so the card at index 12 belongs to the man at place 13. Here a
    // card's number and a place differ.
    expected.push_back(lineup[shownPlaces + 1]);
    EXPECT_EQ(cards(), expected);
    EXPECT_EQ(game.text(fmt::format("RosterStarters[{}].SelectorPlayer.Starting", shownPlaces)),
              "IR");
}

TEST_F(WatchedGameOfFifteen, TheCardsShownInOneGameAreForgottenInTheNext) {
    press("Watch");
    const PlayerId twelfth = ownLineup()[shownPlaces - 1];
    // Opening the lineup before the start puts the twelfth man's card on record for this game,
    // which is what the next game must have forgotten.
    press("SubsButton");
    ASSERT_THAT(cards(), testing::Contains(twelfth));
    game.tap("SubsGamePlan.CloseSubs");
    press("GameSpeedButtons.GameSpeed3");
    press("ApplyCoachingStartGame");
    watchToTheBuzzer();
    ASSERT_EQ(league().userTeam().gamesPlayed(), 1);
    press("NextGameBtnToday");
    turnDownTrades();
    ASSERT_TRUE(game.shows("MainTeamMenu"));

    // Between the games he goes to the end of the roster.
    const Lineup& roster = league().userRoster();
    // The index is looked up at the moment of the tap, since the first game may have left him at
    // another place.
    game.tap("MainTeamMenu.Btn3");
    game.tap(fmt::format("RosterStarters[{}].SelectorPlayer",
                         std::ranges::find(roster, twelfth) - roster.begin()));
    game.tap(fmt::format("RosterStarters[{}].SelectorPlayer", maxRosterSize - 1));
    ASSERT_EQ(roster.back(), twelfth);
    game.tap("SubsGamePlan.CloseSubs");
    turnDownTrades();

    runFromSchedule("Simulate", 0);
    press("Watch");
    ASSERT_EQ(ownLineup().back(), twelfth);
    // If he had played he would have a right to a card. As he has not, only a memory left over
    // from the last game could show him.
    ASSERT_FALSE(hasPlayed(league().player(twelfth)));
    press("SubsButton");
    EXPECT_EQ(cards(), firstTwelve(ownLineup()));
}

TEST_F(WatchedGame, TheBoxScoreMarksAPlayersConditionAndMatchup) {
    PlayerRecord& centre = league().player(ownLineup()[0]);
    const Lineup& opponents = day().match.lineup(opposite(*day().match.userSide));
    PlayerRecord& opponent = league().player(opponents[0]);
    press("Watch");
    const auto icons = [&] {
        // The values are changed behind the page's back, so a button is pressed before the marks
        // are read. Icons that are not found are left out, and a star marks one that glows.
        press("GameSpeedButtons.GameSpeed1");
        std::string seen;
        for (const char* name : {"OnFire", "ColdStreak", "onfromthree", "coldfromthree", "Tired",
                                 "Injured", "Padlock", "KeyD"})
            if (const ui::Node* icon = game.find(onScreen("PlayerStatsMC[0].") + name))
                seen += fmt::format("{}{} ", name, icon->glowing() ? "*" : "");
        return seen;
    };
    const auto set = [&](double two, double three, double energy, double defence) {
        centre.TwoPointHotCold = two;
        centre.ThreePointHotCold = three;
        centre.Energy = energy;
        opponent.Defence = defence;
    };
    set(29, -9, 60, 80);
    // Each value lies just on the quiet side of its limit: 29 for twos, -9 for threes and 60 for
    // energy bring no mark.
    EXPECT_EQ(icons(), "");
    set(30, -10, 59.9, 55);
    // One step further and the marks appear: 30 gives OnFire, -10 gives coldfromthree and 59.9
    // gives Tired. A defence of 55 brings KeyD, where 80 brought nothing.
    EXPECT_EQ(icons(), "OnFire coldfromthree Tired KeyD ");
    set(30, 40, 60, 95);
    // The 30 for twos gave a plain OnFire before and glows now that the threes stand at 40, so the
    // glow does not hang on the twos alone.
    EXPECT_EQ(icons(), "OnFire* onfromthree* Padlock* ");
    set(-50, 0, 60, 95);
    centre.InjuryGames = 1;
    // The opponent's defence is still 95, but with the injury the Padlock is no longer shown.
    EXPECT_EQ(icons(), "ColdStreak* Injured ");

    // The button goes round three views: the first press leads to the list of plays, the second to
    // the opponents and the third back to the user's own team.
    press("SwitchBoxScores");
    press("SwitchBoxScores");
    EXPECT_EQ(text("PlayerStatsMC[0].player"), shortName(opponent));
    press("SwitchBoxScores");
    EXPECT_EQ(text("PlayerStatsMC[0].player"), shortName(centre));
}

} // namespace
} // namespace zelvor
