/*
 * Adds up box scores and derives single figures from them.
 */
#include "league/box_score.h"

namespace zelvor {

void BoxScore::addCounts(const BoxScore& line) {
    FieldGoalAttempts += line.FieldGoalAttempts;
    FieldGoalsMade += line.FieldGoalsMade;
    ThreePointAttempts += line.ThreePointAttempts;
    ThreePointersMade += line.ThreePointersMade;
    FreeThrowAttempts += line.FreeThrowAttempts;
    FreeThrowsMade += line.FreeThrowsMade;
    OffensiveRebounds += line.OffensiveRebounds;
    DefensiveRebounds += line.DefensiveRebounds;
    Blocks += line.Blocks;
    Steals += line.Steals;
    Assists += line.Assists;
    Turnovers += line.Turnovers;
    // Worked out from the new totals instead of adding `line.Points`, which may be out of date.
    Points = pointsScored();
}

// For example, 20 points, 8 rebounds, 1 block, 2 steals and 5 assists give 20 + 8 + 3 + 8 + 7.5 =
// 46.5.
double GameScore(const BoxScore& line) {
    return line.pointsScored() + line.rebounds() + 3 * line.Blocks + 4 * line.Steals +
           1.5 * line.Assists;
}

int figureOf(const BoxScore& line, RecordStat stat) {
    // Must follow the order of `RecordStat`, as the position alone links a figure to its name.
    const EnumArray<RecordStat, int> figures{
        {line.pointsScored(), line.rebounds(), line.Assists, line.Steals, line.Blocks,
         line.Turnovers, line.FieldGoalsMade, line.FieldGoalAttempts, line.ThreePointersMade,
         line.ThreePointAttempts, line.FreeThrowsMade, line.FreeThrowAttempts}};
    return figures[stat];
}

} // namespace zelvor
