/*
 * Builds the game screen and paints it from `GameDay`. `openGameScreen` creates the controls and
 * wires them; `drawGameScreen` then repaints the scoreboard, the buttons and the lower panel for
 * the current state. Buttons that move the run on call the handlers of the game day, while the
 * others change a setting or a request and redraw at once. The drawing functions dereference the
 * open screen, so it must be up before any of them is called.
 */
#include "match/screens/game_screen.h"

#include "match/orders.h"
#include "match/run.h"
#include "match/screens/all_star_squads.h"
#include "match/screens/box_score_panel.h"
#include "match/screens/game_day.h"
#include "match/screens/game_plan_screen.h"
#include "match/screens/play_by_play.h"
#include "shell/app.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

// Shared by the "in play" label and the start, continue and next-game buttons. `drawButtons` shows
// them in states that do not overlap, so one at most is visible.
constexpr ui::Rect wayForward{5, 586, 187, 48};
constexpr ui::TextStyle nameStyle = theme::title.sized(24).wrapped(),
                        scoreStyle = theme::headline.sized(52).centred();

/// Where the minutes meet the seconds, so that ":00", ":07.5", "4:37" and "11:48" are all centred.
double colonEnd(const GameClock& clock) {
    // The minutes are set flush right up to this x and the seconds start from it. "4:37" meets at
    // 58 and "11:48" at 67, further right to make room for the second digit. Under a minute it is
    // 36, and 49 once the clock has run out.
    if (clock.gameMins == 0)
        return clock.hasRunOut() ? 49 : 36;
    return DisplayMins(clock).size() == 2 ? 58 : 67;
}

struct GameTime : ui::Symbol {
    GameTime() : Symbol("DisplayGameTime", {418, 10, 124, 66}) { setBackground(theme::ground); }

    void set(const GameClock& clock) {
        const double colon = colonEnd(clock);
        DisplayMins.setBox({0, 2, colon, 40});
        DisplaySeconds.setBox({colon, 2, box().w - colon, 40});
        // Inside this class the plain name means the text member, so the function of the same name
        // needs its namespace.
        DisplayMins.set(zelvor::DisplayMins(clock));
        DisplaySeconds.set(zelvor::DisplaySeconds(clock));
        // The box and style are set again on each call because `setFinal` enlarges them, and the
        // same object serves the next game of the run.
        DisplayQuarter.setBox({0, 42, box().w, 20});
        DisplayQuarter.setStyle(theme::caption.centred());
        DisplayQuarter.set(zelvor::DisplayQuarter(clock));
    }

    // The quarter's text takes over the whole box, and the two clock texts are emptied so that
    // nothing shows behind it.
    void setFinal() {
        DisplayMins.set("");
        DisplaySeconds.set("");
        DisplayQuarter.setBox(area());
        DisplayQuarter.setStyle(theme::title.centred());
        DisplayQuarter.set("结束");
    }

    ui::Text& DisplayMins = text("DisplayMins", {}, theme::title.sized(30).right());
    ui::Text& DisplaySeconds = text("DisplaySeconds", {}, theme::title.sized(30));
    ui::Text& DisplayQuarter = text("DisplayQuarter", {});
};

/// Stands in for the box score while games fly by.
struct SimulationNotice : ui::Symbol {
    SimulationNotice() : Symbol("") {
        picture("", {90, 160, 780, 423}, "art/court.svg").setAlpha(0.45);
        label("正在模拟比赛…", {280, 590, 400, 40}, theme::strong.in(theme::dim).centred());
    }
};

// The panels are created before the header band and the buttons. Buttons that share a spot rely on
// `drawButtons` to show one set at a time.
struct InGameStats : ui::Symbol {
    explicit InGameStats(App& app)
        : Symbol("InGameStats"), playByPlay(add<PBPLayout>(app)),
          boxScore(add<BoxScorePanel>(app.scheduler)) {
        setBackground(theme::ground, 0);
        constexpr std::array captions{"慢", "中", "快"};
        // Fills the pointers that `drawButtons` and the wiring dereference without a check. Button
        // `index` stands for `gameSpeeds[index]`, so captions and speeds must keep the same order.
        for (int index = 0; index < std::ssize(speeds); ++index)
            speeds[index] = &GameSpeedButtons.button(fmt::format("GameSpeed{}", index + 1),
                                                     GameSpeedButtons.area().column(index, 3, 6),
                                                     captions[index]);
        inPlay.setPlate(theme::panel);
        ViewResultsBTN.caption().setBox({10, 0, 100, 48});
    }

    PBPLayout& playByPlay;
    BoxScorePanel& boxScore;
    ui::Symbol& squads = group("", area());
    SimulationNotice& notice = add<SimulationNotice>();

    ui::Plate& band = headerBand(124);
    ui::Text& HomeTeamName = text("HomeTeamName", {186, 10, 124, 68}, nameStyle.right());
    ui::Text& HomeScore = text("HomeScore", {323, 6, 82, 72}, scoreStyle);
    GameTime& DisplayGameTime = add<GameTime>();
    ui::Text& AwayScore = text("AwayScore", {555, 6, 82, 72}, scoreStyle);
    ui::Text& AwayTeamName = text("AwayTeamName", {650, 10, 124, 68}, nameStyle);
    ui::Text& GameDisplay =
        text("GameDisplay", {186, 84, 588, 32}, theme::body.sized(20).centred());

