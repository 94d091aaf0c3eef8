// What the game tells the user about each of the thirty traits.
#pragma once

#include "league/player_enums.h"

namespace zelvor {

/// The two-letter code is the trait's own `textOf`.
struct TraitEntry {
    std::string_view icon; ///< In assets/icons/traits/.
    std::string_view Title, Cause, Lasts, Info, Effect;
};

const TraitEntry& catalogueEntry(Trait trait);

} // namespace zelvor
