// What the profile editor can do to a default player or rookie. A `step` is +1 or -1.
// A value beyond a limit stays until a step towards that limit brings it back.
#pragma once

#include "league/league.h"

#include <optional>
#include <string_view>

namespace zelvor {

inline constexpr double tallestPlayerCm = 320, tallestRookieCm = 220;

/// One of the `trackedRatings`, within 1..100; `BallSecurity` goes no lower than 12.
void stepRating(PlayerRecord& player, Rating rating, int step);
void stepPersonality(PlayerRecord& player, int step);
void stepAge(PlayerRecord& player, int step);
void stepHeight(PlayerRecord& player, int step, double tallestCm);
void stepWeight(PlayerRecord& player, int step);
void stepPosition(PlayerRecord& player, int step);

/// The neighbour in the round of `noTeam` and the 30 teams.
TeamId steppedTeam(TeamId team, int step);

/// Takes over a comma-separated line of averages a game, scaled up if its minutes are few:
/// games, minutes, field goals made, tried, %, threes made, tried, %, free throws made, tried, %,
/// offensive, defensive and all rebounds, assists, turnovers, steals, blocks.
/// Changes nothing unless they make a sound stat line.
void pasteStatLine(PlayerRecord& player, std::string_view text);

/// A team's roster, or the free agents for `noTeam`.
const std::vector<PlayerId>& playersOf(const DefaultLeague& defaults, TeamId team);

/// Why a player does not move to another list.
enum class MoveRefusal {
    TooFew,       ///< His own list would keep fewer than `minPlayersToPlay`.
    NoWayToScore, ///< Some club could score less than the rule asks (`moveMayStand`).
};

/// Moves a player to the end of another list, or changes nothing and says why not.
[[nodiscard]] std::optional<MoveRefusal> MovePlayersCustom(DefaultLeague& defaults, PlayerId id,
                                                           TeamId to);

} // namespace zelvor
