/*
 * Runs the game plan, a screen with a lineup view and a coaching view, opened from the hub or over
 * a game. `ShowGamePlan` rebuilds the player cards from `editedLineup`, and the buttons on a card
 * change the league's player and then refresh all cards. Whether a game is on decides which lineup
 * is edited and where closing leads. Most helpers dereference `openPlan`, so `AddGamePlan` must
 * have run before them.
 */
#include "match/screens/game_plan_screen.h"

#include "league/roster_order.h"
#include "match/game_plan.h"
#include "match/orders.h"
#include "match/screens/coaching_page.h"
#include "match/screens/game_day.h"
#include "match/screens/lineup_card.h"
#include "shell/app.h"
#include "shell/message_box.h"
#include "shell/routes.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

// Members that are made through `lineupView` or `LineupBtns` are declared after those groups,
// because their initialisers call them. Keep that order when adding controls.
struct SubsGamePlan : ui::Symbol {
    explicit SubsGamePlan(App& app)
        : Symbol("SubsGamePlan"), CoachingPageDisplay(add<CoachingPage>(app)) {
        setBackground(theme::ground, 0);
        CoachingPageDisplay.hide();
        lineupView.label("首发", {15, 124, 200, 22}, theme::caption.sized(15));
        lineupView.label("替补", {15, 324, 200, 22}, theme::caption.sized(15));
        lineupView.label("绿条表示体力", {745, 124, 200, 22}, theme::caption.right());

        // Draws an empty slot at each place, so that a short roster still shows where cards could
        // go.
        for (int place = 0; place < maxRosterSize; ++place)
            lineupView.plate(cardBox(place), theme::vacant);
    }

    void showCoachingPage(bool shown) {
        CoachingPageDisplay.show(shown);
        lineupView.show(!shown);
        GamePlan.setStyle(shown ? theme::selectedTab : theme::button);
        Subs.setStyle(shown ? theme::button : theme::selectedTab);
    }

    CoachingPage& CoachingPageDisplay;
    ui::Symbol& lineupView = group("", area());
    ui::Text& DisplayIntensity =
        lineupView.text("DisplayIntensity", {15, 84, 700, 34}, theme::body.sized(18));
    ui::Text& Total = lineupView.entry("Total", {775, 84, 170, 34}, "已分配时间", theme::strong);

    ui::Button& More = lineupView.button("More", {775, 298, 170, 44}, "更多球员");
    int lastRow = 0; ///< Which five of the lineup the last row of cards shows.

    ui::Plate& band = headerBand();
    ui::Text& Title = headerTitle("Title", 380, "比赛计划");
    ui::Text& Situation = headerNote("Situation", 380);
    ui::Symbol& LineupBtns = group("LineupBtns", {430, 12, 264, 48});
    ui::Button& AutoMins = LineupBtns.button("AutoMins", {0, 0, 120, 48}, "自动安排");
    ui::Button& Subs = LineupBtns.button("Subs", {144, 0, 120, 48}, "阵容");
    ui::Button& GamePlan = button("GamePlan", {700, 12, 120, 48}, "防守战术");
    ui::Button& CloseSubs = button("CloseSubs", ui::headerCorner, "完成", theme::accentButton);
};

// Null when the plan is not what `MGImage` shows; `SubsScreenUp` and `followGameInPlan` rely on
// that.
SubsGamePlan* openPlan(const App& app) {
    return app.screen.MGImage.shown<SubsGamePlan>();
}

/// The user's side of his game, or else his roster.
const Lineup& editedLineup(const App& app) {
    // In a game this dereferences `userSide`, so the plan may be filled only over a game in which
    // the user has a side.
    const GameDay& day = *app.gameDay;
    return day.NowInGame() ? day.match.lineup(*day.match.userSide) : app.league.userRoster();
}

void clearRows(App& app) {
    app.screen.ClearDisplayArray1();
    app.screen.ClearTouchListen();
}

// Refreshes every card and the total, since one change can matter beyond the card that was
// pressed. The cast throws on any other type, so `ArrayDisp1` must hold nothing but
// `RosterStarters` while the lineup is up.
void UpdateArrayChangesSubs(App& app) {
    for (const auto& card : app.screen.ArrayDisp1)
        dynamic_cast<RosterStarters&>(*card).set(app.league, card->Ident);
    openPlan(app)->Total.set(fmt::format("{}/{}", plannedMinutesTotal(app.league), teamMinutes));
}

void reportChange(App& app, PlayerId id, std::string_view change) {
    openPlan(app)->DisplayIntensity.set(app.league.player(id).LastName + std::string(change),
                                        theme::ink);
    UpdateArrayChangesSubs(app);
}

// Reads the minutes back from the league after the change, so the line reports what is really
// planned, even if the press altered nothing.
void reportMinutes(App& app, PlayerId id, std::string_view change) {
    reportChange(app, id,
                 fmt::format("{}{}    {}/{}", change, app.league.player(id).PlannedMinutes,
                             plannedMinutesTotal(app.league), teamMinutes));
}

