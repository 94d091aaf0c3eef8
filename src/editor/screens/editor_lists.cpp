// The editor's lists: a default team, the free agents, or the draft class.
#include "data/numbers.h"
#include "editor/edits.h"
#include "editor/screens/editor.h"
#include "league/person_text.h"
#include "shell/app.h"
#include "shell/hub_frame.h"
#include "shell/person_rows.h"
#include "shell/routes.h"

namespace zelvor {
namespace {

constexpr ui::ScrollBand DisplayPlayerCustomzieListen{editorPage, 0, 545, rowPitch};

/// These lists have no line of captions, so each row bears its own; it has room for full names.
void DisplayPlayerCustomize(App& app, const PlayerRecord& player) {
    // `rows.size()` is read before the new row goes in, so it is that row's index, and the first
    // row gets 0.
    ui::RowList& rows = app.screen.ArrayDisp1;
    auto& row = rows.add<RosterPlayerDisp>(rows.size(), editorPage.y);
    const double height = row.box().h;
    // Only the left edge and the width change; the row keeps the height and the vertical place
    // that its index gave it.
    row.setBox({editorPage.x, row.box().y, editorPage.w, height});
    row.Name.setBox({66, 0, 216, height});
    row.label("年龄", {290, 0, 30, height});
    row.Age.setBox({320, 0, 32, height});
    row.label("总评", {372, 0, 30, height});
    row.text("ValueDisp", {402, 0, 36, height}, theme::body.bold().centred(),
             fixed(player.Overall, 0));
    row.Value.setBox({446, 23, 240, 8});

    row.Ident = player.PlayerId;
    row.Position.set(textOf(player.Position));
    row.Name.set(fullName(player));
    row.Age.set(player.Vitals.Age);
    // Two units of bar for each point: a rating of 85 fills 170 of the box's 240.
    row.Value.setLength(player.Overall * 2);
}

// Both lists start here. Clearing comes before the background and the header, which it would
// otherwise wipe along with the old page.
void beginList(App& app, ScreenMode mode, EditorPage page) {
    app.league.vars.ScreenMode = mode;
    app.screen.ClearScreen();
    LoadBackgroundImage(app);
    CustomizeMenu(app, page);
}

} // namespace

void CustomizeGame(App& app) {
    // Entering the editor starts from team 0 again; the paging buttons skip this function and so
    // keep their place.
    app.editor->page = 0;
    CustomizeHomeScreen(app);
}

void CustomizeHomeScreen(App& app) {
    beginList(app, ScreenMode::Customise, EditorPage::Players);
    for (PlayerId id : playersOf(app.defaults, app.editor->page))
        DisplayPlayerCustomize(app, app.defaults.player(id));
    app.screen.mainScroller.layStrip(DisplayPlayerCustomzieListen);
}

// `Editor::page` stays as it was, so Prev and Next pressed here step from the list last shown.
void DraftClassCustom(App& app) {
    beginList(app, ScreenMode::CustomiseDraft, EditorPage::DraftClass);
    for (const PlayerRecord& rookie : app.defaults.Rookies)
        DisplayPlayerCustomize(app, rookie);
    app.screen.mainScroller.layStrip(DisplayPlayerCustomzieListen);
}

} // namespace zelvor
