// The box score of one side, with its totals.
#pragma once

#include "match/screens/game_marks.h"
#include "ui/scroller.h"

namespace zelvor {

class BoxScorePanel : public ui::Symbol {
public:
    explicit BoxScorePanel(Scheduler& scheduler);

    void UpdateBoxScores(const League& league, const Match& match, Side side);

private:
    struct Figures;
    struct PlayerStatsMC;

    /// Rows of one height, at least twelve, that share the room above the totals out to `count`,
    /// and scroll there when even the smallest rows would not fit.
    void layRows(int count);

    ui::Text& Team = text("Team", {16, 132, 144, 24}, theme::caption);
    ui::Text& Attendance = text("Attendance", {164, 132, 96, 24}, theme::caption);
    ui::Symbol& lines_ = group("", area());
    ui::RowList rows_{lines_};
    ui::Scroller scroller_;
    double rowHeight_ = 0;
    ui::Symbol& TeamTotalsInGame = group("TeamTotalsInGame", {200, 586, 755, 48});
    Figures& totals_;
};

} // namespace zelvor
