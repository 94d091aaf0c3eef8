/*
 * Styles position chips and sums of money in one place, so that a chip looks the same when first
 * added and when changed later.
 */
#include "shell/marks.h"

#include "data/numbers.h"

namespace zelvor {

void showChip(ui::Text& chip, std::string_view text, bool onCourt) {
    chip.set(text);
    chip.setStyle(theme::body.sized(15).bold().centred().in(onCourt ? theme::accent : theme::dim));
    chip.setPlate(onCourt ? theme::accentPlate : theme::chip);
}

ui::Text& addPositionChip(ui::Symbol& row) {
    ui::Text& chip = row.text("Position", {10, 12, 44, 30});
    showChip(chip, "", false);
    return chip;
}

void showBalance(ui::Text& field, double amount, int decimals) {
    // The colour goes by the exact amount, not the rounded text: -0.04 is red even at one decimal.
    field.set(millions(amount, decimals), amount < 0 ? theme::bad : theme::ink);
}

} // namespace zelvor
