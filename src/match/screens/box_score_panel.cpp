#include "match/screens/box_score_panel.h"

#include "match/grade.h"

#include <algorithm>
#include <cmath>

namespace zelvor {
namespace {

constexpr double rowLeft = 5, rowsTop = 160, fullRowHeight = 35;
/// Twelve full rows fill it; more rows share it.
constexpr double rowsHeight = fullRowHeight * shownPlaces;
/// The height below which a row's text grows smaller with it.
constexpr double roomyRow = 28;
/// As many rows as the room shows at the least: rows of about 25 pixels, whose text and icons are
/// still easily read. More rows than these scroll, and rest with no row cut at either end.
constexpr int mostRowsInSight = 17;
constexpr double leastRowHeight = rowsHeight / mostRowsInSight;
constexpr ui::ScrollFeel rowsFeel{.maxStep = 90, .highlights = false};
constexpr int lineText = 17;
constexpr double figuresLeft = 270, columnWidth = 57;
constexpr double barPerEnergy = 9.5;

constexpr std::array captions{"时间", "投篮", "三分", "罚球", "前板", "后板",
                              "助攻", "抢断", "盖帽", "失误", "犯规", "得分"};

} // namespace

/// The columns of a player's line or of the totals. The first, the minutes, is a player's only.
struct BoxScorePanel::Figures : ui::Symbol {
    Figures(double left, double height, ui::TextStyle look)
        : Symbol("", {left, 0, columnWidth * captions.size(), height}), style(look) {
        for (int shots = 1; shots <= 3; ++shots)
            label("-", cell(shots), style.centred());
    }

    void set(const BoxScore& line, int fouls) {
        FGM.set(line.FieldGoalsMade);
        FGA.set(line.FieldGoalAttempts);
        THREEPTM.set(line.ThreePointersMade);
        THREEPTA.set(line.ThreePointAttempts);
        FTM.set(line.FreeThrowsMade);
        FTA.set(line.FreeThrowAttempts);
        OREB.set(line.OffensiveRebounds);
        REB.set(line.DefensiveRebounds);
        AST.set(line.Assists);
        STL.set(line.Steals);
        BLK.set(line.Blocks);
        TO.set(line.Turnovers);
        FLS.set(fouls);
        PTS.set(line.pointsScored());
    }

    /// Gives every column the new height, in text of the new size.
    void fit(double height, int textSize) {
        setBox({box().x, box().y, box().w, height});
        for (const auto& child : children()) {
            auto& column = dynamic_cast<ui::Text&>(*child);
            column.setBox({column.box().x, 0, column.box().w, height});
            column.setStyle(column.style().sized(textSize));
        }
    }

    ui::Rect cell(int column) const { return area().column(column, captions.size()); }
    ui::Text& count(std::string name, int column) {
        return text(std::move(name), cell(column), style.centred());
    }
    ui::Text& made(std::string name, int column) {
        return text(std::move(name), cell(column).column(0, 2, 7), style.right());
    }
    ui::Text& tried(std::string name, int column) {
        return text(std::move(name), cell(column).column(1, 2, 7), style);
    }

    ui::TextStyle style;
    ui::Text &FGM = made("FGM", 1), &FGA = tried("FGA", 1);
    ui::Text &THREEPTM = made("THREEPTM", 2), &THREEPTA = tried("THREEPTA", 2);
    ui::Text &FTM = made("FTM", 3), &FTA = tried("FTA", 3);
    ui::Text &OREB = count("OREB", 4), &REB = count("REB", 5), &AST = count("AST", 6);
    ui::Text &STL = count("STL", 7), &BLK = count("BLK", 8), &TO = count("TO", 9);
    ui::Text& FLS = count("FLS", 10);
    ui::Text& PTS = text("PTS", cell(11), style.bold().centred());
};

struct BoxScorePanel::PlayerStatsMC : ui::Row {
    PlayerStatsMC(int row, double height)
        : Row("PlayerStatsMC", {rowLeft, rowsTop + height * row, 950, height}),
          courtMark(row < playersOnCourt ? &plate({}, theme::accent, 1.5) : nullptr) {
        if (row % 2 == 0)
            setBackground(theme::panel, 4);
        fit(height);
    }

    /// Lays the row out anew at another height; its text shrinks below a roomy row's.
    void fit(double height) {
        const double scale = height / fullRowHeight;
        const int textSize =
            std::min(lineText, static_cast<int>(std::lround(lineText * height / roomyRow)));
        setBox({box().x, box().y, box().w, height});
        player.setBox({11, 0, 130, height});
        player.setStyle(player.style().sized(textSize));
        icons.fit({146, 7 * scale, 100, 20 * scale});
        figures.fit(height, textSize);
        PlayerStamina.setBox({0, height - 3, 950, 2});
        if (courtMark)
            courtMark->setBox({0, 7 * scale, 3, 19 * scale});
    }

