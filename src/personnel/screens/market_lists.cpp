// The two lists of people without a team: free agents and unemployed coaches.
#include "personnel/rankings.h"
#include "shell/app.h"
#include "shell/hub_frame.h"
#include "shell/person_rows.h"
#include "shell/routes.h"
#include "shell/side_panel.h"

namespace zelvor {
namespace {

/// The hub's header bar is not shown over these lists; in the season a title takes its place.
void loadTitleAndMenu(App& app, std::string_view title, std::string_view hint) {
    loadHeaderAndMenu(app);
    // Outside the season the title and the hint go unused.
    if (!inSeason(app.league.vars.SeasonPhase))
        return;
    auto& band = app.screen.FGImage.put<ui::Symbol>("ListTitle", ui::Rect{0, 0, 960, 72});
    band.headerBand();
    band.headerTitle("", 600, title);
    band.headerNote("Hint", 600, hint);
}

void startList(App& app, ScreenMode mode, PersonKind kind, const std::vector<int>& ids) {
    app.league.vars.ScreenMode = mode;
    // The first in the ranking becomes the selection, which matches row 0 as long as the caller
    // adds its rows in the same order. With no ids nobody is selected, so PID can be empty on
    // these screens.
    app.selection.startList(kind, ids.empty() ? std::nullopt : std::optional(ids.front()));
    app.screen.ClearScreen();
    LoadBackgroundImage(app);
    if (ids.empty())
        addEmptyListNote(app, "目前没有人可以签约");
}

void LoadFASortList(App& app) {
    // In the off-season the task header has the top of the screen.
    const bool roomy = inSeason(app.league.vars.SeasonPhase);
    auto& bar = app.screen.SplashPage2.put<ui::Symbol>(
        "FreeAgentsMCnD", roomy ? ui::Rect{670, 12, 280, 48} : ui::Rect{404, 74, 200, 32});
    // With room to spare the caption is part of the stepper; in the narrow bar it is a label of
    // its own, placed to the left of the bar at x = -40.
    auto& keys = bar.add<ui::Stepper>(bar.area(), ui::Stepper::Names{"minus2", "StatSort", "plus2"},
                                      ui::Stepper::Look::Arrows, roomy ? "排序" : "");
    if (!roomy)
        bar.label("排序", {-40, 0, 34, 32}, theme::caption.right());
    keys.value.set(keyFrom(freeAgentKeys, app.selection.StatSorter).label);
    keys.onStep([&app](int step) {
        // The selection keeps the key's label, not its position. The step finds the neighbour of
        // the current key, and the whole list, this bar included, is then built again in the new
        // order.
        app.selection.StatSorter = keyFrom(freeAgentKeys, app.selection.StatSorter, step).label;
        ViewFreeAgentList(app);
    });
}

// Uses the same StatSorter field as the free agents, but looks the label up among the coaches'
// keys.
void stepCoachKey(App& app, int step) {
    app.selection.StatSorter = keyFrom(coachKeys, app.selection.StatSorter, step).label;
    ViewUnemployedList(app);
}

} // namespace

// Starts from the first key, whereas ViewFreeAgentList by itself keeps the key in use.
void FncFASortBtn1(App& app) {
    app.selection.StatSorter = freeAgentKeys.front().label;
    ViewFreeAgentList(app);
}

void ViewFreeAgentList(App& app) {
    // Ranked before anything is drawn, since the one order decides the selection, the rows and the
    // highlight on row 0.
    const auto ranked = FASort(app.league, app.selection.AllPlayerSorter.only,
                               keyFrom(freeAgentKeys, app.selection.StatSorter));
    startList(app, ScreenMode::FreeAgentList, PersonKind::Player, ranked);
    addSidePanel(app, FilterArrows::Shown);
    addRowCaptions(app);
    for (PlayerId id : ranked)
        DisplayPlayer(app, id);
    app.screen.ArrayDisp1.highlight(0);
    UpdateSideBarPresentation(app, app.selection.PID);
    // The roster is counted on each build, so the hint about signing the cheapest players appears
    // when the roster falls below minPlayersToPlay and goes once it reaches it.
    loadTitleAndMenu(app, "自由球员",
                     std::ssize(app.league.userRoster()) < minPlayersToPlay
                         ? "球队不足9人：要价最低的球员可以按要价签下，不受工资帽和资金限制"
                         : "打开球员资料，在合同页报价");
    app.screen.mainScroller.layStrip(bands::DisplayPlayerDragListenFA);
    LoadFASortList(app);
}

void ViewUnemployedList(App& app) {
    // One key serves both the ranking and the panel's heading, so the two agree.
    const auto& key = keyFrom(coachKeys, app.selection.StatSorter);
    const auto ranked = UnemployedSort(app.league, key);
    startList(app, ScreenMode::UnemployedCoaches, PersonKind::Coach, ranked);
    addCoachRowCaptions(app);
    for (CoachId id : ranked)
        DisplayStaffStats(app, id);
    app.screen.ArrayDisp1.highlight(0);
    app.screen.mainScroller.layStrip(bands::DisplayPlayerDragListen);
    loadTitleAndMenu(app, "待业的教练", "打开教练资料，在合同页报价");

    // The side panel's own arrows change the key here, where the free agents have a separate bar.
    // Each press builds the list and this panel anew, so the handlers are attached on each pass.
    // The person is presented last, once the panel is there.
    PlayerBioSideScreen& panel = addSidePanel(app, FilterArrows::Shown);
    panel.TopText.set(key.label);
    panel.SortLeft.onRelease([&app] { stepCoachKey(app, -1); });
    panel.SortRight.onRelease([&app] { stepCoachKey(app, +1); });
    UpdateSideBarPresentation(app, app.selection.PID);
}

} // namespace zelvor
