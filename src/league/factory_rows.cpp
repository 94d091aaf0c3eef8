/*
 * Reads the four CSV tables of the factory league into typed rows. Each accessor gives `readTable`
 * a path and a function that converts one line, and keeps the result in a static local that all
 * callers share by reference. Players and rookies both go through `athleteRow` for their common
 * fields and then add their own. Positions, divisions and staff roles stay plain text at this
 * stage; the conversion to records is what matches them to enumerations.
 */
#include "league/factory_rows.h"

#include "data/csv.h"

namespace zelvor {
namespace {

// Both the players' and the rookies' table must have these columns, since each of their lines
// passes through here.
FactoryAthleteRow athleteRow(const CsvRow& row) {
    // Values are asked for by column name, while the initialisers follow the struct's declaration
    // order, which is why ratings such as Flashiness stand among the statistics. The choice of
    // `integer` or `number` follows the field's type: braces forbid narrowing, so a field changed
    // from int to double needs `number`.
    return {
        .FirstName = row.text("FirstName"),
        .LastName = row.text("LastName"),
        .Position = row.text("Position"),
        .Age = row.integer("Age"),
        .HeightCm = row.number("HeightCm"),
        .WeightLb = row.integer("WeightLb"),
        .HeightText = row.text("HeightText"),
        .StatlineGames = row.integer("StatlineGames"),
        .StatlineMinutes = row.integer("StatlineMinutes"),
        .TeamId = row.integer("TeamId"),
        .Defence = row.number("Defence"),
        .StatlineTurnovers = row.number("StatlineTurnovers"),
        .StatlineFreeThrowAttempts = row.number("StatlineFreeThrowAttempts"),
        .StatlineFreeThrowPct = row.number("StatlineFreeThrowPct"),
        .StatlineTwoPointAttempts = row.number("StatlineTwoPointAttempts"),
        .StatlineTwoPointPct = row.number("StatlineTwoPointPct"),
        .StatlineThreePointAttempts = row.number("StatlineThreePointAttempts"),
        .StatlineThreePointPct = row.number("StatlineThreePointPct"),
        .StatlineOffensiveRebounds = row.number("StatlineOffensiveRebounds"),
        .Flashiness = row.number("Flashiness"),
        .StatlineDefensiveRebounds = row.number("StatlineDefensiveRebounds"),
        .FastBreak = row.number("FastBreak"),
        .StatlineAssists = row.number("StatlineAssists"),
        .Personality = row.number("Personality"),
        .Potential = row.number("Potential"),
        .StatlineSteals = row.number("StatlineSteals"),
        .StatlineBlocks = row.number("StatlineBlocks"),
        .Stamina = row.number("Stamina"),
        .PlayerId = row.integer("PlayerId"),
    };
}

} // namespace

const std::vector<FactoryTeamRow>& factoryTeamRows() {
    // A static local is initialised once even if several threads arrive together. Should the
    // reading throw, it stays uninitialised and the next call tries again. The converter's int
    // parameter goes unused in all four tables.
    static const auto rows = readTable("league/teams.csv", [](const CsvRow& row, int) {
        return FactoryTeamRow{
            .ClubName = row.text("ClubName"),
            .CityName = row.text("CityName"),
            .Country = row.text("Country"),
            .LocationText = row.text("LocationText"),
            .ArenaName = row.text("ArenaName"),
            .ArenaCapacity = row.integer("ArenaCapacity"),
            .CityPopulation = row.integer("CityPopulation"),
            .TeamId = row.integer("TeamId"),
            .Division = row.text("Division"),
            .MapX = row.integer("MapX"),
            .MapY = row.integer("MapY"),
        };
    });
    // The vector lives until the program ends, so the reference stays valid between calls. It is
    // const: whoever wants to alter rows must copy them.
    return rows;
}

const std::vector<FactoryPlayerRow>& factoryPlayerRows() {
    static const auto rows = readTable("league/players.csv", [](const CsvRow& row, int) {
        // The first initialiser fills the base class, the second the struct's own ImportTag.
        return FactoryPlayerRow{athleteRow(row), row.text("ImportTag")};
    });
    return rows;
}

const std::vector<FactoryRookieRow>& factoryRookieRows() {
    static const auto rows = readTable("league/rookies.csv", [](const CsvRow& row, int) {
        // After the base, the values are matched by position alone. Three texts and then three
        // real numbers stand side by side, so two swapped lines of the same type would still
        // compile; keep the order of `FactoryRookieRow`.
        return FactoryRookieRow{
            athleteRow(row),
            row.text("OriginTripleCountry"),
            row.text("OriginTripleRegion"),
            row.text("OriginTripleTown"),
            row.number("Salary"),
            row.number("Overall"),
            row.number("AmateurPoints"),
            row.integer("SignDesire"),
        };
    });
    // The order of these rows carries on into the league's draft class, because the conversion to
    // records keeps each row at its index.
    return rows;
}

const std::vector<FactoryCoachRow>& factoryCoachRows() {
    static const auto rows = readTable("league/coaches.csv", [](const CsvRow& row, int) {
        // This struct has no base class, so its fields can be named, and a misplaced one fails to
        // compile. Every field of the row is read, including wages and offers that the conversion
        // to a coach's record does not use.
        return FactoryCoachRow{
            .TeamId = row.integer("TeamId"),
            .FirstName = row.text("FirstName"),
            .LastName = row.text("LastName"),
            .Age = row.integer("Age"),
            .StaffRole = row.text("StaffRole"),
            .Salary = row.number("Salary"),
            .ContractYears = row.integer("ContractYears"),
            .OfferSalary = row.number("OfferSalary"),
            .OfferYears = row.integer("OfferYears"),
            .OfferTeam = row.integer("OfferTeam"),
            .Overall = row.integer("Overall"),
            .Morale = row.integer("Morale"),
            .Prestige = row.integer("Prestige"),
            .Expectation = row.integer("Expectation"),
            .Personality = row.integer("Personality"),
            .ShotSelectionCoaching = row.integer("ShotSelectionCoaching"),
            .BallMovementCoaching = row.integer("BallMovementCoaching"),
            .ReboundingCoaching = row.integer("ReboundingCoaching"),
            .DefenceCoaching = row.integer("DefenceCoaching"),
            .SystemCoaching = row.integer("SystemCoaching"),
            .ShootingDevelopment = row.integer("ShootingDevelopment"),
            .BallHandlingDevelopment = row.integer("BallHandlingDevelopment"),
            .ReboundingDevelopment = row.integer("ReboundingDevelopment"),
            .DefenceDevelopment = row.integer("DefenceDevelopment"),
            .FitnessDevelopment = row.integer("FitnessDevelopment"),
            .TalentFinding = row.integer("TalentFinding"),
            .PotentialFinding = row.integer("PotentialFinding"),
            .Persuasion = row.integer("Persuasion"),
            .Dedication = row.integer("Dedication"),
            .CoachId = row.integer("CoachId"),
            .SignDesire = row.integer("SignDesire"),
            .Potential = row.integer("Potential"),
        };
    });
    return rows;
}

} // namespace zelvor
