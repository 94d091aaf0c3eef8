// The team page of the user's past seasons.
#include "data/numbers.h"
#include "season/screens/team_pages.h"
#include "shell/app.h"

#include <algorithm>
#include <span>

namespace zelvor {
namespace {

// The number of lines in the table and also the limit on seasons shown.
constexpr int listedSeasons = 15;

constexpr ui::Column historyColumns[] = {{"Year", "赛季", 100},
                                         {"Playoffs", "成绩", 0, ui::Align::Left},
                                         {"Win", "胜", 110, ui::Align::Right},
                                         {"Loss", "负", 110, ui::Align::Right},
                                         {"WinP", "胜率", 130, ui::Align::Right},
                                         {"AvgAtt", "场均观众", 130, ui::Align::Right}};

} // namespace

void FncTeamHistory(App& app) {
    constexpr PageTable table{pageBody, historyColumns, listedSeasons};
    ui::Symbol& top = LoadTeamAndNewsPage(app, FncTeamHistory).group("TopLevel", ui::canvas);
    table.addCaptions(top);

    const std::vector<SeasonHistoryRow>& history = app.league.userTeam().SeasonHistory;
    // Seasons to skip at the front: of 18, the first 3 are left out and the last 15 shown. With 10
    // the difference is -5, and the max turns it into 0; a negative offset would become a huge
    // unsigned one in subspan.
    const int unlisted = std::max<int>(0, std::ssize(history) - listedSeasons);
    // The seasons keep the order of the list from top to bottom. The fraction is wins over games:
    // 41 won and 41 lost give 41 / 82, a half.
    for (const SeasonHistoryRow& season : std::span(history).subspan(unlisted))
        table.addRow(app.screen.ArrayDisp2, "TeamStatsMC",
                     {std::to_string(season.Year), season.ResultText, std::to_string(season.Wins),
                      std::to_string(season.Losses),
                      fixed(ratio(season.Wins, season.Wins + season.Losses), 3),
                      std::to_string(season.AverageAttendance)});
    if (history.empty())
        addEmptyNote(top, pageBody, "trophy", "第一个赛季还没有结束");
}

} // namespace zelvor
