// A year's progress: the staff's yearly development, and the changes that the reports show.
#pragma once

#include "league/league.h"

#include <vector>

namespace zelvor {

class Random;

/// Prestige and skills drift by potential and morale; the values before are kept.
void ProgressThisCoach(CoachRecord& coach, Random& random);

/// Every coach, the unemployed and the retired too.
void ProgressCoaches(League& league, Random& random);

/// How far each of the `grownRatings` has moved since the season began.
std::vector<double> seasonChanges(const PlayerRecord& player);

/// How far his prestige, then each skill, moved in the last development.
std::vector<double> seasonChanges(const CoachRecord& coach);

} // namespace zelvor
