/*
 * Builds coach records either by random draws alone or from a player's statistics and age, then
 * hands both kinds to the same closing step. That step, `enlist`, gives the id, derives overall
 * and expectation from the finished skills, appends the record and lets `moveCoach` place it among
 * those without a team. The skills therefore have to be complete before it runs. The sequence of
 * draws is part of the result: adding or reordering one changes what every later draw from the
 * same `Random` is used for.
 */
#include "league/coach_generation.h"

#include "data/names.h"
#include "league/moves.h"
#include "league/values.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zelvor {
namespace {

using enum CoachSkill;

double drawQuality(Random& random) {
    return random.between(10, 90);
}

// A negative skill becomes 1 and one above 100 becomes 100; 0 itself passes unchanged.
double boundedSkill(double skill) {
    return skill < 0 ? 1 : std::min(skill, 100.0);
}

CoachId enlist(LeagueTables& league, CoachRecord coach, Random& random) {
    // The size before the append is the index the record will get, which keeps ids equal to
    // indexes.
    const auto id = static_cast<CoachId>(league.Coaches.size());
    coach.CoachId = id;
    // `CoachOverall` can exceed 100, so it is capped here, before the expectation is drawn around
    // it.
    coach.Overall = std::min(CoachOverall(coach.Skills), 100.0);
    coach.Expectation = drawCoachExpectation(coach.Overall, random);
    league.Coaches.push_back(std::move(coach));
    moveCoach(league, id, noTeam);
    return id;
}

/// Each side of a player's game becomes one skill of a head coach and one of an assistant.
struct Inheritance {
    // On the scale of a skill but not yet bounded: 12 assists give 108.
    double rating;
    CoachSkill coaching, development;
};

std::array<Inheritance, 4> inheritanceOf(const PlayerRecord& player) {
    const StatLine& line = player.Statline;
    // A free throw share of 0.8 gives 80, 5 assists give 45, and 5 defensive rebounds in 30
    // minutes give 45.
    return {{
        {100 * line.FreeThrowPct, ShotSelectionCoaching, ShootingDevelopment},
        {9 * line.Assists, BallMovementCoaching, BallHandlingDevelopment},
        {270 * line.DefensiveRebounds / line.Minutes, ReboundingCoaching, ReboundingDevelopment},
        {player.Defence, DefenceCoaching, DefenceDevelopment},
    }};
}

} // namespace

double drawCoachExpectation(double overall, Random& random) {
    return std::min(overall + random.between(-15, 14), 100.0);
}

CoachId GenerateNewCoach(LeagueTables& league, const NamePools& names, Random& random) {
    CoachRecord coach;
    coach.FirstName = random.pick(names.FirstNames);
    coach.LastName = random.pick(names.lastnames);
    coach.Age = random.between(28, 65);
    coach.Morale = random.between(48, 97);
    coach.Prestige = drawQuality(random);
    coach.Personality = drawQuality(random);
    for (double& skill : coach.Skills)
        skill = drawQuality(random);
    coach.SignDesire = drawQuality(random);
    coach.Potential = drawQuality(random);
    return enlist(league, std::move(coach), random);
}

CoachId GenerateNewCoachFromPlayer(LeagueTables& league, const PlayerRecord& player,
                                   Random& random) {
    // Negative for a player under 30: 27 years give -3, 38 give +8.
    const int experience = player.Vitals.Age - 30;
    CoachRecord coach;
    coach.FirstName = player.FirstName;
    coach.LastName = player.LastName;
    coach.Age = player.Vitals.Age;
    coach.Morale = coach.SignDesire = std::floor(player.Morale);
    coach.Prestige = std::min(std::floor(player.Overall) + experience, 100.0);
    coach.Personality = std::floor(player.Personality);

    coach.Skills[SystemCoaching] = drawQuality(random);
    for (const auto& [rating, coaching, development] : inheritanceOf(player)) {
        const double skill = std::floor(rating) + experience;
        coach.Skills[coaching] = boundedSkill(skill);
        // The spread is added to the unbounded skill. With 108 and a draw of -5 both skills end at
        // 100; with -14 the development skill ends at 94.
        coach.Skills[development] = boundedSkill(skill + random.between(-14, 15));
    }
    // Nothing in the player's game stands for these, so they are drawn as for any new coach.
    for (CoachSkill skill :
         {FitnessDevelopment, TalentFinding, PotentialFinding, Persuasion, Dedication})
        coach.Skills[skill] = drawQuality(random);
    coach.Potential = drawQuality(random);
    return enlist(league, std::move(coach), random);
}

} // namespace zelvor
