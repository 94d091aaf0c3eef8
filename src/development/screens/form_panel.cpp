/*
 * Shows how one rating has moved over the season and how hard the player trains it. `FormStat` is
 * the state that ties it together: the rating stepper changes it, and `UpdateFormDisp` then
 * redraws label, training, figures and graph from the player's record. Stepping alone draws
 * nothing, so the caller has to refresh afterwards. The history may be empty, hold a single entry
 * or outgrow the normal season, and each case is handled here.
 */
#include "development/screens/form_panel.h"

#include "data/numbers.h"
#include "development/training.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

constexpr ui::Rect plotBox{38, 90, 450, 350}, tilesBox{496, 90, 90, 350};
constexpr ui::Color riseInk{0x006600}, fallInk{0xFF0000};

// Sized for the grown ratings only, so `FormStat` must stay among them.
constexpr EnumArray<Rating, std::string_view, grownRatings.size()> ratingLabels{
    {"篮下投篮", "外线投篮", "篮下投篮精度", "外线投篮精度", "进攻篮板", "防守篮板", "传球", "抢断",
     "盖帽", "体力", "防守", "快攻", "罚球", "Ball Security"}};

constexpr std::string_view levelTexts[maxTrainingLevel + 1] = {
    "不训练", "低水平的训练", "正常水平的训练", "高水平的训练", "非常高水平的训练", "极端训练"};

// Ratings may lie above 100, but the bar and the graph end there.
double capped(double rating) {
    return std::min(rating, 100.0);
}

/// Draws the scale, and gives the group that the bars stand in.
ui::Symbol& addPlot(ui::Symbol& panel) {
    panel.plate(plotBox, theme::ground, 0);
    for (int rating = 0; rating <= 100; rating += 25) {
        // Screen y grows downwards, so the scale is taken from the bottom edge: 25 lies 87.5 above
        // it, at 352.5, and 100 lies at the top of the plot, at 90.
        const double y = plotBox.bottom() - plotBox.h * rating / 100;
        panel.rule({plotBox.x, y}, plotBox.w);
        panel.label(std::to_string(rating), {4, y - 9, 28, 18}, theme::caption.sized(12).right());
    }
    return panel.group("", plotBox);
}

} // namespace

FormPanel::FormPanel()
    : BioPanel("Form"),
      ratingStepper(add<ui::Stepper>(ui::Rect{10, 8, 276, 46},
                                     ui::Stepper::Names{"minus1", "Stats", "Btn1"},
                                     ui::Stepper::Look::Arrows, "能力")),
      trainingStepper(add<ui::Stepper>(ui::Rect{310, 8, 276, 46},
                                       ui::Stepper::Names{"minus", "Training", "Btn2"},
                                       ui::Stepper::Look::MinusPlus, "训练强度")),
      Bar1(bar("Bar1", {96, 68, 300, 8}, theme::accent)),
      current_(text("Rating", {404, 60, 44, 24}, theme::strong)),
      seasonStart_(addTile("Disp1", 0, "赛季初")), change_(addTile("Disp3", 1, "本季变化")),
      level_(addTile("Level", 2, "训练等级")), energy_(addTile("Disp", 3, "每场精力")),
      graph_(addPlot(*this)) {
    label("当前能力", {38, 60, 56, 24});
}

ui::Text& FormPanel::addTile(std::string name, int place, std::string_view caption) {
    const ui::Rect tile = tilesBox.row(place, 4, 6);
    plate(tile, theme::ground);
    return figure(std::move(name), tile.inset(8, 15), caption);
}

void FormPanel::stepRating(int step) {
    // The enum's number is used as a position in `grownRatings`, which works as long as those
    // ratings come first in `Rating` and in the same order. A step past either end comes out at
    // the other.
    FormStat = grownRatings[wrapped(static_cast<int>(FormStat) + step, grownRatings.size())];
}

void FormPanel::UpdateFormDisp(const PlayerRecord& player, int gamesPerTeam) {
    ratingStepper.value.set(ratingLabels[FormStat]);
    showTraining(player);
    showSeason(player.History[FormStat]);
    drawGraph(player.History[FormStat], gamesPerTeam);
}

void FormPanel::showTraining(const PlayerRecord& player) {
    // The level is an index into `levelTexts`, so it is kept within 0 and `maxTrainingLevel`
    // before use.
    const int level = std::clamp(player.Training[FormStat], 0, maxTrainingLevel);
    const int energy = trainingEnergy(player);
    level_.set(level);
    trainingStepper.value.set(levelTexts[level]);
    energy_.set(fmt::format("{:+}", energy), energy < 0 ? theme::bad : theme::ink);
}

void FormPanel::showSeason(const std::vector<double>& history) {
    // The plate stands behind a change between two entries. A single entry prints "0.0" in ink,
    // the plate's own colour, and would vanish on it.
    change_.setPlate(history.size() > 1 ? theme::ink : theme::none);
    if (history.empty()) {
        Bar1.setLength(0);
        for (ui::Text* field : {&current_, &seasonStart_, &change_})
            field->set("");
        // The first and last entries read below do not exist in an empty history.
        return;
    }
    // Both ends are capped before they are compared, so a rise from 98 to 104 shows as +2.0.
    const double start = capped(history.front()), now = capped(history.back());
    Bar1.setShare(now / 100);
    current_.set(fixed(roundHalfUp(now), 0));
    seasonStart_.set(fixed(start, 1));
    if (history.size() == 1)
        change_.set("0.0", theme::ink);
    else if (now >= start)
        change_.set("+" + fixed(now - start, 1), riseInk);
    else
        change_.set("-" + fixed(start - now, 1), fallInk);
}

void FormPanel::drawGraph(const std::vector<double>& history, int gamesPerTeam) {
    // The bars are rebuilt on each call, and the old ones would otherwise remain underneath.
    graph_.removeChildren();
    // The season's length sets the width until the history outgrows it. With 50 games a bar is 9
    // wide, and with 60 entries in that season all bars narrow to 7.5 and still fit.
    const double width = plotBox.w / std::max<double>(history.size(), gamesPerTeam);
    for (int entry = 0; double rating : history) {
        const double height = plotBox.h * capped(rating) / 100;
        const bool latest = entry + 1 == std::ssize(history);
        graph_.add<ui::Plate>("PlayerBar",
                              ui::Rect{entry * width, plotBox.h - height, width, height},
                              (latest ? theme::accent : theme::data).faded(0.7), 0);
        // A hairline tells one game from the next.
        graph_.plate({entry * width, plotBox.h - height, 0.7, height}, theme::ground, 0);
        ++entry;
    }
}

} // namespace zelvor
