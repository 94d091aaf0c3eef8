// Players get hurt during games.
#pragma once

#include "match/engine/court.h"

#include <string_view>

namespace zelvor::engine {

/// Each side's small chance, before a timed step, that one of its first six is hurt.
void CheckInjury(Court& court);

/// An injury is named by the share of the season that it costs.
std::string_view textForInjury(int injuryGames, int gamesPerTeam);

} // namespace zelvor::engine
