/*
 * Builds a new career from the menu's choices and the default tables. StartNewSeason saves the
 * choices, resets the league, copies the tables in and lets the fill functions complete them. For
 * an existing team it ends with a schedule; for a new franchise the league stays at 30 teams
 * without one until foundFranchise appends the team and draws it.
 */
#include "league/new_game.h"

#include "data/cities.h"
#include "league/initialisation.h"
#include "league/ratings.h"
#include "league/schedule.h"
#include "platform/random.h"

#include <algorithm>
#include <utility>

namespace zelvor {
namespace {

// Shared by the starting variables and the team record, which are set in different steps and have
// to agree.
constexpr int newArenaCapacity = 15'000;

struct StartingMoney {
    double salaryCap, existingTeamFunds, newFranchiseFunds;
};

/// The easiest level is more generous when the menu comes round to it than when first shown.
constexpr EnumArray<DifficultyLevel, StartingMoney> startingMoney{{{
    {92.8, 120, 9999},
    {70.1, 25, 62},
    {65.5, 12, 44},
}}};

struct ArenaSuffix {
    int percentUpTo;
    const char* text;
};
// Limits are exclusive and must ascend for the binary search: a roll of 24 gives " Center", 25
// gives " Forum". The last must stay at 100, or a roll of 99 would find no entry and the search
// result would be dereferenced past the end.
constexpr std::array<ArenaSuffix, 5> arenaSuffixes{{
    {25, " Center"},
    {50, " Forum"},
    {70, " Garden"},
    {90, " Arena"},
    {100, " Battle Ground"},
}};

std::string drawArenaName(const USCityRecord& city, Random& random) {
    const int roll = random.below(100);
    return city.CityName +
           std::ranges::upper_bound(arenaSuffixes, roll, {}, &ArenaSuffix::percentUpTo)->text;
}

GameVariables startingVariables(const GameVariables& chosen, const DefaultLeague& defaults) {
    GameVariables vars{.UserTeamId = chosen.UserTeamId,
                       .SaveSlotNumber = chosen.SaveSlotNumber,
                       .DifficultyLevel = chosen.DifficultyLevel,
                       .SalaryCap = chosen.SalaryCap,
                       .TeamFunds = chosen.TeamFunds,
                       .GamesPerTeam = chosen.GamesPerTeam,
                       .ScreenMode = chosen.ScreenMode};
    // The new franchise has no row in the default tables yet, so its figures are fixed here
    // instead of looked up.
    if (vars.UserTeamId == newFranchiseId) {
        vars.StartArenaCapacity = newArenaCapacity;
        vars.StartMarketSize = 1'200'000;
        vars.ScoutHours = 100;
        vars.ArenaLevel = vars.MedicalLevel = vars.TrainingLevel = 1;
    } else {
        vars.StartArenaCapacity = defaults.team(vars.UserTeamId).ArenaCapacity;
        vars.StartMarketSize = defaults.team(vars.UserTeamId).CityPopulation;
    }
    return vars;
}

} // namespace

void presetNewGame(GameVariables& vars) {
    const GameVariables preset;
    vars.DifficultyLevel = preset.DifficultyLevel;
    vars.SalaryCap = preset.SalaryCap;
    vars.TeamFunds = preset.TeamFunds;
    vars.GamesPerTeam = preset.GamesPerTeam;
}

void nextDifficulty(GameVariables& vars, bool newFranchise) {
    vars.DifficultyLevel = steppedRound(vars.DifficultyLevel, +1);
    const StartingMoney& money = startingMoney[vars.DifficultyLevel];
    vars.SalaryCap = money.salaryCap;
    vars.TeamFunds = newFranchise ? money.newFranchiseFunds : money.existingTeamFunds;
}

void LoadDefaults(League& league, const DefaultLeague& defaults) {
    // The cast limits the assignment to the shared tables; schedule, news and bracket keep what
    // they held.
    static_cast<LeagueTables&>(league) = defaults;
}

void StartNewSeason(League& league, const DefaultLeague& defaults, const NamePools& names,
                    Random& random) {
    // Taken before the reset below, which wipes the menu's choices along with the old career.
    const GameVariables vars = startingVariables(league.vars, defaults);
    league = League{};
    league.vars = vars;
    LoadDefaults(league, defaults);

    FillTeamStatsIn(league);
    FillPlayersStatsIn(league, random);
    FillRookiesStatsIn(league, random);
    FillCoachStatsIn(league, names, random);
    // Sums wages over the rosters, so it has to follow the player fill, which sets both.
    calculateAllPayrolls(league);
    SetAllPlayersFormStats(league);
    if (vars.UserTeamId != newFranchiseId)
        ScheduleCreate(league, random);
}

void foundFranchise(League& league, const DefaultLeague& defaults, Random& random, int cityRow,
                    std::string clubName) {
    assert(league.teamCount() == newFranchiseId && league.isUser(newFranchiseId));
    const USCityRecord& city = USCities().at(cityRow);
    league.TeamInfo.push_back(freshTeam({.TeamId = newFranchiseId,
                                         .ClubName = std::move(clubName),
                                         .CityName = city.CityName,
                                         .Country = cityRow > lastUSACity ? "Int" : "USA",
                                         .LocationText = city.CityName + ", " + city.Region,
                                         .ArenaName = drawArenaName(city, random),
                                         .ArenaCapacity = newArenaCapacity,
                                         .CityPopulation = city.Population,
                                         .Division = FindCitysDivision(city),
                                         .LogoImage = defaults.NewFranchiseLogo}));
    // `Roster` is indexed by team id like `TeamInfo` and must grow with it, or roster(30) would be
    // out of range.
    league.Roster.emplace_back();
    ScheduleCreate(league, random);
}

// Splits the map into bands by degrees west, then each band by latitude. A city at 75 west and 40
// north is Atlantic, at 85 and 33 Southeast, at 100 and 40 Northwest, at 120 and 34 Pacific. A
// longitude exactly on a limit belongs to the eastern band. The result also decides the new team's
// conference, through conferenceTeams.
Division FindCitysDivision(const USCityRecord& city) {
    const double west = city.LongitudeWest, north = city.LatitudeNorth;
    if (west <= 80.532)
        return north > 39.741 ? Division::Atlantic : Division::Southeast;
    if (west <= 89)
        return north > 37.892 ? Division::Central : Division::Southeast;
    if (west <= 114.042)
        return north < 37.892 ? Division::Southwest : Division::Northwest;
    return north < 41.995 ? Division::Pacific : Division::Northwest;
}

} // namespace zelvor
