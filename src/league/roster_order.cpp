#include "league/roster_order.h"

#include "league/ranking.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace zelvor {
namespace {

using enum CourtPosition;

/// Who sits in each starter's place.
using Seats = EnumArray<CourtPosition, PlayerId>;

/// A player of a neighbouring position may take a place once his own is taken, unless one of the
/// next `lookAhead` players in the ranking is a natural for it.
struct StandIn {
    CourtPosition place, position;
    int lookAhead;
};
constexpr std::array<StandIn, 7> standIns{{
    {C, PF, 3},
    {PF, C, 3},
    {SF, SG, 2},
    {SF, PF, 2},
    {SG, SF, 2},
    {SG, PG, 2},
    {PG, SG, 3},
}};

/// By rank, for 8, 9, and 10 or more players. Each row makes 240.
constexpr std::array<std::array<int, 10>, 3> minutesByRank{{
    {42, 37, 34, 32, 30, 24, 22, 19},
    {38, 36, 33, 31, 28, 24, 19, 17, 14},
    {37, 35, 32, 30, 26, 23, 19, 16, 14, 8},
}};

void planMinutes(LeagueTables& league, std::span<const PlayerId> ranked) {
    const auto& minutes =
        minutesByRank[std::min(ranked.size() - minPlayersToOrder, minutesByRank.size() - 1)];
    for (std::size_t rank = 0; rank < ranked.size(); ++rank) {
        PlayerRecord& player = league.player(ranked[rank]);
        player.PlannedMinutes = rank < minutes.size() ? minutes[rank] : 0;
        player.PlacedInOrder = true;
    }
}

std::optional<CourtPosition> placeFor(const LeagueTables& league, const Seats& seats,
                                      std::span<const PlayerId> ranked, std::size_t rank) {
    const auto positionOf = [&](PlayerId id) { return league.player(id).Position; };
    const CourtPosition own = positionOf(ranked[rank]);
    if (seats[own] == noPlayer)
        return own;

    // For the last five players the look ahead stops moving.
    const auto ahead = ranked.subspan(std::min(rank + 1, ranked.size() - starterPositions.size()));
    for (const StandIn& rule : standIns)
        if (rule.position == own && seats[rule.place] == noPlayer &&
            std::ranges::count(ahead.first(rule.lookAhead), rule.place, positionOf) == 0)
            return rule.place;
    return std::nullopt;
}

} // namespace

std::vector<PlayerId> lineupOrder(const LeagueTables& league, std::span<const PlayerId> ranked) {
    Seats seats = Seats::filled(noPlayer);
    std::vector<PlayerId> bench;
    for (std::size_t rank = 0; rank < ranked.size(); ++rank) {
        if (const auto place = placeFor(league, seats, ranked, rank))
            seats[*place] = ranked[rank];
        else
            bench.push_back(ranked[rank]);
    }

    std::vector<PlayerId> order;
    for (CourtPosition place : starterPositions) {
        if (seats[place] == noPlayer) {
            seats[place] = bench.back();
            bench.pop_back();
        }
        order.push_back(seats[place]);
    }
    order.insert(order.end(), bench.begin(), bench.end());
    return order;
}

void AutoReorderRostersPlaya(LeagueTables& league, TeamId team) {
    if (league.rosterSize(team) < minPlayersToOrder)
        return;
    // Only whole points count, so near equals keep their order.
    const std::vector<PlayerId> ranked = rankedIds(league.roster(team), [&](PlayerId id) {
        return std::min(std::floor(league.player(id).Overall), 100.0);
    });
    planMinutes(league, ranked);
    league.roster(team) = lineupOrder(league, ranked);
}

} // namespace zelvor
