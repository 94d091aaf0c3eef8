/*
 * Moves people through the off-season by changing two things: the years left on a contract and the
 * TeamId, whose special values mark free agents, the retired and those gone for good. Ageing has
 * to come first, because options and expiries are judged by the years left after it. An option the
 * player declines sets his years to 0, and RemovePlayersNotOnTeams later treats him like any other
 * expired contract. Retirements are marked by TestRetiredPlayers and read back by retirements().
 */
#include "season/turnover.h"

#include "league/coach_generation.h"
#include "league/moves.h"
#include "league/values.h"
#include "platform/random.h"

#include <algorithm>

namespace zelvor {
namespace {

/// Each year past `lastSafeAge` adds `percentPerYear` to the chance of retiring.
struct RetirementOdds {
    int lastSafeAge;
    double percentPerYear;
};
// A player of 36 has a chance of (36 - 32) * 5 = 20 in 100, and from 52 on he is certain to
// retire. A coach of 65 has (65 - 45) * 0.3 = 6 in 100.
constexpr RetirementOdds playerOdds{32, 5}, coachOdds{45, 0.3};

constexpr int turnsCoachAbove = 84; ///< Of a draw 0..99.
constexpr int minUnemployedCoaches = 30;
constexpr double optsOutBelowMorale = 70;
constexpr int freeAgentPoolCap = 130;
constexpr int unsignedSeasonsToLeave = 4;
constexpr double alwaysWantedAboveOverall = 70;
constexpr int wantedAbove = 30; ///< Of a draw 0..99.

/// Unlike a trade or a release, the end of a contract leaves him his great relationships.
constexpr Trait traitsLostOnExpiry[] = {Trait::TeamUnsettler, Trait::WolfPack,
                                        Trait::NiceGuy,       Trait::HatedByHomeFans,
                                        Trait::HometownHero,  Trait::PassionateForTeam};

// Up to lastSafeAge the product is 0 or negative and can't exceed a draw that starts at 0, so
// nobody retires that young.
bool retires(int age, RetirementOdds odds, Random& random) {
    return (age - odds.lastSafeAge) * odds.percentPerYear > random.below(100);
}

void retirePlayer(League& league, PlayerRecord& player, Random& random) {
    player.Salary = 0;
    player.ContractYears = 0;
    player.RetiredYear = league.vars.SeasonYear;
    // Draws 85 to 99 pass, 15 in 100; a FloorCoach turns coach whatever the draw.
    const bool turnsCoach = random.below(100) > turnsCoachAbove || player.has(Trait::FloorCoach);
    movePlayer(league, player.PlayerId, turnsCoach ? retiredToStaff : justRetired);
    if (turnsCoach)
        GenerateNewCoachFromPlayer(league, player, random);
}

void retireCoach(League& league, CoachRecord& coach) {
    coach.OfferTeam = noTeam;
    coach.ContractYears = 0;
    moveCoach(league, coach.CoachId, justRetired);
}

bool atOption(const PlayerRecord& player) {
    return player.ContractYears == 1 && player.ContractOption != OptionClause::None;
}

// Morale counts only for an option that isn't the team's: at 69 he opts out, at 70 he stays.
OptionStatus optionOutcome(const PlayerRecord& player) {
    if (!atOption(player))
        return OptionStatus::None;
    if (player.ContractOption == OptionClause::TeamOption)
        return OptionStatus::TeamDecides;
    return player.Morale < optsOutBelowMorale ? OptionStatus::OptingOut : OptionStatus::Accepted;
}

/// The longest unsigned come first; the walk stops as soon as the pool is small enough.
void thinFreeAgents(League& league) {
    // Walks a copy because movePlayer changes the pool, while the size below is read from the live
    // list.
    for (PlayerId id : std::vector(league.FreeAgents)) {
        if (std::ssize(league.FreeAgents) <= freeAgentPoolCap)
            return;
        // The count rises just for players the walk reaches, so a pool of 130 or fewer ages
        // nobody. A player leaves when his count reaches 4.
        if (++league.player(id).UnsignedSeasons >= unsignedSeasonsToLeave)
            movePlayer(league, id, outOfLeague);
    }
}

void offerNewContract(PlayerRecord& player, TeamId team, Random& random) {
    player.OfferYears = random.between(1, maxContractYears);
    // A low rating can't push the offer below the minimum wage.
    player.OfferSalary = std::max(CpuOfferWage(player.Overall, random), minimumWage);
    player.OfferTeam = team;
    player.OfferWeeks = 0;
}

void depart(League& league, PlayerRecord& player, Random& random) {
    // Read before the move, which replaces his TeamId; the offer further down needs the club he
    // left.
    const TeamId oldTeam = player.TeamId;
    movePlayer(league, player.PlayerId, noTeam);
    // Clears any earlier offer, so the one that may follow is the only one standing.
    player.OfferTeam = noTeam;
    for (Trait trait : traitsLostOnExpiry)
        player.Traits[trait] = 0;
    player.GamesWithTeam = 0;
    // Draws 31 to 99 pass, 69 in 100, and an overall above 70 is enough on its own.
    const bool wanted =
        random.below(100) > wantedAbove || player.Overall > alwaysWantedAboveOverall;
    // The user's club makes no offer by itself; its former players simply become free agents.
    if (wanted && !league.isUser(oldTeam))
        offerNewContract(player, oldTeam, random);
}

} // namespace

void AgePlayersandContracts(League& league) {
    for (PlayerRecord& player : league.players) {
        ++player.Vitals.Age;
        // Not stopped at 0, so people without a contract go negative; expiry is therefore tested
        // as less than 1.
        --player.ContractYears;
    }
    for (CoachRecord& coach : league.Coaches) {
        ++coach.Age;
        --coach.ContractYears;
    }
}

void TestRetiredPlayers(League& league, const NamePools& names, Random& random) {
    for (PlayerRecord& player : league.players) {
        // Those already below noTeam are sent out of the league without a draw. Earlier retirement
        // marks vanish this way, so retirements() finds just the present off-season's.
        if (player.TeamId < noTeam)
            movePlayer(league, player.PlayerId, outOfLeague);
        else if (retires(player.Vitals.Age, playerOdds, random))
            retirePlayer(league, player, random);
    }
    for (CoachRecord& coach : league.Coaches) {
        if (coach.TeamId < noTeam)
            moveCoach(league, coach.CoachId, outOfLeague);
        else if (retires(coach.Age, coachOdds, random))
            retireCoach(league, coach);
    }
    // Runs after the coaches' retirements, which can shrink the list, and relies on each generated
    // coach joining Unemployed to come to an end.
    while (std::ssize(league.Unemployed) < minUnemployedCoaches)
        GenerateNewCoach(league, names, random);
}

// A player who went into coaching is listed among the players, through retiredToStaff. The result
// holds until the next TestRetiredPlayers overwrites the marks.
Retirements retirements(const League& league) {
    Retirements retired;
    for (const PlayerRecord& player : league.players)
        if (player.TeamId == justRetired || player.TeamId == retiredToStaff)
            retired.players.push_back(player.PlayerId);
    for (const CoachRecord& coach : league.Coaches)
        if (coach.TeamId == justRetired)
            retired.coaches.push_back(coach.CoachId);
    return retired;
}

// Meant for one run after ageing: a player who opted out has 0 years left, so a second run would
// set his status back to None.
void TeamOrPlayerOptions(League& league) {
    for (PlayerId id : league.userRoster()) {
        PlayerRecord& player = league.player(id);
        player.OptionStatus = optionOutcome(player);
        if (player.OptionStatus == OptionStatus::OptingOut) {
            player.ContractYears = 0;
            // The payroll is worked out again because his contract no longer runs.
            CalculateTeamSal(league, league.vars.UserTeamId);
        }
    }
}

std::vector<PlayerId> expiringPlayers(const League& league) {
    std::vector<PlayerId> expiring;
    // An option the player has accepted still lists him, since atOption looks at the contract and
    // not at the status.
    for (PlayerId id : league.userRoster())
        if (league.player(id).ContractYears < 1 || atOption(league.player(id)))
            expiring.push_back(id);
    return expiring;
}

void RemovePlayersNotOnTeams(League& league, Random& random) {
    // Thinned before the new arrivals, so they neither crowd the pool nor are charged an unsigned
    // season at once.
    thinFreeAgents(league);
    for (TeamId team = 0; team < league.teamCount(); ++team)
        for (PlayerId id : std::vector(league.roster(team)))
            if (league.player(id).ContractYears < 1)
                depart(league, league.player(id), random);
}

} // namespace zelvor
