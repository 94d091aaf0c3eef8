// A trait's badge, and the panel that explains it while the badge is held down.
#pragma once

#include "league/player_enums.h"
#include "ui/symbol.h"

namespace zelvor {

struct TraitMC : ui::Symbol {
    TraitMC(ui::Rect box, Trait held);

    Trait trait;
    ui::Button& Btn = button("Btn", area());
};

/// Lies over the season's figures, clear of the badges and of every button.
struct TraitInfoMC : ui::Symbol {
    explicit TraitInfoMC(Trait trait);
};

} // namespace zelvor