    void set(const League& league, const Match& match, Side side, int place) {
        Ident = match.lineup(side)[place];
        const PlayerRecord& who = league.player(Ident);
        const bool unused = place >= playersOnCourt && !hasPlayed(who);
        showName(player, who, unused ? theme::dim : theme::ink);
        icons.showInGame(league, match, side, place);
        figures.set(who.Game, who.GameFouls);
        Min.set(minutesShown(who.Game));
        figures.setAlpha(unused ? 0.6 : 1);
        PlayerStamina.setLength(who.Energy * barPerEnergy);
    }

    ui::Plate* const courtMark; ///< The edge that marks one of the five on the court.
    ui::Text& player = text("player", {}, theme::body);
    StatusIcons& icons = add<StatusIcons>(ui::Rect{});
    Figures& figures = add<Figures>(figuresLeft - rowLeft, box().h, theme::body);
    ui::Text& Min = figures.count("Min", 0);
    ui::Bar& PlayerStamina = bar("PlayerStamina", {}, theme::good.faded(0.45), theme::none);
};

BoxScorePanel::BoxScorePanel(Scheduler& scheduler)
    : Symbol(""), scroller_(*this, scheduler, rows_, rowsFeel),
      totals_(TeamTotalsInGame.add<Figures>(figuresLeft - TeamTotalsInGame.box().x, 48,
                                            theme::body.bold())) {
    for (int column = 0; const char* caption : captions)
        label(caption, {figuresLeft + columnWidth * column++, 132, columnWidth, 24},
              theme::caption.centred());
    // The list scrolls within its band, and no sliver of a row shows above it.
    lines_.setMask(ui::Rect{0, rowsTop, ui::canvas.w, rowsHeight});
    layRows(shownPlaces);
    TeamTotalsInGame.setBackground(theme::raised);
    TeamTotalsInGame.label("全队", {14, 0, 50, 48}, theme::body.bold());
    totals_.label("本节", totals_.cell(10).row(2, 3), theme::caption.sized(10).centred());
}

void BoxScorePanel::layRows(int count) {
    const double height =
        std::clamp(rowsHeight / std::max(count, 1), leastRowHeight, fullRowHeight);
    const int rows = std::max(count, shownPlaces);
    if (height == rowHeight_ && rows == rows_.size())
        return;
    // The rows stay, at their new height, and the list where it stands as far as it still
    // reaches the bottom: one who comes on or goes off leaves it scrolled as it was.
    const double lastAtBottom = rowsTop + rowsHeight - height;
    const double lowest = std::min(rowsTop, lastAtBottom - (rows - 1) * height);
    const double top = rows_.empty() ? rowsTop : std::clamp(rows_[0].box().y, lowest, rowsTop);
    rows_.truncate(rows);
    if (height != rowHeight_)
        for (int row = 0; row < rows_.size(); ++row)
            rows_.at<PlayerStatsMC>(row).fit(height);
    rowHeight_ = height;
    for (int row = rows_.size(); row < rows; ++row)
        rows_.add<PlayerStatsMC>(row, height);
    for (int row = 0; row < rows; ++row)
        rows_[row].moveTo({rowLeft, top + height * row});
    scroller_.layStrip({.strip = {rowLeft, rowsTop, 950, rowsHeight},
                        .MinY = rowsTop,
                        .MaxY = lastAtBottom,
                        .Spaceing = height,
                        .viewBottom = rowsTop + rowsHeight});
}

void BoxScorePanel::UpdateBoxScores(const League& league, const Match& match, Side side) {
    const Lineup& lineup = match.lineup(side);
    Team.set(sideName(league, match, side) + " 球员");
    Attendance.set(AttendanceText(match),
                   match.Attendance && match.Attendance->soldOut ? warningRed : theme::ink);
    const std::vector<int> places = boxScorePlaces(league, lineup);
    layRows(static_cast<int>(places.size()));
    for (int row = 0; row < rows_.size(); ++row) {
        auto& line = rows_.at<PlayerStatsMC>(row);
        line.show(row < std::ssize(places));
        if (line.visible())
            line.set(league, match, side, places[row]);
    }
    totals_.set(teamTotals(league, lineup), league.team(match.todaysGames[side]).PeriodFouls);
}

} // namespace zelvor
