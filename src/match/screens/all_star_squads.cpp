/*
 * Lists both All-Star squads side by side, home on the left and away on the right, with each man's
 * season averages. The panel is emptied first, so it can be filled again at any time.
 */
#include "match/screens/all_star_squads.h"

#include "data/numbers.h"
#include "league/person_text.h"
#include "match/screens/game_marks.h"
#include "ui/table.h"

namespace zelvor {
namespace {

constexpr ui::Column columns[] = {{"Position", "位置", 44},
                                  {"Name", "球员", 0, ui::Align::Left},
                                  {"PTS", "场均得分", 70},
                                  {"REB", "篮板", 60},
                                  {"AST", "助攻", 60}};

} // namespace

void listAllStarSquads(ui::Symbol& panel, const League& league, const Match& match) {
    panel.removeChildren();
    panel.plate({479, 140, 2, 416}, theme::line, 0);
    for (Side side : bothSides) {
        // Each table is 440 wide, so the left one ends at 450 and the right one starts at 510,
        // clear of the dividing line at 479.
        const double left = side == Side::Home ? 10 : 510;
        panel.add<ui::TableHeader>(ui::Rect{left, 132, 440, 24}, columns);
        for (int place = 0; PlayerId id : match.lineup(side)) {
            const PlayerRecord& player = league.player(id);
            const BoxScore& season = player.Season;
            auto& row =
                panel.add<ui::TableRow>("AllStar", ui::Rect{left, 160 + 33 * place, 440, 33},
                                        columns, place, theme::body.sized(17));
            // The texts stand in the order of `columns`; a column added there needs its text here.
            row.set({placeLabel(place), shortName(player), perGameText(season.Points, season.Games),
                     perGameText(season.rebounds(), season.Games),
                     perGameText(season.Assists, season.Games)});
            row.cell("Position").setColor(place < playersOnCourt ? theme::accent : theme::dim);
            if (league.isUser(player.TeamId))
                row.cell("Name").setColor(theme::own);
            ++place;
        }
    }
}

} // namespace zelvor
