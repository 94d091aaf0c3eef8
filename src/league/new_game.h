// Starts a career: the choices of the main menu, the live league, and a new franchise.
#pragma once

#include "league/league.h"

#include <string>

namespace zelvor {

class Random;
struct NamePools;
struct USCityRecord;

/// What the menu offers first: "Rookie", a cap of 90, funds of 127, and 30 games.
void presetNewGame(GameVariables& vars);

/// Steps to the next level, round and round, with its cap and funds.
void nextDifficulty(GameVariables& vars, bool newFranchise);

/// Copies the default tables into the live league, for the team chooser. Leaves `vars` alone.
void LoadDefaults(League& league, const DefaultLeague& defaults);

/// Replaces the career with a new one. Of the old only the menu's choices stay: `UserTeamId`,
/// `SaveSlotNumber`, `DifficultyLevel`, `SalaryCap`, `TeamFunds`, `GamesPerTeam`, `ScreenMode`.
/// An existing team is then ready to play; for `newFranchiseId`, `foundFranchise` must follow.
void StartNewSeason(League& league, const DefaultLeague& defaults, const NamePools& names,
                    Random& random);

/// Adds team 30, without players or staff, in row `cityRow` of `USCities`, and draws the schedule
/// of 31 teams. The caller then starts the off-season.
void foundFranchise(League& league, const DefaultLeague& defaults, Random& random, int cityRow,
                    std::string clubName);

Division FindCitysDivision(const USCityRecord& city);

} // namespace zelvor
