/*
 * Moves each coach's ratings by a random step that his potential and morale tilt, and reports a
 * year's change as plain differences. Coaches are compared with stored previous values, players
 * with the start of their rating history.
 */
#include "season/progression.h"

#include "league/values.h"
#include "platform/random.h"

#include <algorithm>

namespace zelvor {
namespace {

/// The potential and the morale at which a coach is as likely to gain as to lose.
constexpr double steadyLevel = 60;

double withinScale(double value) {
    return std::clamp(value, 1.0, 100.0);
}

} // namespace

void ProgressThisCoach(CoachRecord& coach, Random& random) {
    const double lift = (coach.Potential - steadyLevel) + (coach.Morale - steadyLevel);
    const auto drift = [&](double& value) {
        // Potential 80 and morale 70 make a lift of 30, so each value moves by between -0.7 and
        // +1.3, drawn separately.
        value = withinScale(value + (random.real(-100, 100) + lift) / 100);
    };
    // Kept before the drift, or `seasonChanges` would find no difference.
    coach.PreviousPrestige = coach.Prestige;
    coach.PreviousSkills = coach.Skills;
    drift(coach.Prestige);
    std::ranges::for_each(coach.Skills, drift);
    // Follows the skills' drift because it is computed from them.
    coach.Overall = withinScale(CoachOverall(coach.Skills));
    coach.Expectation = withinScale(coach.Expectation + random.real(-12, 13));
}

void ProgressCoaches(League& league, Random& random) {
    for (CoachRecord& coach : league.Coaches)
        ProgressThisCoach(coach, random);
}

std::vector<double> seasonChanges(const PlayerRecord& player) {
    std::vector<double> changes;
    for (Rating rating : grownRatings) {
        const std::vector<double>& history = player.History[rating];
        // A rating without history still adds its 0, so positions keep matching `grownRatings`.
        changes.push_back(history.empty() ? 0 : history.back() - history.front());
    }
    return changes;
}

std::vector<double> seasonChanges(const CoachRecord& coach) {
    std::vector changes{coach.Prestige - coach.PreviousPrestige};
    for (CoachSkill skill : allOf<CoachSkill>())
        changes.push_back(coach.Skills[skill] - coach.PreviousSkills[skill]);
    return changes;
}

} // namespace zelvor
