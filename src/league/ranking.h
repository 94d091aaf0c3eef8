// Ranks ids by a figure: leaders, standings, awards, sorted lists.
#pragma once

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace zelvor {

struct RankingRow {
    std::optional<double> SortValue; ///< None for an average without games or attempts.
    int RankedId = 0;

    bool operator==(const RankingRow&) const = default;
};

/// Highest first. Ties keep the order of `ids`; those without a figure stand last.
/// `figure(id)` is called once for each id, and gives a number or an optional one.
std::vector<RankingRow> ranking(const auto& ids, auto figure) {
    std::vector<RankingRow> rows;
    rows.reserve(std::size(ids));
    for (int id : ids)
        rows.push_back({figure(id), id});
    std::ranges::stable_sort(rows, std::greater{}, &RankingRow::SortValue);
    return rows;
}

/// The ids of `ranking`.
std::vector<int> rankedIds(const auto& ids, auto figure) {
    std::vector<int> ranked;
    for (const RankingRow& row : ranking(ids, figure))
        ranked.push_back(row.RankedId);
    return ranked;
}

/// Every id of a table, in order.
std::vector<int> idsOf(const auto& table) {
    std::vector<int> ids(table.size());
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

} // namespace zelvor
