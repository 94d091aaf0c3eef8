// How the user's players take the minutes that they were given.
#pragma once

#include "league/league.h"
#include "match/side.h"

namespace zelvor {

/// Moves the morale of each healthy player who played much less or more than his role promises,
/// and puts it in the news.
void judgePlayingTime(League& league, const Lineup& lineup, Side side);

} // namespace zelvor
