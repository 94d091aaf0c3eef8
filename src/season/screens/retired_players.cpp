// The team page of each year's retired players.
#include "season/screens/team_pages.h"
#include "shell/app.h"
#include "shell/person_rows.h"
#include "shell/side_panel.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr ui::Rect retiredList{10, bands::DisplayPlayerDragListenPlayerHistory.MinY, 650, 430};

/// Shows the season nearest to `year` that is over; in a career's first season, that one.
void UpdateHistoryPlayers(App& app, int year) {
    GameVariables& vars = app.league.vars;
    // A late year falls back to SeasonYear - 1, an early one rises to firstSeasonYear. The max is
    // outermost so that it wins in the first season, when the upper bound lies below the lower
    // one; std::clamp would be undefined there.
    vars.HistoryYear = std::max(firstSeasonYear, std::min(year, vars.SeasonYear - 1));

    PageFrame& frame = LoadTeamAndNewsPage(app, FncPlayerHistory);
    // The year is read at the press and bounded again by the call, so a step past either end draws
    // the same year once more.
    addCycleMenu(frame, std::to_string(vars.HistoryYear), [&app](int direction) {
        UpdateHistoryPlayers(app, app.league.vars.HistoryYear + direction);
    }).label("赛季结束后退役的球员", {320, 0, 300, controlLine.h}, theme::strong.in(theme::dim));
    PlayerBioSideScreen& panel = addSidePanel(app);
    panel.moveTo({panel.box().x, retiredList.y});
    panel.TopText.hide();
    addRowCaptions(app, Listed::Retired, retiredList.y + 4);

    ui::RowList& rows = app.screen.ArrayDisp1;
    for (const PlayerRecord& player : app.league.players)
        if (player.RetiredYear == vars.HistoryYear)
            DisplayPlayerHistory(app, player.PlayerId);
    if (rows.empty())
        addEmptyNote(frame, retiredList, "book", "还没有球员退役");

    // Without rows the list starts with nobody selected. This comes before the side panel is
    // updated, as that reads `selection.PID`.
    app.selection.startList(PersonKind::Player,
                            rows.empty() ? std::nullopt : std::optional(rows[0].Ident));
    rows.highlight(0);
    UpdateSideBarPresentation(app, app.selection.PID);
    app.screen.mainScroller.layStrip(bands::DisplayPlayerDragListenPlayerHistory);
    app.screen.mainScroller.jumpTo(0);
}

} // namespace

void FncPlayerHistory(App& app) {
    // Each opening starts from the latest finished season, not from the year last looked at.
    UpdateHistoryPlayers(app, app.league.vars.SeasonYear - 1);
}

} // namespace zelvor
