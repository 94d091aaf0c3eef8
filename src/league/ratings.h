// The ratings that the user sees, computed from a player's stat line and written back into it.
#pragma once

#include "league/player.h"

namespace zelvor {

struct League;

/// Unrounded and always finite. It can pass 100, though no display shows more.
double displayRating(const PlayerRecord& player, Rating rating);
EnumArray<Rating, double> DisplayRatings(const PlayerRecord& player);

/// The inverse, for one of the `trackedRatings`. `BallSecurity` sets the turnovers from the
/// assists as they stand, so write `Passing` first when both change.
void RatingsToStatLine(PlayerRecord& player, Rating rating, double value);

/// Starts a player's season: each history holds just his current rating, and unless he plays for
/// the user all training levels are normal again.
void setFormStats(League& league, PlayerId id);
void SetAllPlayersFormStats(League& league);

} // namespace zelvor
