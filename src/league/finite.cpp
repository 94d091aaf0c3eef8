/*
 * Looks for NaN and infinity in records by way of one overload set, `isFinite`. `areFinite` takes
 * values of mixed types and sends each to its overload: a number, an optional, a range or a small
 * struct, some of which lead back into the set. The public functions only list members, so a new
 * real member is checked only once it is added to its list. The first value that is not finite
 * ends the check with false.
 */
#include "league/finite.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace zelvor {
namespace {

// Declared ahead of the templates, whose calls see only overloads that stand above them: a double
// belongs to no namespace in which a later one could be looked up.
bool isFinite(double value);
bool isFinite(const StatLine& line);
bool isFinite(const CareerSeason& season);
bool isFinite(const BeforeExplosiveRoll& saved);
bool isFinite(const BeforeCoachInfluence& saved);

template <class T>
bool isFinite(const std::optional<T>& value) {
    // An absent value holds no number and so counts as finite.
    return !value || isFinite(*value);
}

// An empty range passes. Elements go through the overload set again, so ranges of structs or of
// further ranges work, and an `EnumArray` qualifies through its `begin` and `end`.
bool isFinite(const std::ranges::range auto& values) {
    return std::ranges::all_of(values, [](const auto& value) { return isFinite(value); });
}

bool areFinite(const auto&... values) {
    // Stops at the first false, from left to right.
    return (isFinite(values) && ...);
}

bool isFinite(double value) {
    // False for NaN and for both infinities. An integer argument is converted to double and so
    // passes.
    return std::isfinite(value);
}

bool isFinite(const StatLine& line) {
    return areFinite(line.Games, line.Minutes, line.Turnovers, line.FreeThrowAttempts,
                     line.FreeThrowPct, line.TwoPointAttempts, line.TwoPointPct,
                     line.ThreePointAttempts, line.ThreePointPct, line.OffensiveRebounds,
                     line.DefensiveRebounds, line.Assists, line.Steals, line.Blocks);
}

bool isFinite(const CareerSeason& season) {
    return isFinite(season.Seconds);
}

bool isFinite(const BeforeExplosiveRoll& saved) {
    return areFinite(saved.TwoPointAttempts, saved.ThreePointAttempts, saved.TwoPointPct,
                     saved.ThreePointPct);
}

bool isFinite(const BeforeCoachInfluence& saved) {
    return areFinite(saved.TwoPointPct, saved.ThreePointPct, saved.Turnovers, saved.Assists,
                     saved.OffensiveRebounds, saved.DefensiveRebounds, saved.Steals, saved.Blocks,
                     saved.Stamina);
}

} // namespace

// Of the three box scores, for the game, the season and the playoffs, only Seconds is checked.
bool allFinite(const PlayerRecord& player) {
    return areFinite(
        player.Vitals.HeightCm, player.Vitals.WeightLb, player.Statline, player.Defence,
        player.Flashiness, player.FastBreak, player.Personality, player.Potential, player.Stamina,
        player.Overall, player.Salary, player.AmateurPoints, player.SignDesire, player.Expectation,
        player.OfferSalary, player.Game.Seconds, player.Season.Seconds, player.Playoff.Seconds,
        player.Career, player.PlayoffCareer, player.Energy, player.SecondEnergy, player.Confidence,
        player.Morale, player.ShotShare, player.TwoPointHotCold, player.ThreePointHotCold,
        player.HotSaved, player.CoachSaved, player.History, player.Traits);
}

// Last year's prestige and skills are checked along with the current ones.
bool allFinite(const CoachRecord& coach) {
    return areFinite(coach.Salary, coach.OfferSalary, coach.Overall, coach.Morale, coach.Prestige,
                     coach.Expectation, coach.Personality, coach.SignDesire, coach.Potential,
                     coach.Skills, coach.PreviousPrestige, coach.PreviousSkills);
}

bool allFinite(const TeamRecord& team) {
    return areFinite(team.Payroll, team.Hype);
}

bool allFinite(const GameVariables& vars) {
    // Covers every double of the struct, including the wages and the interest it inherits from
    // `ContractOffer`. Its integers are left out, as they cannot hold NaN.
    return areFinite(vars.SalaryCap, vars.TeamFunds, vars.TicketRevenue, vars.PlayoffRevenue,
                     vars.MerchandiseRevenue, vars.InternationalRevenue, vars.DeadMoney,
                     vars.PendingOfferWages, vars.OfferedWage, vars.AskingWage, vars.OfferInterest,
                     vars.TradeDesire, vars.FundsAfterTrade, vars.PayrollAfterTrade,
                     vars.TradeOutgoingWages, vars.TradeIncomingWages, vars.ScoutCountryLatitude,
                     vars.ScoutCountryLongitude, vars.ScoutTripHours, vars.ActionPoints);
}

} // namespace zelvor
