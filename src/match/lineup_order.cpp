/*
 * Both functions overwrite the lineup they are given. Sort by minutes before seating, because
 * seating keeps the bench's order.
 */
#include "match/lineup_order.h"

#include "league/ranking.h"
#include "league/roster_order.h"

namespace zelvor {

void SortViaMins(const League& league, Lineup& lineup) {
    lineup = rankedIds(lineup, [&](PlayerId id) { return league.player(id).PlannedMinutes; });
}

void AutoOrderRostersViaMins(const League& league, Lineup& lineup) {
    lineup = lineupOrder(league, lineup);
}

} // namespace zelvor
