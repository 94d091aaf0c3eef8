#include "editor/scoring.h"

#include <algorithm>

namespace zelvor {

bool canScore(const StatLine& line) {
    const auto shoots = [](double attempts, double accuracy, double lowest) {
        return attempts > 0 && accuracy >= lowest && accuracy > 0;
    };
    return shoots(line.FreeThrowAttempts, line.FreeThrowPct, 0) ||
           shoots(line.TwoPointAttempts, line.TwoPointPct, surestShotAccuracy) ||
           shoots(line.ThreePointAttempts, line.ThreePointPct, surestShotAccuracy);
}

bool everyCourtCanScore(const DefaultLeague& defaults) {
    const auto cannot = [](const PlayerRecord& athlete) { return !canScore(athlete.Statline); };
    return std::ranges::count_if(defaults.players, cannot) +
               std::ranges::count_if(defaults.Rookies, cannot) <=
           mostWhoCannotScore;
}

bool editMayStand(const DefaultLeague& edited, const StatLine& before, const StatLine& after) {
    return !canScore(before) || canScore(after) || everyCourtCanScore(edited);
}

} // namespace zelvor
