/*
 * Plays runs of games from the hub and checks where they stop, what is saved and how the box score
 * and the play-by-play page look on the way. A run is started by quick simulation or a schedule
 * command, then carried on by pressing the button that fits day().state: a choice before a game, a
 * break within it, or a result after it. Several tests change rosters or player records directly,
 * before or during a run, to bring about cases that ordinary play would reach rarely. The league's
 * NextGameIndex shows how far a run has come.
 */
#include "game_day_test.h"
#include "league/check.h"
#include "league/moves.h"
#include "league/person_text.h"
#include "league/schedule.h"
#include "shell/routes.h"
#include "support/sample_season.h"

namespace zelvor {
namespace {

class Runs : public GameDayTest {
protected:
    /// Answers every stop of a run with results off. Returns how many there were.
    int playOut() {
        // Each pass is one stop, and the button is picked from the state the last press led to. A
        // game that stops at both its choice and its result therefore counts twice.
        int stops = 0;
        for (; day().NowInGame(); ++stops) {
            // Pressed only while results are still shown, so a run that already has them off is
            // left as it is.
            if (day().state == RunState::Result && day().ViewMyResults)
                press("ViewResultsBTN");
            press(day().state == RunState::Choice ? "NextGame" : "NextGameBtnToday");
        }
        return stops;
    }

