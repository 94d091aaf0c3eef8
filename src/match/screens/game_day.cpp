/*
 * Carries a run of games from state to state. `Game` opens the screen and `GenerateNewGame` sets
 * up a match, which then waits in `Choice` or simulates by itself. A simulated game goes round
 * between `simulatePeriod` and `QuarterTimerListen` until it is over, while a watched one takes a
 * step to each tick in `timerListener`. Both finish in `EndTheGame`, which stops on the result,
 * goes on to the next game or leaves the run. The shared state is `app.gameDay`, and `enter`
 * stores its new state before the screens are redrawn from it.
 */
#include "match/screens/game_day.h"

#include "match/booking.h"
#include "match/engine.h"
#include "match/orders.h"
#include "match/run.h"
#include "match/screens/game_plan_screen.h"
#include "match/screens/game_screen.h"
#include "season/playoffs.h"
#include "shell/app.h"
#include "shell/message_box.h"
#include "shell/routes.h"
#include "shell/saving.h"

namespace zelvor {
namespace {

constexpr std::chrono::milliseconds handOverDelay{5};

void enter(App& app, RunState state) {
    app.gameDay->state = state;
    drawGameScreen(app);
    followGameInPlan(app);
}

// Puts back the run mode that `Game` saved, since `FncWatchGame` may have replaced it. The state
// becomes `Idle` first, so that the page opened next already finds no game in progress.
void leaveRun(App& app) {
    app.gameDay->state = RunState::Idle;
    app.league.vars.RunMode = app.league.vars.SavedRunMode;
    if (regularSeasonIsOver(app.league))
        EOYAwards(app);
    else
        MainGame(app);
}

void GenerateNewGame(App& app) {
    GameDay& day = *app.gameDay;
    removeGamePlan(app);
    const SetUpResult result = setUpGame(app.league, app.random, day.match);
    // Any result but `Ready` ends the run. The alert is added after `leaveRun`, once the page it
    // belongs over has been opened.
    if (result != SetUpResult::Ready) {
        leaveRun(app);
        if (result == SetUpResult::TooFewPlayers)
            AddAlertPage(app, "必须有更多球员", "下一场比赛有一支球队不足5名球员，比赛无法进行。");
        return;
    }

    day.DisplayBoxScores = day.match.userSide.value_or(Side::Home);
    day.lineupShown.clear();
    // The All-Star squads come over an open play-by-play page too, until the tip-off.
    day.panel = day.match.AllStarWeekend ? LowerPanel::AllStarSquads : day.openPanel();
    if (day.match.AllStarWeekend)
        day.ViewMyResults = true;
    if (startsByItself(app.league, day.match))
        FncNextGame(app);
    else
        enter(app, RunState::Choice);
}

void EndTheGame(App& app) {
    GameDay& day = *app.gameDay;
    League& league = app.league;
    // Read before the game is booked, because `CheckPlayoffAdvance` may move the stage on. The
    // comparison below needs the old value.
    const PlayoffStage tempplayoffs = league.playoffsStarted;
    bookGame(league, app.random, day.match);
    const bool roundBegan = CheckPlayoffAdvance(league);
    day.sameStage = league.playoffsStarted == tempplayoffs;

    if (regularSeasonIsOver(league))
        return leaveRun(app);
    if (day.match.userSide || roundBegan)
        saveData(app);
    if (stopsOnResult(league, day.match, day.sameStage, day.ViewMyResults))
        enter(app, RunState::Result);
    else
        FncNextGameBtnToday(app);
}

void putSquadsAway(GameDay& day) {
    if (day.panel == LowerPanel::AllStarSquads)
        day.panel = day.openPanel();
}

void tipOff(App& app) {
    putSquadsAway(*app.gameDay);
    startGame(app.league, app.random, app.gameDay->match);
}

/// A watched game waits for its next step. A wait that is under way goes on.
void InitializeThePlay(App& app) {
    app.gameDay->myTimer.start();
    enter(app, RunState::Live);
}

// Plays a whole period in one call but leaves its end to `QuarterTimer`. Periods therefore follow
// one another through the scheduler and not by nested calls.
void simulatePeriod(App& app) {
    GameDay& day = *app.gameDay;
    resumePlay(app.league, app.random, day.match);
    playPeriod(app.league, app.random, day.match);
    drawScoreboard(app);
    day.QuarterTimer.start();
}

void timerListen(App& app) {
    tipOff(app);
    simulatePeriod(app);
}

// Serves simulated and watched games alike. The state tells them apart: a simulated game runs
// straight into its next period, a watched one waits in `Break`.
void QuarterTimerListen(App& app) {
    GameDay& day = *app.gameDay;
    endPeriod(app.league, app.random, day.match);
    if (day.match.isOver())
        EndTheGame(app);
    else if (day.state == RunState::Simulating)
        simulatePeriod(app);
    else
        enter(app, RunState::Break);
}

/// The clock still shows "12:": this quarter has had no step yet. An overtime shows "5:".
bool quarterNotBegun(const Match& match) {
    return DisplayMins(match.clock) == "12:";
}

/// Opens the lineup. An open coaching page stays, and offers the way to it.
void GoForSubs(App& app) {
    if (SubsScreenUp(app))
        return;
    openSubstitutionWindow(app.gameDay->match);
    // The plan must be added before `ShowGamePlan`, which clears the whole screen when it finds
    // none and would take the game screen with it.
    AddGamePlan(app);
    ShowGamePlan(app);
}

// A granted request uses up the tick: no step is played and no timer is restarted, so play holds
// until the user resumes it.
void timerListener(App& app) {
    GameDay& day = *app.gameDay;
    switch (grantRequest(day.match)) {
    case Grant::Timeout:
        return enter(app, RunState::TimeOut);
    case Grant::Substitution:
        enter(app, RunState::Substitution);
        return GoForSubs(app);
    case Grant::None:
        break;
    }

    step(app.league, app.random, day.match);
    (day.match.stage == MatchStage::PeriodOver ? day.QuarterTimer : day.myTimer).start();
    enter(app, RunState::Live);
}

} // namespace

// `gameSpeedMilliseconds` is declared ahead of the timers, so it already holds its 3500 ms when
// `myTimer` reads it.
GameDay::GameDay(App& app)
    : ThisTimer(app.scheduler, handOverDelay, Timer::Kind::HandOver, [&app] { timerListen(app); }),
      QuarterTimer(app.scheduler, handOverDelay, Timer::Kind::HandOver,
                   [&app] { QuarterTimerListen(app); }),
      myTimer(app.scheduler, gameSpeedMilliseconds, Timer::Kind::OneTick,
              [&app] { timerListener(app); }) {}

void Game(App& app) {
    GameDay& day = *app.gameDay;
    day.match = {};
    day.ViewMyResults = true;
    day.SwitchViewer = false;
    day.panel = LowerPanel::BoxScore;
    app.league.TradesPossible = true;
    app.league.vars.SavedRunMode = app.league.vars.RunMode;
    // Must come before `GenerateNewGame`, which draws on the game screen through `enter`.
    openGameScreen(app);
    GenerateNewGame(app);
}

void FncWatchGame(App& app) {
    app.league.vars.RunMode = RunMode::Watch;
    enter(app, RunState::WaitingForTip);
}

void FncNextGame(App& app) {
    app.gameDay->ThisTimer.start();
    enter(app, RunState::Simulating);
}

void FncApplyCoachingStartGame(App& app) {
    tipOff(app);
    InitializeThePlay(app);
}

void FncNextQuarterBtnCont(App& app) {
    resumePlay(app.league, app.random, app.gameDay->match);
    InitializeThePlay(app);
}

void FncNextGameBtnToday(App& app) {
    app.league.vars.RunMode = app.league.vars.SavedRunMode;
    if (runGoesOn(app.league, app.gameDay->sameStage))
        GenerateNewGame(app);
    else
        leaveRun(app);
}

/// While play stands, or before the quarter's first step, the lineup opens at once. In the latter
/// case the step that is due still comes when its wait is over, under the game plan.
void FncSubsButton(App& app) {
    GameDay& day = *app.gameDay;
    if (day.waits() || quarterNotBegun(day.match))
        return GoForSubs(app);
    toggleSubsRequest(day.match);
    drawGameScreen(app);
}

void SubsButtonApplyFnc(App& app) {
    GameDay& day = *app.gameDay;
    putSquadsAway(day);
    const bool inPlay = day.state == RunState::Live || day.state == RunState::Substitution;
    if (inPlay && quarterNotBegun(day.match)) {
        // The quarter begins with the continue button, as after a break.
        day.myTimer.stop();
        enter(app, RunState::Break);
    } else if (day.state == RunState::Substitution) {
        // The tick that granted the request left `myTimer` stopped, so it is started again here.
        InitializeThePlay(app);
    } else {
        // Closing the coaching page during live play ends here, and the running timer is left
        // alone.
        drawGameScreen(app);
    }
}

} // namespace zelvor
