/*
 * Edits the user's game plan in the league's records: lineup order, planned minutes, slider levels
 * and the defence set. The set is held twice, as `DefenceSetId` in the league's variables and as a
 * copy of its modifiers in the team's record. `applyDefenceSet` brings the copy into line with the
 * id.
 */
#include "match/game_plan.h"

#include <algorithm>

namespace zelvor {
namespace {

struct DefenceSet {
    std::string_view name;
    DefenceModifiers modifiers;
};

// clang-format off
constexpr std::array<DefenceSet, defenceSetCount> DefenceSetTable{{
    //                  rebounds block steal assist own: turnover shot  theirs: two three
    {"半场人盯人",     {0, 0,     0,     0,    0,          0,     0,            0,    0}},
    {"全场人盯人",     {0, 0,   -50,    75,   25,         50,    25,           35,   25}},
    {"全场夹击防守",   {0, 0,   -75,   100,   25,         50,    30,           30,   30}},
    {"半场夹击防守",   {0, 0,   -50,    75,    0,        -25,    20,           25,   25}},
    {"3-2 区域联防",   {0, 0,    25,   -50,  -25,          0,     0,            0,  -40}},
    {"2-3 区域联防",   {0, 0,   100,  -100,  -75,         50,     0,          -30,   20}},
    {"1-2-2 区域联防", {0, 0,    50,   -50,  -50,         25,     0,          -20,  -20}},
}};
// clang-format on

const DefenceSet& chosenSet(const League& league) {
    // Ids count from 1 and the table from 0, so the order of the rows is what an id means. An id
    // outside the table makes `at` throw.
    return DefenceSetTable.at(league.vars.DefenceSetId - 1);
}

/// Steps up through -5, -`middle`, 0, `middle` and 5, and from the top to the bottom.
int nextLevel(int level, int middle, int afterUnknown) {
    // The closing -5 makes the round trip work: 5 is found at index 4 and its successor is -5. The
    // search stops at the first -5, so `std::next` never leaves the array. A level that is not
    // listed goes to `afterUnknown`; an intensity of 1 becomes 2.
    const std::array levels{-5, -middle, 0, middle, 5, -5};
    const auto found = std::ranges::find(levels, level);
    return found == levels.end() ? afterUnknown : *std::next(found);
}

} // namespace

void swapInLineup(Lineup& lineup, PlayerId first, PlayerId second) {
    const auto one = std::ranges::find(lineup, first), other = std::ranges::find(lineup, second);
    if (one != lineup.end() && other != lineup.end())
        std::iter_swap(one, other);
}

int plannedMinutesTotal(const League& league) {
    int total = 0;
    for (PlayerId id : league.userRoster())
        total += league.player(id).PlannedMinutes;
    return total;
}

void addPlannedMinute(League& league, PlayerId id) {
    int& minutes = league.player(id).PlannedMinutes;
    // Both caps are tested before the increment, so a total can reach `teamMinutes` exactly. A
    // roster already above it gets no minute until enough have been taken away.
    if (minutes < minutesPerGame && plannedMinutesTotal(league) < teamMinutes)
        ++minutes;
}

void takePlannedMinute(League& league, PlayerId id) {
    int& minutes = league.player(id).PlannedMinutes;
    minutes = std::max(0, minutes - 1);
}

int nextIntensity(int intensity) {
    return nextLevel(intensity, 2, 2);
}

int nextSliderValue(int value) {
    return nextLevel(value, 3, 5);
}

std::array<DefenceModifiers, defenceSetCount> defenceSetChoices() {
    std::array<DefenceModifiers, defenceSetCount> choices;
    std::ranges::transform(DefenceSetTable, choices.begin(), &DefenceSet::modifiers);
    return choices;
}

std::string_view defenceSetName(const League& league) {
    return chosenSet(league).name;
}

void applyDefenceSet(League& league) {
    league.userTeam().DefenceSet = chosenSet(league).modifiers;
}

void nextDefenceSet(League& league) {
    // Steps round a range that starts at 1: with seven sets, 6 gives 7 and 7 gives 1.
    league.vars.DefenceSetId = league.vars.DefenceSetId % defenceSetCount + 1;
    applyDefenceSet(league);
}

} // namespace zelvor
