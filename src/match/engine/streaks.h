// Makes and misses in a row turn a shooter hot or cold.
#pragma once

#include <algorithm>

namespace zelvor::engine {

struct StreakRule {
    int thawsAt;       ///< This many makes end a cold spell; one more starts a hot one.
    double firstChill; ///< What the fifth miss costs.
    double floor, ceiling;
};

inline constexpr StreakRule twoPointStreaks{3, 30, -60, 60};
inline constexpr StreakRule threePointStreaks{2, 10, -40, 50};

inline void countMake(const StreakRule& rule, int& streak, double& hotCold) {
    streak = std::max(streak, 0) + 1;
    if (streak > rule.thawsAt)
        hotCold += streak == rule.thawsAt + 1 ? 30 : 10;
    if (streak == rule.thawsAt || streak == rule.thawsAt + 1)
        hotCold = std::max(hotCold, 0.0);
    hotCold = std::min(hotCold, rule.ceiling);
}

inline void countMiss(const StreakRule& rule, int& streak, double& hotCold) {
    streak = std::min(streak, 0) - 1;
    if (streak == -3)
        hotCold = std::min(hotCold, 0.0);
    if (streak <= -5)
        hotCold -= streak == -5 ? rule.firstChill : 10;
    hotCold = std::max(hotCold, rule.floor);
}

} // namespace zelvor::engine