    ui::Symbol& GameSpeedButtons = group("GameSpeedButtons", {10, 10, 168, 48});
    std::array<ui::Button*, gameSpeeds.size()> speeds{};
    ui::Button& SwitchBoxScores = button("SwitchBoxScores", {10, 66, 168, 48}, "切换数据");
    LampButton& SubsButton =
        add<LampButton>("SubsButton", ui::Rect{782, 10, 81, 48}, "换人", "Subs");
    LampButton& TimeOutButton = add<LampButton>("TimeOutButton", ui::Rect{869, 10, 81, 48}, "暂停");
    ui::Button& CoachingButton = button("CoachingButton", {782, 66, 168, 48}, "教练战术");
    // Covers the same area as the substitution and timeout buttons, from x 782 to 950. It shows in
    // `Result`, and they do not.
    ui::Button& ViewResultsBTN = button("ViewResultsBTN", {782, 10, 168, 48}, "显示结果");
    ui::Text& Results = ViewResultsBTN.text("Results", {110, 0, 48, 48}, theme::strong);

    // These two take the place of the totals, which say nothing before a game.
    ui::Plate& choiceBand = plate({0, 582, 960, 58}, theme::ground, 0);
    ui::Button& NextGame = button("NextGame", {5, 586, 471, 48}, "模拟比赛", theme::accentButton);
    ui::Button& Watch = button("Watch", {484, 586, 471, 48}, "观看比赛");

    ui::Text& inPlay = label("比赛进行中", wayForward, theme::body.in(theme::dim).centred());
    ui::Button& ApplyCoachingStartGame =
        button("ApplyCoachingStartGame", wayForward, "开始比赛", theme::accentButton);
    ui::Button& NextQuarterBtnCont =
        button("NextQuarterBtnCont", wayForward, "继续", theme::accentButton);
    ui::Button& NextGameBtnToday = button("NextGameBtnToday", wayForward, {}, theme::accentButton);
};

// Requires that `openGameScreen` has put the screen up, as the pointer is not checked.
InGameStats& gameScreen(App& app) {
    return *app.screen.FGImage.shown<InGameStats>();
}

/// In the user's game: his box score, the plays, the other box score. Otherwise the two box scores,
/// under a play-by-play page left open by the user's last game, which stays.
void SwitchBoxScoresFNC(GameDay& day) {
    const std::optional<Side> own = day.match.userSide;
    // Without a side of the user's there is no cycle: the box score changes sides, and `panel` is
    // left alone so that an open play-by-play page stays on top.
    if (!own) {
        day.DisplayBoxScores = opposite(day.DisplayBoxScores);
        return;
    }
    // If the user is at home, presses lead from the home box score to the plays, then to the away
    // box score, then home again. `SwitchViewer` marks the middle step.
    if (day.SwitchViewer) {
        day.SwitchViewer = false;
        day.DisplayBoxScores = opposite(*own);
    } else if (day.DisplayBoxScores == *own) {
        day.SwitchViewer = true;
    } else {
        day.DisplayBoxScores = *own;
    }
    // Also puts away the All-Star squads if they were on top, since `openPanel` does not return
    // them.
    day.panel = day.openPanel();
}

// The speed is kept twice: in `GameDay`, from which the buttons show the current choice, and in
// the timer, which does the waiting. Change them together.
void setGameSpeed(GameDay& day, std::chrono::milliseconds wait) {
    day.gameSpeedMilliseconds = wait;
    day.myTimer.setDelay(wait);
}

void UpdateGameSpeedIcons(InGameStats& screen, const GameDay& day) {
    for (int index = 0; ui::Button * button : screen.speeds) {
        // An exact match is enough, as the stored speed starts as an entry of `gameSpeeds` and is
        // set from its entries.
        const bool current = gameSpeeds[index++] == day.gameSpeedMilliseconds;
        button->setGlow(current);
        button->setAlpha(current ? 1 : 0.4);
    }
}

