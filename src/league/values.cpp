/*
 * Computes overall values from statistics and skills, and wages from overall values. For a live
 * player `calcPlayerStock` has to run before `calcPlayerValue`, which reads the stored `Overall`.
 */
#include "league/values.h"

#include "data/numbers.h"
#include "platform/random.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr double maximumStartingWage = 25.8;

/// A skill's weight: 3 for a head coach's, 2 for an assistant's, 1 for a scout's.
constexpr CoachSkills skillWeights{{3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1}};

// The lower the divisor, the more it counts: a `Flashiness` of 70 adds 5 points live but 2.8 in a
// draft class, before the factor of 1.3.
double flashinessDivisor(ValueForm form) {
    return form == ValueForm::Live ? 14 : form == ValueForm::DefaultPlayer ? 15 : 25;
}

double squaredTens(double points) {
    return (points / 10) * (points / 10);
}

double coachWage(double millions) {
    return std::max(roundToCents(millions), minimumWage);
}

} // namespace

double pointsPerGame(const StatLine& line) {
    return line.FreeThrowAttempts * line.FreeThrowPct +
           line.TwoPointAttempts * line.TwoPointPct * 2 +
           line.ThreePointAttempts * line.ThreePointPct * 3;
}

double PlayerValue(const PlayerRecord& player, ValueForm form) {
    const StatLine& line = player.Statline;
    // A made three counts for only one point here.
    const double scoring =
        (line.FreeThrowAttempts * line.FreeThrowPct + line.TwoPointAttempts * line.TwoPointPct * 2 +
         line.ThreePointAttempts * line.ThreePointPct) /
        line.Games;
    // Age counts for or against: 20 adds 5 points and 36 takes 3 away. Writing 30.0 keeps the
    // halves, so 25 adds 2.5.
    const double raw = scoring + line.DefensiveRebounds + line.OffensiveRebounds +
                       1.5 * line.Assists + 4 * line.Steals + 2 * line.Blocks +
                       (30.0 - player.Vitals.Age) / 2 + player.Defence / 10 +
                       player.FastBreak / 15 + player.Stamina / 15 +
                       player.Flashiness / flashinessDivisor(form) - 2 * line.Turnovers;
    const double overall = raw * 1.3;
    return form == ValueForm::Live ? std::clamp(overall, 10.0, 100.0) : overall;
}

void calcPlayerStock(PlayerRecord& player) {
    player.Overall = PlayerValue(player);
}

double PlayerSalary(double overall) {
    // An overall of 50 gives (2500 - 1300) * 2800 / 1000000 = 3.36 million.
    return (overall * overall - 1300) * 2800 / 1'000'000;
}

double PlayerAskingWage(double overall) {
    return std::max(floorToCents(PlayerSalary(overall)), minimumWage);
}

void calcPlayerValue(PlayerRecord& player) {
    // At 100 the curve gives 24.36, so the cap bites only above about 102.5, where later raises to
    // `Overall` can take a player.
    player.Salary = std::min(PlayerAskingWage(player.Overall), maximumStartingWage);
}

double CpuOfferWage(double overall, Random& random) {
    const double base = floorToCents(PlayerSalary(overall));
    // A base of 10 gives 8 plus 0 to 3.9, in steps of 0.1.
    return base - base / 5 + base * random.below(40) / 100;
}

double rookieScaleWage(int index) {
    // The first row earns 4.5 and row 10 about 2.6; from row 23 on the minimum holds.
    return std::max(4.5 - index / 5.26, minimumWage);
}

double CoachOverall(const CoachSkills& skills) {
    double sum = 0;
    for (CoachSkill skill : allOf<CoachSkill>())
        sum += skillWeights[skill] * skills[skill];
    // The weights add up to 29, so skills of 100 throughout give 2900 / 28 = 103.57, rounded to
    // 104.
    return roundHalfUp(sum / 28);
}

double CoachSalary(double overall) {
    return coachWage(squaredTens(overall - 45) / 2);
}

double CoachAskingWage(double overall) {
    return coachWage(squaredTens(overall - 40) / 2);
}

double CoachOfferWage(double overall, int percent) {
    // For an overall of 85 at 80 percent: 4 squared is 16, and 16 / 100 * 80 / 2 = 6.4 million.
    return coachWage(squaredTens(overall - 45) / 100 * percent / 2);
}

} // namespace zelvor
