// The crowd at a game of the user's team, and the money that it brings.
#pragma once

#include "match/match.h"

namespace zelvor {

class Random;

/// Draws `match.Attendance`, books the gate of a home game, and sells the roster's merchandise.
void ProvideAttendance(League& league, Random& random, Match& match);

} // namespace zelvor
