// Writes an award's winner, with his team and his averages, onto a card.
#pragma once

#include "season/awards.h"
#include "ui/symbol.h"

#include <array>

namespace zelvor {

struct HonourLayout {
    ui::Rect name; ///< His team stands under it.
    ui::TextStyle nameStyle;
    std::array<ui::Rect, 3> averages;
    ui::TextStyle averageStyle;

    static constexpr std::array<ui::Rect, 3> sideBySide(ui::Rect box) {
        return {box.column(0, 3, 6), box.column(1, 3, 6), box.column(2, 3, 6)};
    }
    static constexpr std::array<ui::Rect, 3> stacked(ui::Rect box) {
        return {box.row(0, 3, 3), box.row(1, 3, 3), box.row(2, 3, 3)};
    }
};

/// Adds the texts `player`, `ppg`, `reb` and `ast`, each with `number` after its name.
void addHonourTexts(ui::Symbol& card, const HonourLayout& layout, const League& league,
                    const Honour& honour, int number);

} // namespace zelvor