void drawButtons(InGameStats& screen, const League& league, const GameDay& day) {
    using enum RunState;
    const RunState state = day.state;
    const bool playing = state == Live || state == Substitution;
    // Covers `WaitingForTip`, `Live`, `Substitution`, `TimeOut` and `Break`. While a game is
    // simulated both flags are false and the buttons below are hidden.
    const bool watched = playing || day.waits();

    screen.choiceBand.show(state == Choice);
    screen.Watch.show(state == Choice);
    screen.NextGame.show(state == Choice);
    screen.ApplyCoachingStartGame.show(state == WaitingForTip);
    screen.NextQuarterBtnCont.show(state == TimeOut || state == Break);
    screen.SwitchBoxScores.show(watched || state == Result);
    screen.CoachingButton.show(watched);
    screen.SubsButton.show(watched);
    screen.TimeOutButton.show(playing);
    screen.inPlay.show(playing);
    screen.NextGameBtnToday.show(state == Result);
    screen.ViewResultsBTN.show(state == Result);

    // The lamps follow the match's own flags, so a request that is granted or withdrawn shows at
    // the next redraw.
    screen.SubsButton.light(day.match.subsLooksPending);
    screen.TimeOutButton.light(day.match.timeoutLooksPending);
    screen.ViewResultsBTN.setGlow(day.ViewMyResults);
    screen.Results.set(day.ViewMyResults ? "On" : "Off", day.ViewMyResults ? lampOn : lampOff);
    // The caption depends on `sameStage`, which `EndTheGame` settles before it enters this state.
    if (state == Result)
        screen.NextGameBtnToday.caption().set(runGoesOn(league, day.sameStage) ? "下一场" : "完成");
    UpdateGameSpeedIcons(screen, day);
}

void drawLowerPanel(InGameStats& screen, const League& league, const GameDay& day) {
    const bool simulating = day.state == RunState::Simulating;
    // Shows or hides a panel and reports which, so that the work of filling one is spent on the
    // panel in view. A simulation hides all three in favour of the notice.
    const auto reveal = [&](ui::Node& node, LowerPanel panel) {
        node.show(!simulating && day.panel == panel);
        return node.visible();
    };
    screen.notice.show(simulating);
    if (reveal(screen.boxScore, LowerPanel::BoxScore))
        screen.boxScore.UpdateBoxScores(league, day.match, day.DisplayBoxScores);
    if (reveal(screen.playByPlay, LowerPanel::PlayByPlay))
        screen.playByPlay.UpdatePlayByPlay(league, day.match);
    if (reveal(screen.squads, LowerPanel::AllStarSquads))
        listAllStarSquads(screen.squads, league, day.match);
}

} // namespace

void openGameScreen(App& app) {
    app.screen.ClearScreen();
    auto& screen = app.screen.FGImage.put<InGameStats>(app);
    screen.Watch.onPress([&app] { FncWatchGame(app); });
    screen.NextGame.onPress([&app] { FncNextGame(app); });
    screen.ApplyCoachingStartGame.onPress([&app] { FncApplyCoachingStartGame(app); });
    screen.NextQuarterBtnCont.onPress([&app] { FncNextQuarterBtnCont(app); });
    screen.NextGameBtnToday.onPress([&app] { FncNextGameBtnToday(app); });
    screen.SubsButton.onPress([&app] { FncSubsButton(app); });
    screen.CoachingButton.onPress([&app] { FncCoachingButton(app); });

    GameDay& day = *app.gameDay;
    // For buttons that change something without moving the run on. The change is made first and
    // the redraw then shows it, so the callbacks passed in need not draw.
    const auto wire = [&app](ui::Button& button, auto change) {
        button.onPress([&app, change] {
            change();
            drawGameScreen(app);
        });
    };
    wire(screen.SwitchBoxScores, [&day] { SwitchBoxScoresFNC(day); });
    wire(screen.ViewResultsBTN, [&day] { day.ViewMyResults = !day.ViewMyResults; });
    wire(screen.TimeOutButton, [&] { toggleTimeoutRequest(app.league, day.match); });
    // Each callback copies its `wait`, because the loop variable is gone by the time the button is
    // pressed.
    for (int index = 0; const auto wait : gameSpeeds)
        wire(*screen.speeds[index++], [&day, wait] { setGameSpeed(day, wait); });
}

void drawGameScreen(App& app) {
    InGameStats& screen = gameScreen(app);
    drawScoreboard(app);
    drawButtons(screen, app.league, *app.gameDay);
    drawLowerPanel(screen, app.league, *app.gameDay);
}

// Also called by itself from `simulatePeriod`, which has a new score to show but no change of
// state.
void drawScoreboard(App& app) {
    InGameStats& screen = gameScreen(app);
    const Match& match = app.gameDay->match;
    const auto showSide = [&](Side side, ui::Text& name, ui::Text& score) {
        name.set(sideName(app.league, match, side));
        // The score stays blank until the tip-off. The accent marks the user's side, or in other
        // games the side that leads; with the scores level neither gets it.
        score.set(match.stage == MatchStage::BeforeTipOff ? "" : std::to_string(match.score(side)),
                  (match.userSide ? match.userSide == side : match.lead(side) > 0) ? theme::accent
                                                                                   : theme::ink);
    };
    showSide(Side::Home, screen.HomeTeamName, screen.HomeScore);
    showSide(Side::Away, screen.AwayTeamName, screen.AwayScore);
    screen.GameDisplay.set(VarGameText(app.league, match));
    // When a watched period runs out, the clock keeps the time it last showed. A simulation does
    // draw the expired clock, as it has no steps in between to show.
    if (match.isOver())
        screen.DisplayGameTime.setFinal();
    else if (!match.clock.hasRunOut() || app.gameDay->state == RunState::Simulating)
        screen.DisplayGameTime.set(match.clock);
}

} // namespace zelvor