void FncPlusMinutes(App& app, PlayerId id) {
    addPlannedMinute(app.league, id);
    reportMinutes(app, id, " 上场时间增加至 ");
}

void FncMinusMinutes(App& app, PlayerId id) {
    takePlannedMinute(app.league, id);
    reportMinutes(app, id, " 上场时间减少至 ");
}

// The pointer to member picks the offensive or defensive intensity, so both buttons share one
// path. The new value is written straight into the player's record.
void stepIntensity(App& app, PlayerId id, int PlayerRecord::*which, std::string_view change) {
    int& intensity = app.league.player(id).*which;
    intensity = nextIntensity(intensity);
    reportChange(app, id, fmt::format("{}{}", change, intensityLabel(intensity)));
}

void FncSelectorOff(App& app, PlayerId id) {
    stepIntensity(app, id, &PlayerRecord::OffensiveIntensity, " 进攻强度变化 ");
}

void FncSelectorDef(App& app, PlayerId id) {
    stepIntensity(app, id, &PlayerRecord::DefensiveIntensity, " 防守强度改变 ");
}

void FncSwapSubs(App& app, PlayerId id) {
    // `SwapThisPlayerSubs` takes its player from the selection, not as an argument.
    app.selection.PID = id;
    SwapThisPlayerSubs(app);
}

void DisplaySubsRoster(App& app, int place, PlayerId id) {
    auto& card = app.screen.ArrayDisp1.add<RosterStarters>(place);
    card.Ident = id;
    // The handler keeps the player's id by value, because it runs long after this call has
    // returned.
    const auto wire = [&](ui::Button& button, void (*handler)(App&, PlayerId)) {
        button.onPress([&app, id, handler] { handler(app, id); });
    };
    wire(card.SelectorPlayer, FncSwapSubs);
    // Other teams' All-Stars only change places.
    if (!app.league.isUser(app.league.player(id).TeamId))
        return;
    wire(card.SelectorOff, FncSelectorOff);
    wire(card.SelectorDef, FncSelectorDef);
    wire(card.plus, FncPlusMinutes);
    wire(card.minus, FncMinusMinutes);
}

int placeOf(const ui::Node& card) {
    return dynamic_cast<const RosterStarters&>(card).place;
}

/// The cards of a roster too long for the screen take turns in the last row: those of `row`, or
/// else of the next row that has cards, or else of the first turn.
void showLastRow(App& app, int row) {
    // The row in which the turns begin, counted from 0. If the screen held 15 cards in rows of
    // five, it would be row 2.
    constexpr int firstTurn = maxRosterSize / playersOnCourt - 1;
    const ui::RowList& cards = app.screen.ArrayDisp1;
    SubsGamePlan& plan = *openPlan(app);
    const auto rowOf = [](const auto& card) { return placeOf(*card) / playersOnCourt; };
    // Finds the first card at or beyond the wanted row, which skips rows without cards. This needs
    // the cards in ascending order of place, as `UpdateSubsScreen` adds them.
    const auto turn =
        std::ranges::find_if(cards, [&](const auto& card) { return rowOf(card) >= row; });
    // Suppose turns begin at row 2 and there are further cards in row 4 alone. Asking for row 3
    // then shows row 4, and asking for row 5 finds nothing and returns to row 2.
    plan.lastRow = row > firstTurn && turn != cards.end() ? rowOf(*turn) : firstTurn;
    plan.More.show(cards.size() > 0 && placeOf(cards[cards.size() - 1]) >= maxRosterSize);
    // Cards above the last row are left as they are; of the rest, those of the current turn are
    // shown.
    for (const auto& card : cards)
        if (const int place = placeOf(*card); place >= firstTurn * playersOnCourt)
            card->show(place / playersOnCourt == plan.lastRow);
}

/// In a game, the first twelve places, and after them those of the players who have played in it
/// or whom the lineup has shown before: a swap never hides one whom the user could bring back.
void UpdateSubsScreen(App& app) {
    const Lineup& lineup = editedLineup(app);
    GameDay& day = *app.gameDay;
    std::vector<PlayerId>& shown = day.lineupShown;
    for (int place = 0; place < std::ssize(lineup); ++place) {
        const PlayerId id = lineup[place];
        const bool seen = std::ranges::find(shown, id) != shown.end();
        // A man at place 12 who has neither played nor been shown gets no card. Once he has been
        // swapped to place 8 he counts as shown, and keeps his card when he is swapped back.
        if (day.NowInGame() && place >= shownPlaces && !seen && !hasPlayed(app.league.player(id)))
            continue;
        DisplaySubsRoster(app, place, id);
        if (day.NowInGame() && !seen)
            shown.push_back(id);
    }
    // Passing the old row keeps the user's turn through a rebuild, for instance after a swap.
    showLastRow(app, openPlan(app)->lastRow);
    UpdateArrayChangesSubs(app);
}

