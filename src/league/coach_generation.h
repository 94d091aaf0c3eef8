// Makes new coaches. Each is appended to `Coaches` and to `Unemployed`, without role or contract.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;
struct NamePools;

CoachId GenerateNewCoach(LeagueTables& league, const NamePools& names, Random& random);

/// His skills follow the retiring player's game and age. The player's record is not changed.
CoachId GenerateNewCoachFromPlayer(LeagueTables& league, const PlayerRecord& player,
                                   Random& random);

/// Within -15..+14 of his overall, at most 100.
double drawCoachExpectation(double overall, Random& random);

} // namespace zelvor
