// Counts how often each value occurs.
#pragma once

#include <functional>
#include <map>
#include <type_traits>

namespace zelvor {

template <class Items, class Key = std::identity>
auto tally(const Items& items, Key key = {}) {
    std::map<std::remove_cvref_t<decltype(std::invoke(key, *items.begin()))>, int> counts;
    for (const auto& item : items)
        ++counts[std::invoke(key, item)];
    return counts;
}

} // namespace zelvor
