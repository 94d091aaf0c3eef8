// The turn of the year. It comes after the draft, whose order needs the old season's standings.
#pragma once

#include "league/league.h"

namespace zelvor {

/// Copies the whole class into `players`: the drafted onto their teams' rosters with two years'
/// contract, the others out of the league.
void ConvertRookiesToPlayers(League& league);

/// Wipes the season's records and takings, brings next year's picks due and advances the year.
void ClearTeamStats(League& league);

/// Does both and enters the first week of free agency, whose market the caller then opens.
void closeDraft(League& league);

} // namespace zelvor
