// The sentences of a player's profile: his club, his contract, his origin and his honours.
#pragma once

#include "league/league.h"

namespace zelvor {

/// His club, or why he has none.
std::string profileTeamText(const League& league, const PlayerRecord& player);
/// His contract, or the best offer to a free agent. The list rows show it too.
std::string contractText(const League& league, const PlayerRecord& player);
/// The same, or the year he retired.
std::string profileContractText(const League& league, const PlayerRecord& player);
/// Empty while he is fit.
std::string injuryText(const PlayerRecord& player);
/// Empty if it is not known.
std::string originText(const Hometown& origin);
/// The year of an archived season, and where he ended it.
std::string careerSeasonText(const League& league, const CareerSeason& season);
/// His draft and his awards, in one line.
std::string awardsText(const PlayerRecord& player);

} // namespace zelvor
