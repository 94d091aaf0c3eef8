// The strip beside a very long list: a touch on it jumps the main list to that point.
#pragma once

#include "ui/symbol.h"

namespace zelvor {

struct Screen;

/// For the lists of teams, cities and countries, whose first row stands at y 105.
struct TouchSlider : ui::Symbol {
    explicit TouchSlider(Screen& screen);
};

} // namespace zelvor
