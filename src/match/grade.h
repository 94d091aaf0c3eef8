// How a player's game reads while it is played: his minutes and his grade.
#pragma once

#include "league/box_score.h"

#include <string_view>

namespace zelvor {

/// A minute counts as soon as it is begun.
int minutesShown(const BoxScore& line);

/// "A+" down to "F".
std::string_view PlayGrade(const BoxScore& line);

} // namespace zelvor
