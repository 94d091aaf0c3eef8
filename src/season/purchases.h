// What the user buys with the team's funds: facility levels and printed jerseys.
#pragma once

#include "league/league.h"

#include <optional>

namespace zelvor {

enum class Facility { Arena, Medical, Training };
template <>
inline constexpr std::size_t enumCount<Facility> = 3;

inline constexpr int topFacilityLevel = 10;

inline constexpr int jerseysPerBatch = 50'000;
inline constexpr double jerseyBatchFee = 1; ///< Millions.

int facilityLevel(const League& league, Facility facility);

/// The price of the next level, in millions; none at the top level.
std::optional<double> upgradeFee(const League& league, Facility facility);

enum class UpgradeResult { Upgraded, AtTopLevel, NoFunds };
UpgradeResult upgradeFacility(League& league, Facility facility);

/// Adds a batch to the player's stock. False, changing nothing, if the funds cannot pay for it.
[[nodiscard]] bool printJerseys(League& league, PlayerId id);

} // namespace zelvor
