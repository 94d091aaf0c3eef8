// The long lists of teams, cities and countries: their rows, and the slider that jumps through
// them.
#pragma once

#include "ui/symbol.h"

namespace zelvor {

struct Screen;

/// Its `Ident` is its place in the list.
struct PlaceRow : ui::Row {
    PlaceRow(std::string name, int index, std::string_view place);
};

/// A touch on it jumps the main list to that point.
struct TouchSlider : ui::Symbol {
    explicit TouchSlider(Screen& screen);
};

} // namespace zelvor
