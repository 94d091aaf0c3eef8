// Draws the regular season, and finds the user's games in a schedule.
#pragma once

#include "league/league.h"

#include <vector>

namespace zelvor {

class Random;

/// The number of rows in a regular season.
int regularSeasonLength(const League& league);

/// Replaces `Schedule` with random pairings and counts `UserHomeGames`. Of 30 teams each plays
/// `GamesPerTeam` games; of 31, one may fall a game or two short and as many others play one more.
void ScheduleCreate(League& league, Random& random);

/// The rows of `Schedule` in which the user's team plays, in order.
std::vector<int> userScheduleRows(const League& league);

} // namespace zelvor
