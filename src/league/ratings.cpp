/*
 * Converts between a player's stat line and the ratings on screen. The table `formulas` drives
 * both directions, so a rating that is written back is read by the same rule; the two ratings that
 * combine two figures are worked out beside it. The season start reads the ratings in the same way
 * to begin each history anew.
 */
#include "league/ratings.h"

#include "league/league.h"

#include <algorithm>

namespace zelvor {
namespace {

/// What a stat-line figure is divided by before it is scaled.
enum class Basis { Whole, Minutes, GamesAndMinutes };

/// A rating is either a scaled figure of the stat line or a field of the record as it stands.
struct Formula {
    double StatLine::*figure = nullptr;
    Basis basis = Basis::Whole;
    double scale = 1;
    double PlayerRecord::*stored = nullptr;
};

// Indexed by `Rating`, so the rows must keep the order of that enum. Three offensive rebounds in
// 30 minutes give 3 / 30 * 600 = 60.
constexpr EnumArray<Rating, Formula, trackedRatings.size()> formulas{{{
    {&StatLine::TwoPointAttempts, Basis::GamesAndMinutes, 180},
    {&StatLine::ThreePointAttempts, Basis::GamesAndMinutes, 450},
    {&StatLine::TwoPointPct, Basis::Whole, 146},
    {&StatLine::ThreePointPct, Basis::Whole, 210},
    {&StatLine::OffensiveRebounds, Basis::Minutes, 600},
    {&StatLine::DefensiveRebounds, Basis::Minutes, 250},
    {&StatLine::Assists, Basis::Minutes, 327},
    {&StatLine::Steals, Basis::Minutes, 1125},
    {&StatLine::Blocks, Basis::Minutes, 1125},
    {.stored = &PlayerRecord::Stamina},
    {.stored = &PlayerRecord::Defence},
    {.stored = &PlayerRecord::FastBreak},
    {&StatLine::FreeThrowPct, Basis::Whole, 100},
    {}, // Ball security is a ratio of two figures.
    {.stored = &PlayerRecord::Flashiness},
    {.stored = &PlayerRecord::Potential},
    {&StatLine::FreeThrowAttempts, Basis::GamesAndMinutes, 360},
}}};

constexpr double shootingTendencyScale = 140;
constexpr double ballSecurityScale = 19;

/// Keeps the ratings of a player without turnovers finite.
double divisor(double value) {
    // Five assists without a turnover rate 5 / 0.01 * 19 = 9500 instead of infinity.
    constexpr double smallest = 0.01;
    return std::max(value, smallest);
}

double gamesOf(const StatLine& line, Basis basis) {
    return basis == Basis::GamesAndMinutes ? divisor(line.Games) : 1;
}

double minutesOf(const StatLine& line, Basis basis) {
    return basis == Basis::Whole ? 1 : divisor(line.Minutes);
}

double rate(double figure, const StatLine& line, Basis basis) {
    return figure / gamesOf(line, basis) / minutesOf(line, basis);
}

} // namespace

double displayRating(const PlayerRecord& player, Rating rating) {
    const StatLine& line = player.Statline;
    // This rating has no row in `formulas`, so it must return before the lookup.
    if (rating == Rating::ShootingTendency)
        return rate(line.TwoPointAttempts + line.ThreePointAttempts, line, Basis::GamesAndMinutes) *
               shootingTendencyScale;
    // The row of this rating holds null member pointers, so it must not reach the code below. Five
    // assists and two turnovers give 47.5.
    if (rating == Rating::BallSecurity)
        return line.Assists / divisor(line.Turnovers) * ballSecurityScale;

    const Formula& formula = formulas[rating];
    if (formula.stored)
        return player.*formula.stored;
    return rate(line.*formula.figure, line, formula.basis) * formula.scale;
}

EnumArray<Rating, double> DisplayRatings(const PlayerRecord& player) {
    EnumArray<Rating, double> ratings;
    for (Rating rating : allOf<Rating>())
        ratings[rating] = displayRating(player, rating);
    return ratings;
}

void RatingsToStatLine(PlayerRecord& player, Rating rating, double value) {
    StatLine& line = player.Statline;
    const Formula& formula = formulas[rating];
    // The same ratio solved for turnovers: 47.5 with five assists gives 5 / 47.5 * 19 = 2. A value
    // of 0 counts as 0.01.
    if (rating == Rating::BallSecurity)
        line.Turnovers = line.Assists / divisor(value) * ballSecurityScale;
    else if (formula.stored)
        player.*formula.stored = value;
    else
        line.*formula.figure =
            value * gamesOf(line, formula.basis) * minutesOf(line, formula.basis) / formula.scale;
}

void setFormStats(League& league, PlayerId id) {
    PlayerRecord& player = league.player(id);
    // Assigning a list of one value drops the growth steps of the season before.
    for (Rating rating : trackedRatings)
        player.History[rating] = {displayRating(player, rating)};
    // Tested before the flag is set below, so a user's rookie starts at the normal level and keeps
    // his own levels from the next season on.
    if (!player.HasTraining || !league.isUser(player.TeamId))
        player.Training = PlayerRecord::TrainingLevels::filled(normalTrainingLevel);
    player.HasTraining = true;
}

void SetAllPlayersFormStats(League& league) {
    for (PlayerId id = 0; id < std::ssize(league.players); ++id)
        setFormStats(league, id);
}

} // namespace zelvor
