/*
 * Turns a box score line into whole minutes and a letter. `PlayGrade` weighs the line into one
 * score, less a third of a point per minute shown, and looks it up in `grades`.
 */
#include "match/grade.h"

#include "data/numbers.h"

#include <algorithm>

namespace zelvor {
namespace {

struct Grade {
    double above;
    std::string_view text;
};

constexpr Grade grades[] = {{25, "A+"}, {22, "A"}, {19, "A-"}, {16, "B+"}, {13, "B"}, {10, "B-"},
                            {6, "C+"},  {0, "C"},  {-3, "C-"}, {-6, "D+"}, {-9, "D"}, {-12, "D-"}};

} // namespace

int minutesShown(const BoxScore& line) {
    if (line.Seconds <= 0)
        return 0;
    // 60 seconds give 1.49 and stay 1, while 61 give 1.51 and become 2.
    return std::max(1, static_cast<int>(roundHalfUp(line.Seconds / 60 + 0.49)));
}

std::string_view PlayGrade(const BoxScore& line) {
    const int minutes = line.Seconds < 60 ? 0 : minutesShown(line);
    const double score = line.pointsScored() - minutes / 3.0 - 2.5 * line.Turnovers -
                         0.4 * line.FreeThrowAttempts - 0.8 * line.FieldGoalAttempts +
                         3 * line.Blocks + 4 * line.Steals + 2 * line.OffensiveRebounds +
                         line.DefensiveRebounds + 1.5 * line.Assists;
    // An empty line is an average one.
    if (score == 0)
        return "C";
    // The first match wins, so the table must run downwards. The bounds are exclusive: exactly 25
    // is an "A".
    for (const Grade& grade : grades)
        if (score > grade.above)
            return grade.text;
    return "F";
}

} // namespace zelvor
