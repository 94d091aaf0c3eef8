/*
 * Lays out the profile sheet and fills it from a player's record. The constructor creates every
 * text and bar once; the show methods later change just their contents, so one sheet can serve
 * many players. Both the bars and their values are driven by the bioRatings table. Profiles built
 * on top add their own tabs and panels in the space left on the right.
 */
#include "shell/bio_sheet.h"

#include "data/numbers.h"
#include "league/person_text.h"
#include "league/ratings.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr ui::Rect portrait{20, 22, 80, 80};
// Spans the tabs and the page beside it, from 124 down to 174 + 450 = 624, so it is 500 high and
// follows if either is moved.
constexpr ui::Rect ratingsBox{16, BioSheet::tabs.y, 324,
                              BioSheet::page.bottom() - BioSheet::tabs.y};

/// The header's right half: two columns of three.
constexpr ui::Rect personalCell(int column, int row) {
    // Column 1, row 2 starts at 444 + 220 = 664 and 14 + 64 = 78.
    return {444 + 220 * column, 14 + 32 * row, 200, 28};
}

ui::Symbol& addSheet(ui::Symbol& bio) {
    ui::Symbol& sheet = addBlankSheet(bio, 108);
    sheet.plate(ratingsBox);
    return sheet;
}

} // namespace

ui::Symbol& addBlankSheet(ui::Symbol& bio, double headerHeight) {
    constexpr ui::Rect sheetBox = ui::canvas.inset(8, 8);
    const ui::Rect header{sheetBox.x, sheetBox.y, sheetBox.w, headerHeight};
    ui::Symbol& sheet = bio.group("", ui::canvas);
    // One unit larger on each side than the plate that follows, which leaves a thin outline
    // showing.
    sheet.plate(sheetBox.inset(-1, -1), theme::line, 13);
    sheet.plate(sheetBox, theme::ground, 12);
    sheet.plate(header, theme::panel, 12);
    // A square strip over the header's lower 16 units hides its rounded bottom corners, so just
    // the top ones stay round.
    sheet.plate({header.x, header.bottom() - 16, header.w, 16}, theme::panel, 0);
    sheet.plate({header.x, header.bottom() - 2, header.w, 2}, theme::accent, 0);
    return sheet;
}

// The caption takes the left half above the bar and the number the right half, so a long caption
// has only half the width.
BioBar::BioBar(ui::Rect box, const std::string& name, std::string_view title, ui::Color color)
    : Symbol("", box), meter(bar(name, {0, 21, box.w, 6}, color)),
      number(text(name + "Disp", {box.w / 2, 0, box.w / 2, 20}, theme::body.bold().right())),
      caption(label(title, {0, 0, box.w / 2, 20}, theme::caption.sized(14))) {}

// Caps the number as well as the bar: 104 is shown as 100.
void BioBar::set(double rating) {
    setInFull(std::min(rating, 100.0));
}

void BioBar::setInFull(double rating) {
    // Only the bar is capped here: 104 fills it completely, while the number below reads 104.
    meter.setShare(std::min(rating, 100.0) / 100);
    // The colour is set each time because conceal leaves the number dim.
    number.set(fixed(roundHalfUp(rating), 0), theme::ink);
}

void BioBar::conceal(std::string_view text) {
    meter.setLength(0);
    number.set(text, theme::dim);
}

// Children are added in the order the members are declared in the class, not the order written
// here: background, sheet, then the controls. Moving a field in the class therefore moves its
// child.
BioSheet::BioSheet(std::string name)
    : Symbol(std::move(name)), Background(add<ui::Plate>("Background", area(), theme::ground, 0)),
      sheet(addSheet(*this)), Close(button("Close", {882, 22, 60, 80}, "关闭").withIcon("close")),
      crest(*this, "LogoMC1", portrait, 16, 4),
      Name(text("Name", {114, 16, 316, 36}, theme::title.sized(27))),
      Team(text("Team", {114, 52, 316, 22}, theme::body.in(theme::dim))),
      Position(text("Position", {114, 78, 40, 24}, theme::body.bold().centred().in(theme::accent))),
      Age(text("Age", {200, 78, 28, 24}, theme::body.sized(15))),
      Height(text("Height", {232, 78, 198, 24}, theme::body.sized(15))),
      Contract(text("Contract", {696, 80, 168, 28}, theme::body.bold().right())),
      Value(add<BioBar>(personalCell(0, 0), "Value", "总评", theme::accent)),
      Morale(add<BioBar>(personalCell(0, 1), "Morale", "士气", theme::good)),
      Fatigue(add<BioBar>(personalCell(0, 2), "Fatigue", "精力", theme::good)),
      Expectation(add<BioBar>(personalCell(1, 0), "Expectation", "期望", theme::good)),
      Personality(add<BioBar>(personalCell(1, 1), "Personality", "人品", theme::good)) {
    Position.setPlate(theme::accentPlate);
    label("年龄:", {164, 78, 36, 24}, theme::body.sized(15));
    // Shares the box evenly among the ratings, one row for each table entry. The sheet owns the
    // bars; the array just points to them for later updates.
    for (std::size_t index = 0; index < ratings.size(); ++index)
        ratings[index] = &add<BioBar>(ratingsBox.inset(12, 7).row(index, ratings.size()),
                                      std::string(bioRatings[index].name),
                                      bioRatings[index].caption, theme::data);
}

void markBioTab(ui::Button& tab, bool chosen) {
    tab.setStyle(chosen ? theme::selectedTab : theme::button);
    tab.caption().setBox(tab.area()); // The label glows, and its glow is to frame the whole tab.
    tab.caption().setGlow(chosen);
}

void BioSheet::onClose(const Handler& handler) {
    Background.onRelease(handler);
    Close.onRelease(handler);
}

// Leaves Team, Contract and the crest as they were, so a profile that shows them has to fill them
// separately.
void BioSheet::showIdentity(const PlayerRecord& player) {
    Name.set(fullName(player));
    Age.set(player.Vitals.Age);
    Height.set("身高:" + plain(player.Vitals.HeightCm) + " 体重:" + plain(player.Vitals.WeightLb));
    Position.set(textOf(player.Position));
}

void BioSheet::showAbilities(const PlayerRecord& player) {
    Value.set(player.Overall);
    Morale.set(player.Morale);
    Fatigue.set(player.Energy);
    Expectation.set(player.Expectation);
    Personality.set(player.Personality);
    const auto shown = DisplayRatings(player);
    // Each bar looks its value up by rating rather than by position, so the table's order can
    // change without mixing up values and captions.
    for (std::size_t index = 0; index < ratings.size(); ++index)
        ratings[index]->set(shown[bioRatings[index].rating]);
}

BioPanel::BioPanel(std::string name) : Symbol(std::move(name), BioSheet::page) {
    setBackground(theme::panel);
}

void BioPanel::heading(std::string_view title, double top) {
    // The stripe is 14 high and starts 5 down, which centres it on the 24-high title.
    plate({14, top + 5, 3, 14}, theme::accent, 1.5);
    label(title, {24, top, 200, 24}, theme::body.sized(15).bold());
}

} // namespace zelvor
