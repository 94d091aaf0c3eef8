/*
 * Builds the order in two layers: `slots` says whose place each pick was, and `TempLLS` says who
 * holds that pick now. The slots stay the same for both rounds, while the holders are looked up
 * for each.
 */
#include "draft/draft_order.h"

#include "league/ranking.h"
#include "platform/random.h"

#include <algorithm>
#include <utility>

namespace zelvor {
namespace {

constexpr std::array<TeamId, defaultTeamCount> firstYearOrder{
    22, 13, 2, 23, 17, 19, 18, 7,  25, 16, 21, 8,  3,  15, 11,
    28, 20, 1, 29, 27, 6,  4,  24, 5,  26, 14, 12, 10, 0,  9};
constexpr int newFranchiseSlots = 8;

TeamId holderOf(const League& league, TeamId origin, PickKind kind) {
    for (const TeamRecord& team : league.TeamInfo)
        if (std::ranges::count(team.Picks[kind], origin) > 0)
            return team.TeamId;
    // A pick that no team lists stays with the team it came from.
    return origin;
}

void findHolders(const League& league, DraftOrder& order, PickKind kind) {
    order.TempLLS.clear();
    for (TeamId origin : order.slots)
        order.TempLLS.push_back(holderOf(league, origin, kind));
}

} // namespace

std::vector<TeamId> DraftStandings(const League& league) {
    // A team without a win fraction ranks level with one that has won nothing.
    return rankedIds(idsOf(league.TeamInfo),
                     [&](TeamId id) { return -league.team(id).winFraction().value_or(0); });
}

std::vector<TeamId> PreSelectedDraftPlaces(Random& random) {
    std::vector<TeamId> slots(firstYearOrder.begin(), firstYearOrder.end());
    // A draw of 2 puts the new franchise third and sends team 2, which stood there, to the end of
    // the order.
    const TeamId displaced = std::exchange(slots[random.below(newFranchiseSlots)], newFranchiseId);
    slots.push_back(displaced);
    return slots;
}

void DraftPickSearchRd1(const League& league, DraftOrder& order) {
    findHolders(league, order, PickKind::ThisYearRd1Picks);
}

void DraftPickSearchRd2(const League& league, DraftOrder& order) {
    findHolders(league, order, PickKind::ThisYearRd2Picks);
}

} // namespace zelvor
