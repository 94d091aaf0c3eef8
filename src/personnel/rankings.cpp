/*
 * Ranks free agents and unemployed coaches by a chosen figure. Each table pairs a label with a
 * function that reads one number from a record; the sort functions hand that number to `rankedIds`
 * and return ids, leaving the league's own lists untouched.
 */
#include "personnel/rankings.h"

#include "league/ranking.h"

#include <utility>

namespace zelvor {
namespace {

// Captures nothing, so it converts to the plain function pointer that a `SortKey` holds.
template <auto member>
constexpr auto field = [](const auto& record) { return record.*member; };

template <auto member>
constexpr auto perGame = [](const PlayerRecord& player) { return player.Statline.*member; };

// The overall value must stay first: the computer teams' search for the best players takes the
// front key. Labels must differ, since `keyFrom` finds a key by its label.
constexpr SortKey<PlayerRecord> freeAgentTable[]{
    {"总评", field<&PlayerRecord::Overall>},
    {"Shot Tendency", perGame<&StatLine::TwoPointAttempts>},
    {"Inside Scoring", perGame<&StatLine::TwoPointAttempts>},
    {"Outside Scoring", perGame<&StatLine::ThreePointAttempts>},
    {"篮板", perGame<&StatLine::DefensiveRebounds>},
    {"传球", perGame<&StatLine::Assists>},
    {"抢断", perGame<&StatLine::Steals>},
    {"盖帽", perGame<&StatLine::Blocks>},
    {"体力", field<&PlayerRecord::Stamina>},
    {"防守", field<&PlayerRecord::Defence>},
    {"快攻", field<&PlayerRecord::FastBreak>},
};

template <CoachSkill skill>
constexpr SortKey<CoachRecord> skillKey{
    textOf(skill), [](const CoachRecord& coach) { return coach.Skills[skill]; }};

// Expands to one key per `CoachSkill`, in the order of the enum, after the two fixed ones. A new
// skill is listed without a change here.
constexpr auto coachTable = []<std::size_t... skill>(std::index_sequence<skill...>) {
    return std::to_array<SortKey<CoachRecord>>({
        {"总评", field<&CoachRecord::Overall>},
        {"威望", field<&CoachRecord::Prestige>},
        skillKey<static_cast<CoachSkill>(skill)>...,
    });
}
(std::make_index_sequence<enumCount<CoachSkill>>());

} // namespace

// Set at compile time, so other static objects can use the keys during start-up.
constinit const std::span<const SortKey<PlayerRecord>> freeAgentKeys = freeAgentTable;
constinit const std::span<const SortKey<CoachRecord>> coachKeys = coachTable;

std::vector<PlayerId> FASort(const League& league, std::optional<CourtPosition> position,
                             const SortKey<PlayerRecord>& key) {
    std::vector<PlayerId> listed = league.FreeAgents;
    // Without a position nobody is removed and all free agents are ranked.
    if (position)
        std::erase_if(listed, [&](PlayerId id) { return league.player(id).Position != position; });
    return rankedIds(listed, [&](PlayerId id) { return key.figure(league.player(id)); });
}

std::vector<CoachId> UnemployedSort(const League& league, const SortKey<CoachRecord>& key) {
    return rankedIds(league.Unemployed, [&](CoachId id) { return key.figure(league.coach(id)); });
}

} // namespace zelvor
