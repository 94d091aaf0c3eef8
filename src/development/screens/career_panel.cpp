/*
 * Builds the career tab in two parts. The panel itself holds the single-game highs, the origin,
 * the honours and the fixed header of the season table, and is refilled for each player. The
 * season rows are separate objects in canvas coordinates, made one per archived season and laid
 * over the empty box that the panel leaves for them. Header and rows share `seasonColumns`, so a
 * change there has to be matched in the column groups and in the order of the row's texts.
 */
#include "development/screens/career_panel.h"

#include "data/numbers.h"
#include "development/profile_text.h"
#include "shell/screen.h"

namespace zelvor {
namespace {

using ui::Align;

/// A title, then the twelve `RecordStat`s.
constexpr ui::Column regularColumns[] = {
    {"", "", 60, Align::Left}, {"CPTS", "得分"},   {"CREB", "篮板"},   {"CAST", "助攻"},
    {"CSTL", "抢断"},          {"CBLK", "盖帽"},   {"CTO", "失误"},    {"CFGM", "命中"},
    {"CFGA", "出手"},          {"CTPM", "三分中"}, {"CTPA", "三分投"}, {"CFTM", "罚中"},
    {"CFTA", "罚球"}};

/// The same, named without the "C".
constexpr auto playoffColumns = [] {
    auto columns = std::to_array(regularColumns);
    // The title column is skipped because its name is empty, and removing a prefix from an empty
    // view is undefined. The rest lose one letter, so "CPTS" becomes "PTS".
    for (ui::Column& column : std::span(columns).subspan(1))
        column.name.remove_prefix(1);
    return columns;
}();

constexpr ui::Column seasonColumns[] = {{"player", "赛季", 0, Align::Left},
                                        {"GP", "场", 20},
                                        {"FGM", "中", 29},
                                        {"FGA", "投", 32},
                                        {"FGP", "%", 33},
                                        {"TPM", "中", 26},
                                        {"TPA", "投", 27},
                                        {"TPP", "%", 33},
                                        {"FTM", "中", 26},
                                        {"FTA", "投", 27},
                                        {"FTP", "%", 33},
                                        {"PTS", "得分", 32},
                                        {"REB", "篮板", 31},
                                        {"AST", "助攻", 31},
                                        {"TO", "失误", 31},
                                        {"STL", "抢断", 31},
                                        {"BLK", "盖帽", 31}};

struct ColumnGroup {
    std::string_view caption;
    // Indices into `seasonColumns`, both ends included: 2 to 4 spans FGM, FGA and FGP. Inserting a
    // column shifts every group after it.
    int first, last;
};
constexpr ColumnGroup seasonGroups[] = {
    {"投篮", 2, 4}, {"三分", 5, 7}, {"罚球", 8, 10}, {"场均", 11, 16}};

constexpr ui::ScrollBand seasonsBand = bands::DisplayCareerStatsDragListen;
constexpr double lineHeight = seasonsBand.Spaceing;
/// The part of the panel that lies under the band.
constexpr ui::Rect seasonsBox{2, seasonsBand.MinY - BioSheet::page.y, BioSheet::page.w - 4,
                              seasonsBand.MaxY + lineHeight - seasonsBand.MinY};

// Column 0 carries the row's title in a smaller style, and the figures are left for `showHighs`.
// The panel owns the row, so the reference lives as long as the panel does.
ui::TableRow& addHighs(ui::Symbol& panel, double top, ui::Columns columns, std::string_view title) {
    auto& row =
        panel.add<ui::TableRow>("", ui::Rect{4, top, 588, 28}, columns, 1, theme::body.bold());
    row.cell(0).setStyle(theme::caption.sized(14));
    row.cell(0).set(title);
    return row;
}

void showHighs(ui::TableRow& row, const EnumArray<RecordStat, int>& highs) {
    // Starts at 1 because column 0 is the title. The highs are read in `RecordStat` order, which
    // the columns have to follow. A high of 0 reads "--", the same as one never set.
    for (int column = 1; int high : highs)
        row.cell(column++).set(high > 0 ? std::to_string(high) : "--");
}

} // namespace

CareerPanel::CareerPanel()
    : BioPanel("Career"), regularHighs_(addHighs(*this, 54, regularColumns, "常规赛")),
      playoffHighs_(addHighs(*this, 82, playoffColumns, "季后赛")),
      noSeasons_(
          label("打完一个赛季后，数据会记在这里", seasonsBox, theme::caption.sized(15).centred())) {
    heading("单场最高", 6);
    add<ui::TableHeader>(ui::Rect{4, 32, 588, 22}, regularColumns);
    rule({14, 118}, 568);

    heading("生涯数据", 126);
    // A caption is centred over its whole group: from the left edge of the first column to the
    // right edge of the last, measured with the same `cellBox` and the same width as the header
    // below. The rule under it is 2 shorter at each end, so neighbouring groups stay apart.
    for (const ColumnGroup& group : seasonGroups) {
        const ui::Rect line{seasonsBox.x, 130, seasonsBox.w, 20};
        const double left = ui::cellBox(seasonColumns, group.first, line).x;
        const double width = ui::cellBox(seasonColumns, group.last, line).right() - left;
        label(group.caption, {left, line.y, width, line.h},
              theme::caption.centred().in(theme::ink));
        rule({left + 2, line.bottom() + 1}, width - 4);
    }
    add<ui::TableHeader>(ui::Rect{seasonsBox.x, 153, seasonsBox.w, 22}, seasonColumns);
    plate(seasonsBox, theme::ground, 4);
    // The note was created in the initialiser list, before this plate, which would otherwise cover
    // it.
    noSeasons_.bringToFront();

    icon("", {14, 411, 24, 24}, "trophy", theme::gold);
    label("荣誉", {46, 411, 44, 24}, theme::body.sized(15).bold());
}

void CareerPanel::fill(const PlayerRecord& player) {
    From.set(originText(player.Origin));
    // Without a known origin the caption would stand alone, so it goes too.
    originCaption_.show(!From.content().empty());
    noSeasons_.show(player.Career.empty());
    showHighs(regularHighs_, player.High);
    showHighs(playoffHighs_, player.PlayoffHigh);
    Awards.set(awardsText(player));
}

// The row lies on the canvas and not in the panel, so the page's offset is added to that of the
// box. Index 0 sits at the top of the box, and index 3 three line heights lower.
PlayerStatsBioCareerStats::PlayerStatsBioCareerStats(const League& league,
                                                     const CareerSeason& season, int index)
    : TableRow("PlayerStatsBioCareerStats",
               {BioSheet::page.x + seasonsBox.x,
                BioSheet::page.y + seasonsBox.y + index * lineHeight, seasonsBox.w, lineHeight},
               seasonColumns, index + 1, theme::body.sized(12)) {
    // The texts fill the cells from left to right, so they must keep the order of `seasonColumns`:
    // 2 here, 3 for each of the three kinds of shot and 6 averages make the 17 columns.
    std::vector<std::string> texts{careerSeasonText(league, season), std::to_string(season.Games)};
    for (auto [made, attempts] : {std::pair{season.FieldGoalsMade, season.FieldGoalAttempts},
                                  {season.ThreePointersMade, season.ThreePointAttempts},
                                  {season.FreeThrowsMade, season.FreeThrowAttempts}})
        texts.insert(texts.end(),
                     {std::to_string(made), std::to_string(attempts), percentage(made, attempts)});
    // Turnovers come before steals here, as they do in the columns.
    for (int total : {season.Points, season.Rebounds, season.Assists, season.Turnovers,
                      season.Steals, season.Blocks})
        texts.push_back(perGameText(total, season.Games));
    set(texts);
    cell("PTS").setColor(theme::accent);
}

} // namespace zelvor
