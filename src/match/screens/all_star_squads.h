// The two All-Star squads, as they are announced before their game.
#pragma once

#include "match/match.h"
#include "ui/symbol.h"

namespace zelvor {

/// Fills `panel`, in place of what it held.
void listAllStarSquads(ui::Symbol& panel, const League& league, const Match& match);

} // namespace zelvor