    // Takes players from the back, so those who remain keep their order. A roster already at or
    // below the size is left alone.
    void shrinkRoster(TeamId team, int size) {
        while (league().rosterSize(team) > size)
            movePlayer(league(), league().roster(team).back(), noTeam);
    }
};

TEST_F(Runs, QuickSimulationEndsWithTheUsersGameWhichIsSaved) {
    // The user's first game need not be the first row of the schedule; the games in the rows
    // before it are simulated on the way.
    const int row = userScheduleRows(league()).front();
    quickSimulate();
    // The index points at the user's game itself, which is still unplayed, hence the empty score.
    EXPECT_EQ(league().vars.NextGameIndex, row);
    EXPECT_EQ(text("GameDisplay"), "等待跳球");
    EXPECT_EQ(text("HomeScore"), "");

    press("NextGame");
    // Kept to compare with the schedule card after the restart, when the game's screen is gone.
    const std::string score = text("HomeScore");
    EXPECT_EQ(text("DisplayGameTime.DisplayQuarter"), "结束");
    EXPECT_EQ(text("TeamTotalsInGame.PTS"),
              text(day().match.youAreAtHome() ? "HomeScore" : "AwayScore"));
    EXPECT_FALSE(game.find(onScreen("TeamTotalsInGame.Min"))) << "the totals have no minutes";
    press("NextGameBtnToday");
    EXPECT_FALSE(day().NowInGame());

    // Restarting and continuing the career reads the league back from its save, so the score found
    // below must have been written by then.
    game.restart();
    continueCareer(game);
    game.tap("MainTeamMenu.Btn2");
    EXPECT_EQ(game.text("ScheduleMC.GameNumber"), "比赛 2");
    EXPECT_EQ(game.text("ScheduleMC.HomeScore"), "");
    // The schedule opens on game 2. The first tap goes back to game 1, and the second has nowhere
    // further to go.
    game.tap("ScheduleMC.PrevGame");
    game.tap("ScheduleMC.PrevGame");
    EXPECT_EQ(game.text("ScheduleMC.GameNumber"), "比赛 1");
    EXPECT_EQ(game.text("ScheduleMC.HomeScore"), score);
}

TEST_F(Runs, TheUsersGamesBeforeTheTargetStartByThemselvesAndStopOnTheirResult) {
    // Two cards ahead is the user's third game. The first two are played without a choice and stop
    // on their results; the third waits for one.
    runFromSchedule("Simulate", 2);
    for (int played : {1, 2}) {
        EXPECT_EQ(league().userTeam().gamesPlayed(), played);
        press("NextGameBtnToday");
    }
    EXPECT_TRUE(shows("Watch"));
    EXPECT_EQ(league().vars.NextGameIndex, userScheduleRows(league())[2]);
}

TEST_F(Runs, EveryResultListsEveryoneWhoPlayedOnEitherSide) {
    runFromSchedule("Simulate", 12);
    int boxes = 0, beyond = 0;
    // The loop ends at the target, which stops on a choice and not on a result. The twelve games
    // before it give two box scores each, 24 in all.
    for (; day().state == RunState::Result; press("NextGameBtnToday")) {
        // The returned bool adds 0 or 1, so beyond counts the box scores that reach past the
        // twelfth place.
        beyond += expectSoundBoxScore();
        // The play-by-play page lies between the two box scores, so it takes two presses to get
        // from one side to the other.
        press("SwitchBoxScores");
        press("SwitchBoxScores");
        beyond += expectSoundBoxScore();
        boxes += 2;
    }
    EXPECT_EQ(boxes, 24);
    EXPECT_GT(beyond, 0) << "someone past the twelfth place played";
}

TEST_F(Runs, AWatchedGameListsEveryoneWhoPlayedOnEitherSideAtEveryMoment) {
    const ScheduleEntry& first = league().Schedule[userScheduleRows(league()).front()];
    const TeamId other = league().isUser(first.HomeTeamId) ? first.AwayTeamId : first.HomeTeamId;
    // A full roster gives the opponents a bench that reaches past the twelfth place.
    while (league().rosterSize(other) < maxRosterSize)
        movePlayer(league(), league().FreeAgents.front(), other);
    runFromSchedule("Simulate", 0);
    // Only the bench past the twelfth place is fit to come on.
    const Lineup& opponents = day().match.lineup(opposite(*day().match.userSide));
    // This has to follow the start of the run, which sets the match and its lineups, and come
    // before the tip-off, so that the injured are passed over from the first substitution.
    for (int place = playersOnCourt; place < shownPlaces; ++place)
        league().player(opponents[place]).InjuryGames = 1;

    watch();
    int beyond = 0;
    bool halfTime = false;
    const auto expectBothSound = [&] {
        beyond += expectSoundBoxScore();
        press("SwitchBoxScores");
        press("SwitchBoxScores");
        beyond += expectSoundBoxScore();
        press("SwitchBoxScores");
    };
    // Leaving at the first failure keeps one wrong row from being reported again at each later
    // moment.
    while (day().state != RunState::Result && !HasFailure()) {
        game.wait(5s);
        // Stays true once set. At the half-time break the display already names the third quarter,
        // and the check after the loop proves that this moment was among those looked at.
        halfTime |=
            day().state == RunState::Break && text("DisplayGameTime.DisplayQuarter") == "第3节";
        expectBothSound();
        if (day().waits())
            press("NextQuarterBtnCont");
    }
    // The press at the end of a pass may be what brings the result, so the final box score is
    // checked once more here.
    expectBothSound();
    EXPECT_TRUE(halfTime);
    EXPECT_GT(beyond, 0);
}

TEST_F(Runs, TheBoxScoreListsTheBenchWhoPlayedFirstAndFitsAllOfThem) {
    while (league().userRoster().size() < maxRosterSize)
        movePlayer(league(), league().FreeAgents.front(), league().vars.UserTeamId);
    runFromSchedule("Simulate", 0);
    const Lineup& lineup = ownLineup();
    const auto listed = [&] {
        // The tests write straight to the player records; this press makes the screen take the new
        // figures up before the rows are read.
        press("GameSpeedButtons.GameSpeed2");
        std::vector<int> places;
        // Turns player ids into lineup places, so that the expected order can be written as plain
        // numbers.
        for (PlayerId id : boxRows())
            places.push_back(static_cast<int>(std::ranges::find(lineup, id) - lineup.begin()));
        return places;
    };
    EXPECT_THAT(listed(), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));

