/*
 * Builds small single-team leagues and checks whom AutoReorderRostersPlaya seats, in what order,
 * and how many minutes it plans. The first five seats are centre, power forward, small forward,
 * shooting guard and point guard; the bench follows by rank. Minutes go by rank, not by seat, so a
 * good substitute may play more than a starter.
 */
#include "league/moves.h"
#include "league/ranking.h"
#include "league/roster_order.h"

#include <gmock/gmock.h>

namespace zelvor {
namespace {

using namespace testing;
using enum CourtPosition;

/// One team whose players rank in the order of their ids.
LeagueTables teamOf(const std::vector<CourtPosition>& positions) {
    // One empty roster, for team 0. Ratings fall from 90 by one per player, so id and rank agree.
    LeagueTables league{.Roster = {{}}};
    double overall = 90;
    for (CourtPosition position : positions)
        addPlayer(league, {.TeamId = 0, .Position = position, .Overall = overall--});
    return league;
}

// The index is the player's id, not his seat, so the result shows what each rank received.
std::vector<int> minutesById(const LeagueTables& league) {
    std::vector<int> minutes;
    for (const PlayerRecord& player : league.players)
        minutes.push_back(player.PlannedMinutes);
    return minutes;
}

TEST(RosterOrder, SeatsStartersByPositionAndPlansMinutesByRank) {
    // Each plan adds up to 240 minutes, five places for 48 minutes. In the first case centre 1
    // sits on the bench behind centre 0 yet gets 35 minutes, while starter 5 gets 23. Eight
    // players are the fewest that are ordered; seven stay as they stand, with no minutes.
    const struct {
        std::vector<CourtPosition> positions;
        std::vector<int> order, minutes;
    } cases[] = {
        // A second shooting guard stands in at the point.
        {{C, C, PF, SF, SG, SG, PF, SF, C, SG},
         {0, 2, 3, 4, 5, 1, 6, 7, 8, 9},
         {37, 35, 32, 30, 26, 23, 19, 16, 14, 8}},
        // The only centre ranks too low to be waited for.
        {{PF, SF, SG, PG, SF, SG, PF, PG, C, SG},
         {6, 0, 1, 2, 3, 4, 5, 7, 8, 9},
         {37, 35, 32, 30, 26, 23, 19, 16, 14, 8}},
        // Nobody fits the point, so the last of the bench plays there.
        {{C, PF, C, PF, SF, C, PF, SF}, {0, 1, 4, 7, 6, 2, 3, 5}, {42, 37, 34, 32, 30, 24, 22, 19}},
        {{PG, SG, SF, PF, C, PG, SG, SF, PF},
         {4, 3, 2, 1, 0, 5, 6, 7, 8},
         {38, 36, 33, 31, 28, 24, 19, 17, 14}},
        // Too few to order.
        {{PG, SG, SF, PF, C, PG, SG}, {0, 1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [positions, order, minutes] : cases) {
        LeagueTables league = teamOf(positions);
        AutoReorderRostersPlaya(league, 0);
        EXPECT_EQ(league.roster(0), order);
        EXPECT_EQ(minutesById(league), minutes);
    }
}

TEST(RosterOrder, PlayersOfTheSameWholePointRankAsTheyStood) {
    LeagueTables league = teamOf({PF, PG, PG, PF, SF, PG, SG, PG});
    // Players 1 and 4 both count as 70, so their place in the roster decides. Player 1 stands
    // first and ranks seventh, with 22 minutes. The ordering then seats 4 as the only small
    // forward, ahead of 1, so a second run ranks 1 eighth, with 19.
    const double overalls[] = {80, 70.2, 78, 77, 70.7, 75, 74, 73};
    for (PlayerRecord& player : league.players)
        player.Overall = overalls[player.PlayerId];
    AutoReorderRostersPlaya(league, 0);
    EXPECT_EQ(league.player(1).PlannedMinutes, 22);
    AutoReorderRostersPlaya(league, 0);
    EXPECT_EQ(league.player(1).PlannedMinutes, 19);
}

TEST(RosterOrder, LosesNobodyFromALopsidedOrOverfullRoster) {
    for (std::size_t size : {15, 19}) {
        LeagueTables league = teamOf(std::vector(size, C));
        league.players.back().Overall = -4;
        // Stale minutes and a negative rating on the last man: he must stay on the roster and fall
        // back to 0.
        league.players.back().PlannedMinutes = 30;
        AutoReorderRostersPlaya(league, 0);
        EXPECT_THAT(league.roster(0), UnorderedElementsAreArray(idsOf(league.players)));
        // Ten players get minutes, so 5 of 15 and 9 of 19 get none.
        EXPECT_THAT(minutesById(league), Contains(0).Times(size - 10));
    }
}

} // namespace
} // namespace zelvor
