/*
 * Turns the parsed tables of teams, players, rookies and coaches into records and completes them
 * into a default league. Each table has its converter, `recordsFrom` applies it to every row, and
 * `LoadFactoryData` then passes the half-filled league through three filling steps that share one
 * random generator. The tables themselves are never changed, so each call starts from the same
 * rows. Texts for division, position and staff role must equal an enumeration's text exactly;
 * otherwise `value()` throws `std::bad_optional_access` and no league is returned.
 */
#include "league/factory.h"

#include "league/factory_rows.h"
#include "league/initialisation.h"

#include <algorithm>

namespace zelvor {
namespace {

TeamRecord teamFrom(const FactoryTeamRow& row) {
    // Members not named here keep their defaults. Designated initialisers must follow the order of
    // declaration, so a new one goes where its member stands in `TeamRecord`.
    return {.TeamId = row.TeamId,
            .ClubName = row.ClubName,
            .CityName = row.CityName,
            .Country = row.Country,
            .LocationText = row.LocationText,
            .ArenaName = row.ArenaName,
            .ArenaCapacity = row.ArenaCapacity,
            .CityPopulation = row.CityPopulation,
            .Division = enumFrom<Division>(row.Division).value(),
            .MapPosition = {row.MapX, row.MapY}};
}

StatLine statLineFrom(const FactoryAthleteRow& row) {
    // Games and minutes are whole numbers in the table. Braces reject an int variable for a double
    // member, hence the casts.
    return {.Games = static_cast<double>(row.StatlineGames),
            .Minutes = static_cast<double>(row.StatlineMinutes),
            .Turnovers = row.StatlineTurnovers,
            .FreeThrowAttempts = row.StatlineFreeThrowAttempts,
            .FreeThrowPct = row.StatlineFreeThrowPct,
            .TwoPointAttempts = row.StatlineTwoPointAttempts,
            .TwoPointPct = row.StatlineTwoPointPct,
            .ThreePointAttempts = row.StatlineThreePointAttempts,
            .ThreePointPct = row.StatlineThreePointPct,
            .OffensiveRebounds = row.StatlineOffensiveRebounds,
            .DefensiveRebounds = row.StatlineDefensiveRebounds,
            .Assists = row.StatlineAssists,
            .Steals = row.StatlineSteals,
            .Blocks = row.StatlineBlocks};
}

// Takes the common base of both row types, so players and rookies get the same conversion.
// HeightText is not carried over; the record gets its height from HeightCm.
PlayerRecord athleteFrom(const FactoryAthleteRow& row) {
    return {.PlayerId = row.PlayerId,
            .TeamId = row.TeamId,
            .FirstName = row.FirstName,
            .LastName = row.LastName,
            .Position = enumFrom<CourtPosition>(row.Position).value(),
            .Vitals = {row.Age, row.HeightCm, static_cast<double>(row.WeightLb)},
            .Statline = statLineFrom(row),
            .Defence = row.Defence,
            .Flashiness = row.Flashiness,
            .FastBreak = row.FastBreak,
            .Personality = row.Personality,
            .Potential = row.Potential,
            .Stamina = row.Stamina};
}

PlayerRecord playerFrom(const FactoryPlayerRow& row) {
    PlayerRecord player = athleteFrom(row);
    player.ImportTag = row.ImportTag;
    return player;
}

PlayerRecord rookieFrom(const FactoryRookieRow& row) {
    PlayerRecord rookie = athleteFrom(row);
    // The fields that only a draft row has are added after the shared conversion.
    rookie.OriginTriple = {row.OriginTripleCountry, row.OriginTripleRegion, row.OriginTripleTown};
    rookie.Salary = row.Salary;
    rookie.Overall = row.Overall;
    rookie.AmateurPoints = row.AmateurPoints;
    rookie.SignDesire = row.SignDesire;
    return rookie;
}

/// Only what initialisation does not set anew.
CoachRecord coachFrom(const FactoryCoachRow& row) {
    // Wages, contract, offer, Overall, Morale, Expectation, SignDesire and CoachId of the row are
    // left behind here.
    CoachRecord coach{.TeamId = row.TeamId,
                      .FirstName = row.FirstName,
                      .LastName = row.LastName,
                      .Age = row.Age,
                      .StaffRole = enumFrom<StaffRole>(row.StaffRole).value()};
    coach.Prestige = row.Prestige;
    coach.Personality = row.Personality;
    coach.Potential = row.Potential;
    // Position alone decides which skill a value becomes, so the 14 entries must stand in the
    // order of `Skills`. The first five are the coaching skills, the next five the development
    // ones.
    const std::array skills{row.ShotSelectionCoaching,
                            row.BallMovementCoaching,
                            row.ReboundingCoaching,
                            row.DefenceCoaching,
                            row.SystemCoaching,
                            row.ShootingDevelopment,
                            row.BallHandlingDevelopment,
                            row.ReboundingDevelopment,
                            row.DefenceDevelopment,
                            row.FitnessDevelopment,
                            row.TalentFinding,
                            row.PotentialFinding,
                            row.Persuasion,
                            row.Dedication};
    // `copy` does not check its target: `Skills` must have room for all 14 values.
    std::ranges::copy(skills, coach.Skills.begin());
    return coach;
}

// `Row` is deduced from both arguments and must agree, so the players' table needs `playerFrom`
// and cannot take `athleteFrom` directly.
template <class Row, class Record>
std::vector<Record> recordsFrom(const std::vector<Row>& rows, Record (*convert)(const Row&)) {
    // Default records are made first and then overwritten in place, so row 7 becomes record 7.
    // That keeps an id equal to its index.
    std::vector<Record> records(rows.size());
    std::ranges::transform(rows, records.begin(), convert);
    return records;
}

} // namespace

DefaultLeague LoadFactoryData(const NamePools& names, Random& random) {
    DefaultLeague defaults;
    defaults.TeamInfo = recordsFrom(factoryTeamRows(), teamFrom);
    defaults.players = recordsFrom(factoryPlayerRows(), playerFrom);
    defaults.Rookies = recordsFrom(factoryRookieRows(), rookieFrom);
    defaults.Coaches = recordsFrom(factoryCoachRows(), coachFrom);
    // The filling steps work on the whole league, so the tables must be in it by now. They draw on
    // one generator in turn, which makes their order part of what a given seed yields.
    FillPlayersStatsIn(defaults, random);
    FillRookiesStatsIn(defaults, random);
    FillCoachStatsIn(defaults, names, random);
    return defaults;
}

MapPoint factoryMapPosition(TeamId team) {
    // The id serves as the index, and `at` throws `std::out_of_range` for one beyond the table.
    const FactoryTeamRow& row = factoryTeamRows().at(team);
    return {row.MapX, row.MapY};
}

} // namespace zelvor
