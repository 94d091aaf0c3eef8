/*
 * Shows a player's season as tiles of averages and cards of shooting. The constructor walks the
 * tables `averages` and `shotKinds` and keeps pointers to the text fields in the same order;
 * `fill` pairs fields and table rows by index, so the two orders must agree. `fill` only sets text
 * and can be called again for another player.
 */
#include "shell/season_line_panel.h"

#include "data/numbers.h"
#include "development/profile_text.h"

namespace zelvor {
namespace {

struct Average {
    const char *name, *caption;
    RecordStat stat;
};

constexpr Average averages[] = {
    {"PPG", "场均得分", RecordStat::Points},  {"REB", "场均篮板", RecordStat::Rebounds},
    {"AST", "场均助攻", RecordStat::Assists}, {"STL", "场均抢断", RecordStat::Steals},
    {"BLK", "场均盖帽", RecordStat::Blocks},  {"TO", "场均失误", RecordStat::Turnovers},
};

// The member pointers let `fill` read made shots and attempts through the table, with no branch
// for each kind.
struct ShotKind {
    const char *caption, *fractionName, *madeName, *attemptsName;
    int BoxScore::*made, BoxScore::*attempts;
};

constexpr ShotKind shotKinds[] = {
    {"投篮命中率", "FGP", "FGM", "FGA", &BoxScore::FieldGoalsMade, &BoxScore::FieldGoalAttempts},
    {"三分命中率", "TPP", "TPTM", "TPTA", &BoxScore::ThreePointersMade,
     &BoxScore::ThreePointAttempts},
    {"罚球命中率", "FTP", "FTM", "FTA", &BoxScore::FreeThrowsMade, &BoxScore::FreeThrowAttempts},
};

constexpr double gap = 8, figureHeight = 56, shootingHeight = 106;

} // namespace

SeasonLinePanel::SeasonLinePanel(const Layout& layout) : BioPanel("Stats") {
    heading("常规赛数据", 8);
    // Two rows put three tiles across, and index 4 lands in row 1, column 1. `averageRows` has to
    // divide the number of averages: four rows would give one tile across and run past the last
    // row, and more than six would make this 0 and the division below fail.
    const int across = std::ssize(averages) / layout.averageRows;
    for (int index = 0; const Average& average : averages) {
        const ui::Rect tile = layout.averages.row(index / across, layout.averageRows, gap)
                                  .column(index % across, across, gap);
        ++index;
        plate(tile, theme::ground);
        // The inset centres a figure 56 high: a tile of 80 leaves 12 above and below.
        averages_.push_back(&figure(average.name, tile.inset(4, (tile.h - figureHeight) / 2),
                                    average.caption, theme::figure.sized(27)));
    }
    for (int index = 0; const ShotKind& kind : shotKinds) {
        const ui::Rect card = layout.shooting.column(index++, std::size(shotKinds), gap);
        plate(card, theme::ground);
        // Measures from the top of a block 106 high that is centred in the card, so all lines
        // shift together when the card's height changes. The 28 taken off the width is the margin
        // of 14 on both sides.
        const auto line = [&](int top, int height) {
            return ui::Rect{card.x + 14, card.y + (card.h - shootingHeight) / 2 + top, card.w - 28,
                            height};
        };
        label(kind.caption, line(10, 34), theme::caption.sized(14));
        rule(line(48, 1).origin(), card.w - 28);
        shooting_.push_back({&text(kind.fractionName, line(10, 34).column(1, 2),
                                   theme::figure.right().in(theme::data)),
                             &entry(kind.madeName, line(53, 23), "命中"),
                             &entry(kind.attemptsName, line(76, 23), "出手")});
    }
}

void SeasonLinePanel::fill(const PlayerRecord& player) {
    Injury.set(injuryText(player));
    const BoxScore& season = player.Season;
    for (std::size_t index = 0; index < averages_.size(); ++index)
        averages_[index]->set(perGameText(figureOf(season, averages[index].stat), season.Games));

    // Dashes stand in until the first game. The text is built before that test, so `percentage` is
    // also called with 0 attempts.
    const auto show = [&](ui::Text* field, const std::string& shown) {
        field->set(season.Games >= 1 ? shown : "--");
    };
    for (std::size_t index = 0; index < shooting_.size(); ++index) {
        const int made = season.*shotKinds[index].made,
                  attempts = season.*shotKinds[index].attempts;
        show(shooting_[index].fraction, percentage(made, attempts));
        show(shooting_[index].made, std::to_string(made));
        show(shooting_[index].attempts, std::to_string(attempts));
    }
}

} // namespace zelvor
