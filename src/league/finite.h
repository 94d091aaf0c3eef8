// Whether every real number in a record is finite. One NaN would spread through a whole career.
#pragma once

#include "league/league.h"

namespace zelvor {

bool allFinite(const PlayerRecord& player);
bool allFinite(const CoachRecord& coach);
bool allFinite(const TeamRecord& team);
bool allFinite(const GameVariables& vars);

} // namespace zelvor
