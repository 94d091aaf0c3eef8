// The draft class before the draft: in the season, and as the off-season's scouting task.
#include "draft/screens/rookie_rows.h"
#include "shell/app.h"
#include "shell/hub_frame.h"
#include "shell/routes.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

struct DraftClassHeader : ui::Symbol {
    explicit DraftClassHeader(const League& league)
        : Symbol("DraftClassHeader", {0, 0, ui::canvas.w, theme::headerHeight}) {
        headerBand();
        headerTitle("", 600, fmt::format("{} 届新秀", league.vars.SeasonYear));
        headerNote("", 600, "打开球员资料, 让球探花时间了解他");
        // Counts the whole class, so the figure stays the same when a position filter shortens the
        // list under it.
        figure("ClassSize", {840, 10, 100, 52}, "参选人数")
            .set(static_cast<int>(league.Rookies.size()));
    }
};

// Both screens of the class start here. The list comes from the current position filter, and
// callers add their header and menu afterwards because this call begins by clearing the screen.
void showDraftClass(App& app, ScreenMode mode) {
    app.league.vars.ScreenMode = mode;
    app.screen.ClearScreen();
    LoadBackgroundImage(app);
    TradeDraftScoutingDispRookies(app, bands::DisplayPlayerDragListen);
}

} // namespace

void FncFASortBtn3(App& app) {
    // The filter is reset before the list is built, since rows are chosen by it;
    // DraftScoutingDispRookies keeps the filter as it stands.
    app.selection.AllPlayerSorter = {};
    UpdateViewingRookiesInSeason(app);
}

void UpdateViewingRookiesInSeason(App& app) {
    showDraftClass(app, ScreenMode::ViewingRookies);
    app.screen.FGImage.put<DraftClassHeader>(app.league);
    LoadPersonelMenu(app);
}

void DraftScoutingDispRookies(App& app) {
    showDraftClass(app, ScreenMode::Scouting);
    OffSeasonHeader(app);
    LoadPreseasonMenu(app);
}

} // namespace zelvor
