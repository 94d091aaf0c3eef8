// The team pages that look back: the user's past seasons, and each year's retired players.
#include "data/numbers.h"
#include "season/screens/team_pages.h"
#include "shell/app.h"
#include "shell/person_rows.h"
#include "shell/side_panel.h"

#include <algorithm>
#include <span>

namespace zelvor {
namespace {

constexpr int listedSeasons = 15;

constexpr ui::Column historyColumns[] = {{"Year", "赛季", 100},
                                         {"Playoffs", "成绩", 0, ui::Align::Left},
                                         {"Win", "胜", 110, ui::Align::Right},
                                         {"Loss", "负", 110, ui::Align::Right},
                                         {"WinP", "胜率", 130, ui::Align::Right},
                                         {"AvgAtt", "场均观众", 130, ui::Align::Right}};

constexpr ui::Rect retiredList{10, bands::DisplayPlayerDragListenPlayerHistory.MinY, 650, 430};

/// Shows the season nearest to `year` that is over; in a career's first season, that one.
void UpdateHistoryPlayers(App& app, int year) {
    GameVariables& vars = app.league.vars;
    vars.HistoryYear = std::max(firstSeasonYear, std::min(year, vars.SeasonYear - 1));

    PageFrame& frame = LoadTeamAndNewsPage(app, FncPlayerHistory);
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

    app.selection.startList(PersonKind::Player,
                            rows.empty() ? std::nullopt : std::optional(rows[0].Ident));
    rows.highlight(0);
    UpdateSideBarPresentation(app, app.selection.PID);
    app.screen.mainScroller.layStrip(bands::DisplayPlayerDragListenPlayerHistory);
    app.screen.mainScroller.jumpTo(0);
}

} // namespace

void FncTeamHistory(App& app) {
    constexpr PageTable table{pageBody, historyColumns, listedSeasons};
    ui::Symbol& top = LoadTeamAndNewsPage(app, FncTeamHistory).group("TopLevel", ui::canvas);
    table.addCaptions(top);

    const std::vector<SeasonHistoryRow>& history = app.league.userTeam().SeasonHistory;
    const int unlisted = std::max<int>(0, std::ssize(history) - listedSeasons);
    for (const SeasonHistoryRow& season : std::span(history).subspan(unlisted))
        table.addRow(app.screen.ArrayDisp2, "TeamStatsMC",
                     {std::to_string(season.Year), season.ResultText, std::to_string(season.Wins),
                      std::to_string(season.Losses),
                      fixed(ratio(season.Wins, season.Wins + season.Losses), 3),
                      std::to_string(season.AverageAttendance)});
    if (history.empty())
        addEmptyNote(top, pageBody, "trophy", "第一个赛季还没有结束");
}

void FncPlayerHistory(App& app) {
    UpdateHistoryPlayers(app, app.league.vars.SeasonYear - 1);
}

} // namespace zelvor