    for (auto bench = lineup.begin() + playersOnCourt; bench != lineup.end(); ++bench)
        league().player(*bench).Game.Seconds = 60;
    // Nobody had played at first, so the list stopped at twelve rows. Now the whole bench has, and
    // all fifteen are listed.
    EXPECT_THAT(listed(), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
    const auto box = [&](int row) {
        return game.node(onScreen(fmt::format("PlayerStatsMC[{}]", row))).boxOnCanvas();
    };
    // The rows must start below the captions, not overlap one another, and end above the totals.
    EXPECT_GE(box(0).y, game.node(onScreen("Team")).boxOnCanvas().bottom());
    for (int row = 1; row < maxRosterSize; ++row)
        EXPECT_LE(box(row - 1).bottom(), box(row).y) << row;
    EXPECT_LE(box(14).bottom(), game.node(onScreen("TeamTotalsInGame")).boxOnCanvas().y);

    for (PlayerId id : lineup)
        league().player(id).Game.Seconds = 0;
    // Place 7 has seconds and place 13 has only a foul, which is enough to count as having played.
    // They follow the five starters, and the unplayed places 5, 6, 8, 9 and 10 fill the list up to
    // twelve rows.
    league().player(lineup[7]).Game.Seconds = 30;
    league().player(lineup[13]).GameFouls = 1;
    EXPECT_THAT(listed(), testing::ElementsAre(0, 1, 2, 3, 4, 7, 13, 5, 6, 8, 9, 10));
}

TEST_F(Runs, ABoxScoreOfMoreThanFitScrollsItsReadableRowsBetweenTheCaptionsAndTheTotals) {
    constexpr int club = 40;
    // Goes past the usual roster limit to get more rows than fit. The check on FreeAgents keeps
    // front() from being called on an empty list, and the assertion below reports a pool that was
    // too small.
    while (league().userRoster().size() < club && !league().FreeAgents.empty())
        movePlayer(league(), league().FreeAgents.front(), league().vars.UserTeamId);
    ASSERT_EQ(league().userRoster().size(), club);
    runFromSchedule("Simulate", 0);
    const Lineup& lineup = ownLineup();

    const double top = game.node(onScreen("Team")).boxOnCanvas().bottom();
    const double bottom = game.node(onScreen("TeamTotalsInGame")).boxOnCanvas().y;
    // The strip between the captions and the totals, where rows may be seen and where the drags
    // start and end.
    const ui::Rect band{20, top, 900, bottom - top};
    const auto row = [&](int index) -> ui::Node& {
        return game.node(onScreen(fmt::format("PlayerStatsMC[{}]", index)));
    };
    // The part of the row that can be seen, empty when it is scrolled out of view. The row's own
    // box keeps its full size, and comparing the two tells a whole row from a cut one.
    const auto shown = [&](int index) {
        return game.inSight(onScreen(fmt::format("PlayerStatsMC[{}]", index)));
    };
    const auto whole = [&](int index) { return shown(index).h > row(index).box().h - 0.01; };
    constexpr double slack = 0.01; // rows of a fraction of a pixel
    // Rows must stay at least 24 high instead of shrinking to fit, show nothing outside the band,
    // and follow one another without overlap. A row out of sight skips the band check but still
    // takes part in the order.
    const auto expectInBand = [&](int rows) {
        for (int index = 0; index < rows; ++index) {
            EXPECT_GE(row(index).box().h, 24) << index;
            const ui::Rect seen = shown(index);
            if (!seen.empty()) {
                EXPECT_TRUE(top <= seen.y + slack && seen.bottom() <= bottom + slack) << index;
            }
            if (index > 0) {
                EXPECT_LE(row(index - 1).boxOnCanvas().bottom(),
                          row(index).boxOnCanvas().y + slack);
            }
        }
    };

    // Rows a little too many for the band, and many more.
    for (const int played : {19, 30}) {
        SCOPED_TRACE(played);
        // The five on the court are listed whether or not they have played, so marking places 5 up
        // to played - 1 gives exactly played rows.
        for (int place = playersOnCourt; place < played; ++place)
            league().player(lineup[place]).Game.Seconds = 60;
        press("GameSpeedButtons.GameSpeed2");
        expectSoundBoxScore();
        ASSERT_EQ(boxRows().size(), played);
        expectInBand(played);
        EXPECT_TRUE(whole(0));
        EXPECT_FALSE(whole(played - 1));

        // Each drag runs from 20 above the bottom of the band to 20 below its top. Drags beyond
        // the end must not pull the last row away from the totals, which the limit of 8 below
        // checks.
        for (int drags = 0; drags < 3; ++drags)
            game.drag({band.centre().x, band.bottom() - 20}, -(band.h - 40));
        expectInBand(played);
        EXPECT_TRUE(whole(played - 1));
        EXPECT_LE(bottom - row(played - 1).boxOnCanvas().bottom(), 8);
        EXPECT_FALSE(whole(0));

        // The next step of the game, and one more who comes on, leave the list where it was.
        const ui::Rect last = row(played - 1).boxOnCanvas();
        // The next place in the lineup now counts as played and adds a row at the end. The row
        // that was last must not move on the canvas.
        league().player(lineup[played]).Game.Seconds = 60;
        press("GameSpeedButtons.GameSpeed2");
        EXPECT_EQ(boxRows().size(), played + 1);
        EXPECT_EQ(row(played - 1).boxOnCanvas(), last);
        expectSoundBoxScore();
        // Back to the top, because the next pass starts by expecting the first row in full view.
        game.drag({band.centre().x, band.y + 20}, band.h - 40);
        game.drag({band.centre().x, band.y + 20}, band.h - 40);
        expectInBand(played + 1);
        EXPECT_TRUE(whole(0));
    }
}

TEST_F(Runs, AScrolledBoxScoreKeepsItsPlaceWhenOneComesOnAndGoesOffAgain) {
    constexpr int club = 30, played = 22;
    while (league().userRoster().size() < club && !league().FreeAgents.empty())
        movePlayer(league(), league().FreeAgents.front(), league().vars.UserTeamId);
    ASSERT_EQ(league().userRoster().size(), club);
    runFromSchedule("Simulate", 0);
    press("Watch");
    const Lineup& lineup = ownLineup();
    // All who are listed have played but the twelfth place.
    constexpr int fresh = shownPlaces - 1;
    // Places 0 to 22 are 23 players. Leaving out place 11 makes 22 who have played, so he is not
    // listed until he comes on.
    for (int place = 0; place <= played; ++place)
        league().player(lineup[place]).Game.Seconds = place == fresh ? 0 : 60;
    press("GameSpeedButtons.GameSpeed2");
    ASSERT_EQ(boxRows().size(), played);

    const double top = game.node(onScreen("Team")).boxOnCanvas().bottom();
    const double bottom = game.node(onScreen("TeamTotalsInGame")).boxOnCanvas().y;
    const auto row = [&](int index) {
        return game.node(onScreen(fmt::format("PlayerStatsMC[{}]", index))).boxOnCanvas();
    };
    const auto whole = [&](int index) {
        return game.inSight(onScreen(fmt::format("PlayerStatsMC[{}]", index))).h >
               row(index).h - 0.01;
    };
    // He starts, and goes back to the bench before the clock runs.
    const auto comeOnAndGoOff = [&](int listed) {
        // A copy of the id, while lineup refers to the live order and changes with each swap.
        const PlayerId starter = lineup[0];
        for (int swaps = 0; swaps < 2; ++swaps) {
            press("SubsButton");
            game.tap(fmt::format("RosterStarters[{}].SelectorPlayer", fresh));
            game.tap("RosterStarters[0].SelectorPlayer");
            game.tap("SubsGamePlan.CloseSubs");
            ASSERT_EQ(lineup[0] == starter, swaps == 1);
            // After the first swap the newcomer is on the court and the starter, who has played,
            // is on the bench, so both are listed: 23 rows. The second swap takes the newcomer off
            // again and leaves 22.
            ASSERT_EQ(boxRows().size(), listed + 1 - swaps);
        }
    };

    game.drag({480, bottom - 20}, -100);
    const ui::Rect first = row(0);
    // Unless the list has really moved, finding its first row in the same place later would prove
    // nothing.
    ASSERT_LT(first.y, top - 50) << "scrolled";
    comeOnAndGoOff(played);
    EXPECT_EQ(row(0), first);
    expectSoundBoxScore();

    // Scrolled to its end, the list keeps its last row at the bottom when one row fewer shows.
    for (int drags = 0; drags < 3; ++drags)
        game.drag({480, bottom - 20}, -(bottom - top - 40));
    const ui::Rect last = row(played - 1);
    ASSERT_TRUE(whole(played - 1));
    // One row more and then one fewer changes how far the list can scroll. The last row must come
    // back to the same spot, with no gap under it.
    comeOnAndGoOff(played);
    EXPECT_EQ(row(played - 1), last);
    EXPECT_FALSE(whole(0));
}

TEST_F(Runs, SwitchingBetweenBoxScoresOfThirteenAndTwelveRowsKeepsTheRows) {
    const ScheduleEntry& first = league().Schedule[userScheduleRows(league()).front()];
    for (const TeamId team : {first.HomeTeamId, first.AwayTeamId})
        while (league().rosterSize(team) < maxRosterSize)
            movePlayer(league(), league().FreeAgents.front(), team);
    runFromSchedule("Simulate", 0);
    press("Watch");
    const Lineup& lineup = ownLineup();
    // Runs up to and including place 12, which makes thirteen who have played. The opponents have
    // not played yet and list twelve.
    for (int place = playersOnCourt; place <= shownPlaces; ++place)
        league().player(lineup[place]).Game.Seconds = 60;
    press("GameSpeedButtons.GameSpeed2");
    ASSERT_EQ(boxRows().size(), shownPlaces + 1);
    const auto row = [&](int index) -> ui::Node& {
        return game.node(onScreen(fmt::format("PlayerStatsMC[{}]", index)));
    };
    // Weak pointers do not keep the rows alive. If switching rebuilt them, lock() would give null
    // or a different node than the one on the screen. The thirteenth row is left out because the
    // shorter list has no use for it.
    std::vector<std::weak_ptr<ui::Node>> rows;
    for (int index = 0; index < shownPlaces; ++index)
        rows.push_back(row(index).weak_from_this());
    const double height = row(0).box().h;

    // The first switch leads to the opponents' twelve rows, the second back to the user's
    // thirteen. The row height may differ for twelve but must return exactly for thirteen.
    for (const int listed : {shownPlaces, shownPlaces + 1}) {
        SCOPED_TRACE(listed);
        press("SwitchBoxScores");
        // When the switch opens the play-by-play page, another press is needed to reach the box
        // score behind it.
        if (shows("PBPLayout"))
            press("SwitchBoxScores");
        ASSERT_EQ(boxRows().size(), listed);
        expectSoundBoxScore();
        EXPECT_EQ(row(0).box().h == height, listed == shownPlaces + 1);
        EXPECT_EQ(game.node(onScreen("PlayerStatsMC[0].PTS")).box().h, row(0).box().h);
        for (int index = 0; index < shownPlaces; ++index)
            EXPECT_EQ(rows[index].lock().get(), &row(index)) << index;
    }
}

TEST_F(Runs, TheWatchCommandStopsOnEveryResult) {
    const int target = userScheduleRows(league())[1];
    runFromSchedule("Watch", 1);
    // Walks through each row of the schedule up to the target, games of other teams included.
    // Those start by themselves, while the user's own wait for a choice first.
    for (int row = 0; row <= target; ++row) {
        if (league().Schedule[row].involves(league().vars.UserTeamId))
            press("NextGame");
        // The index has already moved past the game while its result is still on the screen.
        ASSERT_EQ(league().vars.NextGameIndex, row + 1);
        press("NextGameBtnToday");
    }
    EXPECT_FALSE(day().NowInGame());
}

TEST_F(Runs, ThePlayByPlayPageStaysOverTheGamesOfARunEachFromItsTipOff) {
    runFromSchedule("Watch", 1);
    // Passes the results of other teams' games until the user's first game asks for a choice.
    while (day().state != RunState::Choice)
        press("NextGameBtnToday");
    press("NextGame");
    press("SwitchBoxScores");
    ASSERT_TRUE(shows("PBPLayout"));

    press("NextGameBtnToday");
    ASSERT_FALSE(day().match.userSide) << "a game of two other teams";
    EXPECT_TRUE(shows("PBPLayout"));
    EXPECT_EQ(text("PBPLayout.PBPPlayUpdate[0].PlayDisp"), text("GameDisplay"));
    EXPECT_EQ(text("PBPLayout.PlayerBio.PlayerName"),
              shortName(league().player(day().match.Away[0])));
    press("SwitchBoxScores");
    EXPECT_TRUE(shows("PBPLayout")) << "there the switch changes only the box score beneath";
    EXPECT_EQ(day().DisplayBoxScores, Side::Away);

    // At the user's next game the page is still open but holds a single entry, the jump ball at
    // 12:00; the plays of the games before are gone.
    while (day().state != RunState::Choice)
        press("NextGameBtnToday");
    EXPECT_TRUE(shows("PBPLayout"));
    EXPECT_EQ(text("PBPLayout.PBPPlayUpdate[0].PlayDisp"), "跳球");
    EXPECT_EQ(text("PBPLayout.PBPPlayUpdate[0].TimeDisp"), "12:00");
    EXPECT_FALSE(shows("PBPLayout.PBPPlayUpdate[1]"));

    // Plays the target and leaves its result, which ends the run. The page stays open between
    // games of one run but not into the next.
    press("NextGame");
    press("NextGameBtnToday");
    ASSERT_FALSE(day().NowInGame());
    quickSimulate();
    EXPECT_FALSE(shows("PBPLayout")) << "a new run starts from the box score";
    EXPECT_TRUE(shows("PlayerStatsMC[0]"));
}

TEST_F(Runs, TheAllStarSquadsShowOverAnOpenPlayByPlayPageUntilTheTipOff) {
    // One game short of half the season, so the single game simulated before the target brings the
    // All-Star game up next.
    league().userTeam().Wins = league().vars.GamesPerTeam / 2 - 1;
    runFromSchedule("Simulate", 1);
    ASSERT_EQ(day().state, RunState::Result);
    press("SwitchBoxScores");
    ASSERT_TRUE(shows("PBPLayout"));

    press("NextGameBtnToday");
    ASSERT_TRUE(day().match.AllStarWeekend);
    // Places count from zero, so number 23 is the last of two squads of twelve.
    EXPECT_TRUE(shows("AllStar[23]"));
    EXPECT_FALSE(shows("PBPLayout"));
    // Choosing to watch does not tip off yet; the squads give way to the page once the coaching
    // screen is applied.
    press("Watch");
    press("ApplyCoachingStartGame");
    EXPECT_FALSE(shows("AllStar[0]"));
    EXPECT_TRUE(shows("PBPLayout")) << "the page is still open";

    press("SwitchBoxScores");
    EXPECT_FALSE(shows("PBPLayout"));
    EXPECT_EQ(day().DisplayBoxScores, opposite(*day().match.userSide));
    EXPECT_TRUE(shows("PlayerStatsMC[0]"));
}

TEST_F(Runs, ASeasonWithResultsOffStopsOnlyAtItsStartTheAllStarGameAndItsTarget) {
    // Forty taps go past the last card, so the target is the user's final game.
    runFromSchedule("Simulate", 40);
    press("ViewResultsBTN");
    press("NextGameBtnToday");
    EXPECT_EQ(text("HomeTeamName"), "东部全明星");
    EXPECT_EQ(text("AllStar[23].Position"), "12");
    EXPECT_EQ(league().userTeam().gamesPlayed(), 15);
    // The All-Star game has no row in the schedule, so playing it must leave the index where it
    // was.
    const int due = league().vars.NextGameIndex;
    press("NextGame");
    EXPECT_EQ(text("ViewResultsBTN.Results"), "On");
    EXPECT_EQ(league().vars.NextGameIndex, due);

    // At most three stops remain: the All-Star result, the choice before the target and the
    // target's result.
    EXPECT_LE(playOut(), 3);
    EXPECT_TRUE(std::ranges::all_of(league().Schedule, &ScheduleEntry::played));
    EXPECT_FALSE(game.shows("InGameStats"));
    EXPECT_THAT(checkLeague(league()), testing::IsEmpty());
}

TEST_F(Runs, AmongThirtyOneTeamsTheSeasonFollowsTheUsersRealGames) {
    // Replaces the whole league in place with one in which the user runs the added team, whose
    // roster must then be filled up to the number needed to play.
    league() = sampleLeague({.userTeam = newFranchiseId});
    while (league().rosterSize(newFranchiseId) < minPlayersToPlay)
        movePlayer(league(), league().FreeAgents.front(), newFranchiseId);
    ScheduleEntry& lost = league().Schedule[userScheduleRows(league()).back()];
    TeamId& place = lost.HomeTeamId == newFranchiseId ? lost.HomeTeamId : lost.AwayTeamId;
    // Hands the user's last game to another team. Team 0 steps in unless it is already the
    // opponent; then team 1 does, so that no team meets itself.
    place = lost.involves(0) ? 1 : 0;
    // Counted after the change, so the lost game is left out. The assertion makes sure the count
    // really differs from GamesPerTeam; otherwise a run that went by that number would pass too.
    const int games = static_cast<int>(userScheduleRows(league()).size());
    ASSERT_LT(games, league().vars.GamesPerTeam);

    runFromSchedule("Simulate", 40);
    playOut();
    EXPECT_EQ(league().userTeam().gamesPlayed(), games);
    EXPECT_TRUE(std::ranges::all_of(league().Schedule, &ScheduleEntry::played));
}

TEST_F(Runs, TheGameThatEndsAPlayoffRoundEndsTheRun) {
    sweepUntil(league(), PlayoffStage::FirstRound);
    ASSERT_TRUE(aimPlayoffRun(league(), PlayoffRunMode::WholeRound));
    // Starts the run directly, on the target that aimPlayoffRun has just set, instead of through
    // the hub's menu.
    Game(app());
    game.settle();
    // The stage moves on with the game that decides the round, while its result is still shown.
    // One more press leaves that result and ends the run.
    while (league().playoffsStarted == PlayoffStage::FirstRound)
        press(day().state == RunState::Choice ? "NextGame" : "NextGameBtnToday");
    press("NextGameBtnToday");
    EXPECT_TRUE(game.shows("MainTeamMenu"));

    game.restart();
    continueCareer(game);
    EXPECT_EQ(league().playoffsStarted, PlayoffStage::SecondRound);
    // The new round has its own schedule, so the index starts again at 0.
    EXPECT_EQ(league().vars.NextGameIndex, 0);
}

TEST_F(Runs, TooFewPlayersStopTheRunWithAMessage) {
    const ScheduleEntry first = league().Schedule.front();
    // Cuts the user's opponent, or the home team when the user is not in the first game, to four
    // players. The run meets that game first and must stop there.
    shrinkRoster(league().isUser(first.HomeTeamId) ? first.AwayTeamId : first.HomeTeamId, 4);
    quickSimulate();
    EXPECT_THAT(game.text("AlertPage.Alert"), testing::HasSubstr("不足5名球员"));
    EXPECT_FALSE(day().NowInGame());
    game.tap("AlertPage.Done");

    // Back to the hub, from where the second case starts with the user's own roster too small.
    MainGame(app());
    shrinkRoster(league().vars.UserTeamId, 8);
    runFromSchedule("Watch", 0);
    EXPECT_EQ(game.text("AlertPage.Alert"), "你没有足够的球员，你必须要9个球员来参加比赛.");
    // Neither attempt played a game, not even the first row.
    EXPECT_EQ(league().vars.NextGameIndex, 0);
}

TEST_F(Runs, ARefusedSimulationStillAimsAtItsGameButARefusedWatchDoesNot) {
    shrinkRoster(league().vars.UserTeamId, 8);
    const std::vector<int> rows = userScheduleRows(league());
    const RunMode mode = league().vars.RunMode;
    // No row has this index, so a target that still holds it was not written by the command.
    constexpr int untouched = -1;
    for (const auto& [command, target] :
         {std::pair("Simulate", rows[2]), {"Watch", untouched}, {"Quick", rows[0]}}) {
        MainGame(app());
        // Reset for each command, so that a target set by the one before cannot be taken for its
        // own.
        league().vars.RunTargetIndex = untouched;
        // command is a plain character pointer; the string_view makes this compare the text and
        // not the addresses.
        if (command == std::string_view("Quick"))
            quickSimulate();
        else
            runFromSchedule(command, 2);
        EXPECT_EQ(game.text("AlertPage.Title"), "必须有更多球员") << command;
        // Simulate two cards ahead leaves rows[2] and quick simulation rows[0], though neither run
        // starts. Watch leaves the target untouched, and none of the three changes the run mode.
        EXPECT_EQ(league().vars.RunTargetIndex, target) << command;
        EXPECT_EQ(league().vars.RunMode, mode) << command;
        EXPECT_FALSE(day().NowInGame());
        game.tap("AlertPage.Done");
    }
}

} // namespace
} // namespace zelvor
