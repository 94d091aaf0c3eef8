// The factory league as it stands in assets/league: one plain struct for each kind of line.
#pragma once

#include <string>
#include <vector>

namespace zelvor {

struct FactoryTeamRow {
    std::string ClubName;
    std::string CityName;
    std::string Country;
    std::string LocationText;
    std::string ArenaName;
    int ArenaCapacity = 0;
    int CityPopulation = 0;
    int TeamId = 0;
    std::string Division;
    int MapX = 0;
    int MapY = 0;
};

/// What a player of the league and one of the draft class have in common.
struct FactoryAthleteRow {
    std::string FirstName;
    std::string LastName;
    std::string Position; ///< "PG", "SG", "SF", "PF" or "C"
    int Age = 0;
    double HeightCm = 0;
    int WeightLb = 0;
    std::string HeightText;
    int StatlineGames = 0;
    int StatlineMinutes = 0;
    int TeamId = 0;
    double Defence = 0;
    double StatlineTurnovers = 0;
    double StatlineFreeThrowAttempts = 0;
    double StatlineFreeThrowPct = 0;
    double StatlineTwoPointAttempts = 0;
    double StatlineTwoPointPct = 0;
    double StatlineThreePointAttempts = 0;
    double StatlineThreePointPct = 0;
    double StatlineOffensiveRebounds = 0;
    double Flashiness = 0;
    double StatlineDefensiveRebounds = 0;
    double FastBreak = 0;
    double StatlineAssists = 0;
    double Personality = 0;
    double Potential = 0;
    double StatlineSteals = 0;
    double StatlineBlocks = 0;
    double Stamina = 0;
    int PlayerId = 0;
};

struct FactoryPlayerRow : FactoryAthleteRow {
    std::string ImportTag; ///< empty, a draft year such as "2015", or a two-letter trait code
};

struct FactoryRookieRow : FactoryAthleteRow {
    std::string OriginTripleCountry;
    std::string OriginTripleRegion;
    std::string OriginTripleTown; ///< the college of an American
    double Salary = 0;            ///< millions a year
    double Overall = 0;
    double AmateurPoints = 0; ///< points a game before the league
    int SignDesire = 0;
};

struct FactoryCoachRow {
    int TeamId = 0;
    std::string FirstName;
    std::string LastName;
    int Age = 0;
    std::string StaffRole; ///< "HC", "AC" or "NA"
    double Salary = 0;     ///< millions a year
    int ContractYears = 0;
    double OfferSalary = 0;
    int OfferYears = 0;
    int OfferTeam = 0;
    int Overall = 0;
    int Morale = 0;
    int Prestige = 0;
    int Expectation = 0;
    int Personality = 0;
    int ShotSelectionCoaching = 0;
    int BallMovementCoaching = 0;
    int ReboundingCoaching = 0;
    int DefenceCoaching = 0;
    int SystemCoaching = 0;
    int ShootingDevelopment = 0;
    int BallHandlingDevelopment = 0;
    int ReboundingDevelopment = 0;
    int DefenceDevelopment = 0;
    int FitnessDevelopment = 0;
    int TalentFinding = 0;
    int PotentialFinding = 0;
    int Persuasion = 0;
    int Dedication = 0;
    int CoachId = 0;
    int SignDesire = 0;
    int Potential = 0;
};

/// The 30 teams. Here and below, a row's id is its index, and the rows are read from their table
/// once in a run, at the first call.
const std::vector<FactoryTeamRow>& factoryTeamRows();

/// 454 players: team by team, then the 63 free agents.
const std::vector<FactoryPlayerRow>& factoryPlayerRows();

/// The first draft class, 73 players in the order of the rookie wage scale.
const std::vector<FactoryRookieRow>& factoryRookieRows();

/// 113 coaches: the 30 head coaches, the 30 assistants, then those without a team.
const std::vector<FactoryCoachRow>& factoryCoachRows();

} // namespace zelvor
