/*
 * Rebuilds rows by copying their given fields into a new record, so a field that is not copied
 * falls back to its default, then draws or computes the rest. Players are re-added through
 * addPlayer and coaches placed through moveCoach, so that rosters, free agents, posts and
 * unemployed follow from the team ids. Teams must be filled first: the other two look ids up in
 * `TeamInfo`, and a later refresh would wipe the posts and `UserRelationship` they set there.
 */
#include "league/initialisation.h"

#include "data/numbers.h"
#include "league/coach_generation.h"
#include "league/moves.h"
#include "league/roster_order.h"
#include "league/values.h"
#include "platform/random.h"

#include <algorithm>
#include <utility>

namespace zelvor {
namespace {

constexpr int generatedCoachCount = 20;

// Negative codes count as unknown too: in a league of 30 teams, 30 and `outOfLeague` (-3) both
// become `noTeam`, so that such a row still lands in a list.
TeamId knownTeam(const LeagueTables& league, TeamId team) {
    return league.hasTeam(team) ? team : noTeam;
}

int drawContractYears(TeamId team, Random& random) {
    return team == noTeam ? 0 : random.between(1, maxContractYears);
}

double drawExpectation(double around, Random& random) {
    return around + random.between(-5, 6);
}

/// A player with the identity and game of `given`, no past, and moods newly drawn.
PlayerRecord freshPlayer(const PlayerRecord& given, Random& random) {
    PlayerRecord player{.PlayerId = given.PlayerId,
                        .TeamId = given.TeamId,
                        .FirstName = given.FirstName,
                        .LastName = given.LastName,
                        .ImportTag = given.ImportTag,
                        .OriginTriple = given.OriginTriple,
                        .Position = given.Position,
                        .Vitals = given.Vitals,
                        .Statline = given.Statline,
                        .Defence = given.Defence,
                        .Flashiness = given.Flashiness,
                        .FastBreak = given.FastBreak,
                        .Personality = given.Personality,
                        .Potential = given.Potential,
                        .Stamina = given.Stamina};
    constexpr int never = -1;
    std::ranges::fill(player.PerkGamesLeft, never);
    std::ranges::fill(player.Traits, never);
    player.ActiveTraitCount = player.NewTraitCount = never;

    player.Confidence = random.between(31, 100);
    player.Morale = random.between(61, 100);
    player.Energy = random.between(91, 100);
    player.SecondEnergy = random.between(91, 100);
    return player;
}

void applyImportTag(PlayerRecord& player) {
    if (const auto trait = enumFrom<Trait>(player.ImportTag); trait >= Trait::DaddysBoy)
        player.Traits[*trait] = 1;
    // An empty optional compares below any value, so a tag that is no number fails `year > 2000`
    // and is not dereferenced; `year <= 9999` alone would let it through. A tag of 2003 sets
    // `DraftYear`, one of 2000 does not.
    if (const auto year = parseNumber(player.ImportTag); year > 2000 && year <= 9999)
        player.DraftYear = static_cast<int>(*year);
}

PlayerRecord completedPlayer(const PlayerRecord& given, ValueForm form, Random& random) {
    PlayerRecord player = freshPlayer(given, random);
    player.ContractYears = drawContractYears(player.TeamId, random);
    player.SignDesire = random.between(1, 100);
    player.Overall = PlayerValue(player, form);
    if (form == ValueForm::Live)
        calcPlayerValue(player);
    else
        player.Salary = PlayerAskingWage(player.Overall);
    player.Expectation = drawExpectation(player.Overall, random);
    // Applied last, so the valuation above sees a player whose traits are all -1 and whose
    // `DraftYear` is still the default.
    applyImportTag(player);
    return player;
}

PlayerRecord completedRookie(const PlayerRecord& given, Random& random) {
    PlayerRecord rookie = freshPlayer(given, random);
    rookie.Salary = given.Salary;
    rookie.Overall = given.Overall;
    rookie.AmateurPoints = given.AmateurPoints;
    rookie.SignDesire = given.SignDesire;
    rookie.DraftYear = firstSeasonYear;
    rookie.Origin = given.OriginTriple.value_or(Hometown{});
    // Squaring marks down weak rookies: an `Overall` of 60 gives 3600 / 90 = 40, while 90 stays
    // 90. The clamp matters at the top as well: 100 gives about 111, which is cut to 100 even
    // after an offset of -5.
    rookie.Expectation =
        std::clamp(drawExpectation(given.Overall * given.Overall / 90, random), 1.0, 100.0);
    return rookie;
}

/// A coach with the identity and skills of `given`, no past and no post.
CoachRecord completedCoach(const CoachRecord& given, Random& random, int lowestMorale) {
    // `CoachId`, `TeamId` and `ContractYears` stay at their defaults until completeCoaches sets
    // them. The given `Overall` is ignored: the skills decide it, and it decides the wage.
    CoachRecord coach{.FirstName = given.FirstName,
                      .LastName = given.LastName,
                      .Age = given.Age,
                      .StaffRole = given.StaffRole,
                      .Overall = CoachOverall(given.Skills),
                      .Prestige = given.Prestige,
                      .Personality = given.Personality,
                      .Potential = given.Potential,
                      .Skills = given.Skills};
    coach.Salary = CoachSalary(coach.Overall);
    coach.Morale = random.between(lowestMorale, 99);
    coach.SignDesire = random.between(1, 100);
    coach.Expectation = drawCoachExpectation(coach.Overall, random);
    return coach;
}

} // namespace

TeamRecord freshTeam(const TeamRecord& given) {
    TeamRecord team{.TeamId = given.TeamId,
                    .ClubName = given.ClubName,
                    .CityName = given.CityName,
                    .Country = given.Country,
                    .LocationText = given.LocationText,
                    .ArenaName = given.ArenaName,
                    .ArenaCapacity = given.ArenaCapacity,
                    .CityPopulation = given.CityPopulation,
                    .LogoUrl = given.LogoUrl,
                    .Division = given.Division,
                    .LogoImage = given.LogoImage};
    for (std::vector<TeamId>& picks : team.Picks)
        picks = {team.TeamId};
    return team;
}

void FillTeamStatsIn(LeagueTables& league) {
    for (TeamRecord& team : league.TeamInfo)
        team = freshTeam(team);
}

void FillPlayersStatsIn(LeagueTables& league, Random& random, ValueForm form) {
    league.Roster.assign(league.TeamInfo.size(), {});
    league.FreeAgents.clear();
    // Emptying the table makes addPlayer number from 0 again, so ids equal row positions whatever
    // `PlayerId` the rows held.
    std::vector<PlayerRecord> rows = std::exchange(league.players, {});
    league.players.reserve(rows.size());
    for (PlayerRecord& given : rows) {
        // Must precede completedPlayer, which draws contract years by team id, and addPlayer,
        // which lists the player by it.
        given.TeamId = knownTeam(league, given.TeamId);
        addPlayer(league, completedPlayer(given, form, random));
    }
    for (TeamId team = 0; team < league.teamCount(); ++team) {
        AutoReorderRostersPlaya(league, team);
        league.team(team).UserRelationship = random.between(10, 99);
    }
}

void FillRookiesStatsIn(LeagueTables& league, Random& random) {
    for (PlayerRecord& rookie : league.Rookies)
        rookie = completedRookie(rookie, random);
}

void FillCoachStatsIn(LeagueTables& league, const NamePools& names, Random& random) {
    for (int count = 0; count < generatedCoachCount; ++count)
        GenerateNewCoach(league, names, random);
    completeCoaches(league, random, 20);
}

void completeCoaches(LeagueTables& league, Random& random, int lowestMorale) {
    league.Unemployed.clear();
    for (TeamRecord& team : league.TeamInfo)
        for (StaffRole role : staffPosts)
            team.post(role) = noCoach;

    for (CoachId id = 0; id < std::ssize(league.Coaches); ++id) {
        CoachRecord& coach = league.coach(id);
        // Read before completedCoach replaces the row, because the new record does not carry the
        // team id over.
        const TeamId team =
            coach.StaffRole == StaffRole::None ? noTeam : knownTeam(league, coach.TeamId);
        coach = completedCoach(coach, random, lowestMorale);
        // Needed before any later coach is moved: moveCoach identifies the holder it displaces by
        // his `CoachId`.
        coach.CoachId = id;
        moveCoach(league, id, team, coach.StaffRole);
    }
    // Displaced coaches are appended late: if coach 4 has no team and coach 7 takes the post of
    // coach 3, the list reads 4, 3 until it is sorted.
    std::ranges::sort(league.Unemployed);
    // Drawn after all the moves, so that a coach who lost his post to a later one gets 0 years
    // instead of a contract with the team he left.
    for (CoachRecord& coach : league.Coaches)
        coach.ContractYears = drawContractYears(coach.TeamId, random);
}

} // namespace zelvor