void FncAutoMins(App& app) {
    // An All-Star game is left alone, since the ordering below works on the user's own team.
    if (app.gameDay->NowInGame() && app.gameDay->match.AllStarWeekend)
        return;
    if (std::ssize(app.league.userRoster()) < minPlayersToOrder)
        return AddAlertPage(app, "必须有更多球员", "你必须有8名球员来自动定制你的名单");
    AutoReorderRostersPlaya(app.league, app.league.vars.UserTeamId);
    ShowGamePlan(app);
}

void FncGamePlan(App& app) {
    // The cards are held by `app.screen` and not by `lineupView`, so hiding that view would not
    // take them away.
    clearRows(app);
    SubsGamePlan& plan = *openPlan(app);
    plan.showCoachingPage(true);
    plan.CoachingPageDisplay.open();
}

void FncCloseSubs(App& app) {
    if (!app.gameDay->NowInGame())
        return MainGame(app);
    // The plan goes first, because `SubsButtonApplyFnc` resumes or redraws the game beneath it.
    removeGamePlan(app);
    SubsButtonApplyFnc(app);
}

} // namespace

void AddGamePlan(App& app) {
    auto& plan = app.screen.MGImage.put<SubsGamePlan>(app);
    plan.Subs.onPress([&app] { ShowGamePlan(app); });
    plan.AutoMins.onPress([&app] { FncAutoMins(app); });
    plan.More.onPress([&app, &plan] { showLastRow(app, plan.lastRow + 1); });
    plan.GamePlan.onPress([&app] { FncGamePlan(app); });
    plan.CloseSubs.onPress([&app] { FncCloseSubs(app); });
    // Serves the plan opened from the hub. In a game, `followGameInPlan` replaces it at once with
    // the score.
    plan.Situation.set(teamName(app.league.userTeam()));
    followGameInPlan(app);
}

void ShowGamePlan(App& app) {
    // Drops a half-made swap, so that a first pick does not survive a change of view.
    app.league.vars.SwapPlayerId = noPlayer;
    app.league.vars.ScreenMode = ScreenMode::GamePlan;
    // From the hub the screen is cleared and the plan added. Over a game the plan is already up,
    // and the game screen beneath it stays.
    if (!SubsScreenUp(app)) {
        app.screen.ClearScreen();
        AddGamePlan(app);
    }
    clearRows(app);
    SubsGamePlan& plan = *openPlan(app);
    plan.showCoachingPage(false);
    plan.DisplayIntensity.set("先后点击两名球员的名字，即可交换他们的位置", theme::dim);
    UpdateSubsScreen(app);
}

// A swap takes two taps: the first marks a player and makes his card glow, the second exchanges
// the two. `ShowGamePlan` then clears the mark and rebuilds the cards in their new order.
void SwapThisPlayerSubs(App& app) {
    GameDay& day = *app.gameDay;
    const PlayerId tapped = *app.selection.PID;
    PlayerId& marked = app.league.vars.SwapPlayerId;
    // Applies to both taps. A refused second tap leaves the first player marked.
    if (day.NowInGame() && !canBeSubstituted(app.league, day.match, tapped))
        return;
    if (marked == noPlayer) {
        marked = tapped;
        for (const auto& card : app.screen.ArrayDisp1)
            card->setGlow(card->Ident == marked);
        return;
    }
    // A swap in a game changes the lineup of that match; outside one it changes the roster itself.
    if (day.NowInGame())
        swapPlaces(day.match, marked, tapped);
    else
        swapInLineup(app.league.userRoster(), marked, tapped);
    ShowGamePlan(app);
}

void FncCoachingButton(App& app) {
    AddGamePlan(app);
    // While play runs, the coaching page offers no way to the lineup.
    openPlan(app)->LineupBtns.show(app.gameDay->waits());
    FncGamePlan(app);
}

void removeGamePlan(App& app) {
    clearRows(app);
    app.screen.MGImage.remove();
}

bool SubsScreenUp(const App& app) {
    return openPlan(app) != nullptr;
}

// Called by `enter` at each change of state, so it must cope with no plan being open.
void followGameInPlan(App& app) {
    const GameDay& day = *app.gameDay;
    SubsGamePlan* plan = openPlan(app);
    if (!plan || !day.NowInGame())
        return;
    const Match& match = day.match;
    // The buttons are shown here but not hidden again, so once the lineup has been offered it
    // stays within reach until the plan closes.
    if (day.waits() || day.state == RunState::Substitution)
        plan->LineupBtns.show();
    plan->Situation.set(fmt::format(
        "{} {} - {} {}    {}", sideName(app.league, match, Side::Home), match.HomeScoreVar,
        match.AwayScoreVar, sideName(app.league, match, Side::Away),
        match.isOver() ? "结束" : DisplayQuarter(match.clock) + " " + ClockText(match.clock)));
}

} // namespace zelvor
