/*
 * Applies the profile editor's changes to a player: single steps, a pasted stat line and moves
 * between lists. Many ratings are not stored but computed from the stat line, so stepRating reads
 * the displayed value, steps it and has RatingsToStatLine write it back. A pasted line is built on
 * a copy, and a move is judged before it is made, so a refusal leaves the data as it was.
 */
#include "editor/edits.h"

#include "data/numbers.h"
#include "editor/fields.h"
#include "editor/scoring.h"
#include "league/moves.h"
#include "league/ratings.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr double lowestRating = 1, highestRating = 100, lowestBallSecurity = 12;
constexpr int youngest = 16, oldest = 45;
constexpr double shortestCm = 160, lightestLb = 140, heaviestLb = 361;

/// Pasted averages of fewer minutes are scaled two thirds of the way up to these.
constexpr double starterMinutes = 33;

/// Only the limit that lies in the step's direction holds.
template <class Number>
Number stepped(Number value, int step, Number lowest, Number highest) {
    return step > 0 ? std::min(value + 1, highest) : std::max(value - 1, lowest);
}

/// At or beyond the limit in its direction, a step does nothing.
void stepWithin(double& value, int step, double lowest, double highest) {
    if (step > 0 ? value < highest : value > lowest)
        value += step;
}

// The ratings listed here count as direct; the rest are taken to be computed from the stat line.
bool comesFromStatLine(Rating rating) {
    using enum Rating;
    constexpr std::array direct{Stamina, Defence, FastBreak, Flashiness, Potential};
    return std::ranges::count(direct, rating) == 0;
}

std::optional<StatLine> pastedLine(StatLine line, Fields fields) {
    const auto read = [&](std::size_t field) { return fields.number(field, 0, 100); };
    // Fields count from 0, with games at 0 and minutes at 1. Field goals include threes, so these
    // are subtracted to leave the twos.
    const double minutes = read(1), twosMade = read(2) - read(5), twosTried = read(3) - read(6);
    // Also guards the divisions below by minutes and by twos tried.
    if (minutes <= 0 || twosTried <= 0 || twosMade < 0 || twosMade > twosTried)
        return std::nullopt;

    // At 22 minutes the full factor would be 33 / 22 = 1.5; two thirds of the way gives 1.33, so 9
    // attempts become 12. From 33 minutes on nothing is scaled.
    const double scale = minutes < starterMinutes ? 1 + (starterMinutes / minutes - 1) / 1.5 : 1;
    bool bearable = true;
    // Notes a figure above the limit and carries on; the whole line is then refused at the end.
    const auto scaled = [&](double volume) {
        bearable &= volume * scale <= highestStatFigure;
        return volume * scale;
    };
    line.TwoPointAttempts = scaled(twosTried);
    // Kept to three decimals: 5 of 9 becomes 0.556.
    line.TwoPointPct = roundHalfUp(twosMade / twosTried * 1000) / 1000;
    line.ThreePointAttempts = scaled(read(6));
    line.ThreePointPct = read(7) / 100;
    line.FreeThrowAttempts = scaled(read(9));
    line.FreeThrowPct = read(10) / 100;
    line.OffensiveRebounds = scaled(read(11));
    line.DefensiveRebounds = scaled(read(12));
    line.Assists = scaled(read(14));
    line.Turnovers = scaled(read(15));
    line.Steals = scaled(read(16));
    line.Blocks = scaled(read(17));
    // Asked last, when all the needed fields have been read.
    return fields.sound() && bearable ? std::optional(line) : std::nullopt;
}

} // namespace

void stepRating(PlayerRecord& player, Rating rating, int step) {
    const bool security = rating == Rating::BallSecurity;
    // Without assists, every ball security would mean no turnovers at all.
    if (security && player.Statline.Assists <= 0)
        return;
    double value = displayRating(player, rating);
    // A computed rating can exceed 100. Capped first, 104 steps down to 99 and not to 103, so the
    // step shows at once.
    if (comesFromStatLine(rating))
        value = std::min(value, highestRating);
    const double lowest = security ? lowestBallSecurity : lowestRating;
    RatingsToStatLine(player, rating, stepped(value, step, lowest, highestRating));
}

void stepPersonality(PlayerRecord& player, int step) {
    player.Personality = stepped(player.Personality, step, lowestRating, highestRating);
}

void stepAge(PlayerRecord& player, int step) {
    player.Vitals.Age = stepped(player.Vitals.Age, step, youngest, oldest);
}

void stepHeight(PlayerRecord& player, int step, double tallestCm) {
    stepWithin(player.Vitals.HeightCm, step, shortestCm, tallestCm);
}

void stepWeight(PlayerRecord& player, int step) {
    stepWithin(player.Vitals.WeightLb, step, lightestLb, heaviestLb);
}

void stepPosition(PlayerRecord& player, int step) {
    player.Position = steppedRound(player.Position, step);
}

TeamId steppedTeam(TeamId team, int step) {
    // Shifted so that noTeam counts as 0, the teams follow it in a ring: a step of -1 from noTeam
    // gives -1, which wraps to the last team.
    return wrapped(team - noTeam + step, defaultTeamCount + 1) + noTeam;
}

void pasteStatLine(PlayerRecord& player, std::string_view text) {
    player.Statline = pastedLine(player.Statline, Fields(text)).value_or(player.Statline);
}

const std::vector<PlayerId>& playersOf(const DefaultLeague& defaults, TeamId team) {
    return team == noTeam ? defaults.FreeAgents : defaults.roster(team);
}

std::optional<MoveRefusal> MovePlayersCustom(DefaultLeague& defaults, PlayerId id, TeamId to) {
    // The player is still counted here, so a list that holds exactly the minimum must refuse. The
    // free agents are held to the same rule.
    if (std::ssize(playersOf(defaults, defaults.player(id).TeamId)) <= minPlayersToPlay)
        return MoveRefusal::TooFew;
    // Judged before the lists change, a refused move has nothing to undo.
    if (!moveMayStand(defaults, id, to))
        return MoveRefusal::NoWayToScore;
    movePlayer(defaults, id, to);
    return std::nullopt;
}

} // namespace zelvor
