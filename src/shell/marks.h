// Small marks that the screens of several folders share: position chips and sums of money.
#pragma once

#include "ui/symbol.h"

namespace zelvor {

/// A chip for a position or a place, lit for one on the court.
void showChip(ui::Text& chip, std::string_view text, bool onCourt = true);

/// The chip at the left end of a list's row, named "Position", empty and not lit.
ui::Text& addPositionChip(ui::Symbol& row);

/// A sum in millions, in red below 0.
void showBalance(ui::Text& field, double amount, int decimals = 1);

} // namespace zelvor
