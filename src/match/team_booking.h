// What a counted game leaves with its teams: totals, the standing, and the records of their staff.
#pragma once

#include "match/match.h"

namespace zelvor {

/// Sets the `Game` totals of both teams.
void UpdateAllTeamStatsFromPlayers(League& league, const Match& match);

/// Adds those totals to the season's or the playoffs', and books the win and the loss for the
/// teams and their staff.
void UpdateWinner(League& league, const Match& match);

} // namespace zelvor
