// The game plan's card of one place of the lineup.
#pragma once

#include "match/screens/game_marks.h"

namespace zelvor {

/// The starters' row, and two for the bench. Places beyond these share the last row.
ui::Rect cardBox(int place);

std::string_view intensityLabel(int intensity);

struct RosterStarters : ui::Row {
    explicit RosterStarters(int place);

    void set(const League& league, PlayerId id);

    const int place; ///< In the lineup; the cards of a game may leave places out.
    ui::Plate& face = plate(area());
    ui::Button& SelectorPlayer = button("SelectorPlayer", {0, 0, 170, 56}, {}, theme::cardButton);
    ui::Text& Starting = SelectorPlayer.text("Starting", {6, 5, 32, 22});
    ui::Text& Name = SelectorPlayer.text("Name", {44, 3, 122, 26}, theme::body.bold());
    ui::Text& Position = SelectorPlayer.text("Position", {6, 29, 32, 18}, small.centred());
    ui::Text& Fouls = SelectorPlayer.text("Fouls", {74, 29, 12, 18}, small.in(theme::ink));
    StatusIcons& icons = SelectorPlayer.add<StatusIcons>(ui::Rect{90, 31, 82, 14});
    ui::Bar& Value = SelectorPlayer.bar("Value", {10, 50, 150, 3}, theme::good);

    ui::Button& SelectorOff = button("SelectorOff", {4, 57, 79, 36});
    ui::Text& Off = SelectorOff.text("Off", {36, 0, 40, 36}, setting);
    ui::Button& SelectorDef = button("SelectorDef", {87, 57, 79, 36});
    ui::Text& Def = SelectorDef.text("Def", {36, 0, 40, 36}, setting);
    ui::Button& minus = button("minus", {4, 97, 48, 36}).withIcon("minus");
    ui::Text& Mins = text("Mins", {54, 97, 30, 36}, theme::strong.right());
    ui::Button& plus = button("plus", {118, 97, 48, 36}).withIcon("plus");

    static constexpr ui::TextStyle small = theme::caption, setting = theme::body.bold().centred();
};

} // namespace zelvor
