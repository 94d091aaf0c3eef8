// The orders in which free agents and unemployed coaches are listed.
#pragma once

#include "data/numbers.h"
#include "league/league.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace zelvor {

template <class Record>
struct SortKey {
    std::string_view label;
    double (*figure)(const Record&);
};

// In the order the arrows step through them. Each begins with the overall value.
extern const std::span<const SortKey<PlayerRecord>> freeAgentKeys;
extern const std::span<const SortKey<CoachRecord>> coachKeys;

/// The key `steps` places on from the one with this label, wrapping round. An unknown label counts
/// as the first.
template <class Key>
const Key& keyFrom(std::span<const Key> keys, std::string_view label, int steps = 0) {
    const auto index = std::ranges::find(keys, label, &Key::label) - keys.begin();
    return keys[wrapped(index + steps, keys.size())];
}

/// The free agents of a position, or all of them: best first, ties in the order they became free.
std::vector<PlayerId> FASort(const League& league, std::optional<CourtPosition> position,
                             const SortKey<PlayerRecord>& key);

std::vector<CoachId> UnemployedSort(const League& league, const SortKey<CoachRecord>& key);

} // namespace zelvor
