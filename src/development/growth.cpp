/*
 * Moves each rating by a small step after a game and writes the result back to the stat line.
 * `grownRating` adds up a push from staff, luck, form, age, training, potential and traits, scales
 * it to one game, damps it near the ends of the scale and divides it by the position's divisor.
 * The history holds the exact rating from which the next step starts, so the stat line is output
 * here and not input, save for a player's first step.
 */
#include "development/growth.h"

#include "development/game_modifiers.h"
#include "development/traits.h"
#include "league/ratings.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace zelvor {
namespace {

constexpr double lowestRating = 1, highestRating = 120;
constexpr double withoutAssistant = -10;
constexpr int peakAge = 24;
constexpr int neutralTrainingLevel = 3;

struct GrowthRule {
    std::optional<CoachSkill> taughtBy; ///< The assistant's skill that helps it.
    double guard, smallForward, big;    ///< By how much the position slows it.
};

// Rows stand in the order of `Rating`, which indexes them. The numbers are divisors: 1 keeps the
// whole step, 2.5 leaves 40% of it.
constexpr EnumArray<Rating, GrowthRule, trainedRatings.size()> growthRules{{{
    {std::nullopt, 2.5, 1, 1},                      // InsideAttempts
    {std::nullopt, 1, 2, 3},                        // LongRangeAttempts
    {CoachSkill::ShootingDevelopment, 2.5, 1, 1},   // InsideAccuracy
    {CoachSkill::ShootingDevelopment, 1, 1, 3},     // OutsideAccuracy
    {CoachSkill::ReboundingDevelopment, 2.5, 2, 1}, // OffRebounding
    {CoachSkill::ReboundingDevelopment, 2.5, 2, 1}, // DefRebounding
    {CoachSkill::BallHandlingDevelopment, 1, 3, 3}, // Passing
    {CoachSkill::DefenceDevelopment, 1, 1, 3},      // Steals
    {CoachSkill::DefenceDevelopment, 2.5, 2, 1},    // Blocks
    {CoachSkill::FitnessDevelopment, 1, 1, 1},      // Stamina
    {CoachSkill::DefenceDevelopment, 1, 1, 1},      // Defence
    {CoachSkill::BallHandlingDevelopment, 1, 2, 3}, // FastBreak
    {CoachSkill::ShootingDevelopment, 1, 1, 1},     // FreeThrows
    {std::nullopt, 1, 1, 1},                        // BallSecurity
    {std::nullopt, 1, 1, 1},                        // Flashiness
}}};

// Players of other teams get 0, so neither a good assistant nor an empty post affects them.
double staffTerm(const League& league, const PlayerRecord& player, Rating rating) {
    if (!league.isUser(player.TeamId))
        return 0;
    const CoachRecord* assistant = league.userStaff(StaffRole::AssistantCoach);
    // Tested before the skill is looked up, so an empty post also costs the ratings that no skill
    // teaches.
    if (!assistant)
        return withoutAssistant;
    const auto skill = growthRules[rating].taughtBy;
    // A skill of 80 adds 5, one of 20 takes 5 away.
    return skill ? (assistant->Skills[*skill] - 50) / 6 : 0;
}

/// The extra-training perk lowers the bar, most for the least gifted.
double potentialTerm(const PlayerRecord& player) {
    double bar = 50;
    // At a potential of 40 the term rises from -5 to +5; from 80 upwards the perk adds only 2.5.
    if (player.has(Perk::Perk7))
        bar = player.Potential < 50 ? 30 : player.Potential < 80 ? 40 : 45;
    return (player.Potential - bar) / 2;
}

/// Steps shrink towards both ends of the scale, and turn round above 110.
double damped(double step, double value) {
    // At 15 half the step is left.
    if (value < 30)
        return step / 30 * value;
    // At 90 a step keeps 20/90 of its size; at 115 a gain becomes a small loss, which pulls the
    // rating back.
    if (value > 70)
        return step / value * (110 - value);
    return step;
}

double positionDivisor(CourtPosition position, Rating rating) {
    const GrowthRule& rule = growthRules[rating];
    if (position == CourtPosition::SF)
        return rule.smallForward;
    // Relies on the order of `CourtPosition`: the guards come before `SF`, the big men after it.
    return position < CourtPosition::SF ? rule.guard : rule.big;
}

} // namespace

double grownRating(const League& league, const PlayerRecord& player, Rating rating, double value,
                   double luck) {
    // For a player of another team aged 20, with training at 4, potential 70 and the other terms
    // at 0, the push is 8 + 8 + 10 = 26. In a season of 82 games that makes 26 / 9 / 82, about
    // 0.035 a game or 2.9 a season, before damping and position. Past the age of 24 the age term
    // turns negative.
    const double push = staffTerm(league, player, rating) + luck + 10 * player.LastGameForm +
                        2 * (peakAge - player.Vitals.Age) +
                        8 * (player.Training[rating] - neutralTrainingLevel) +
                        potentialTerm(player) + player.TraitGrowthBonus / 3.0;
    const double step = damped(push / 9 / league.vars.GamesPerTeam, value);
    const double grown = value + step / positionDivisor(player.Position, rating);
    // std::clamp lets NaN through, and once in the history it would spoil each later step.
    return std::isnan(grown) ? lowestRating : std::clamp(grown, lowestRating, highestRating);
}

void ProgressStatline(League& league, Random& random, PlayerId id, Rating rating) {
    PlayerRecord& player = league.player(id);
    std::vector<double>& history = player.History[rating];
    // The first step stores the starting rating too, so it leaves two entries.
    if (history.empty())
        history.push_back(displayRating(player, rating));
    history.push_back(grownRating(league, player, rating, history.back(), random.real(-50, 50)));
    if (rating != Rating::Flashiness)
        RatingsToStatLine(player, rating, history.back());
}

void playerProgression(League& league, Random& random, PlayerId id) {
    // Must come first. Undone later, the saved figures would overwrite the growth just written,
    // and a new history would start from the night's figures.
    undoGameModifiers(league.player(id));
    for (Rating rating : grownRatings)
        ProgressStatline(league, random, id, rating);
    ProgressAllTraits(league, random, id);
}

} // namespace zelvor
