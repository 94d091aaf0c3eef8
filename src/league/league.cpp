/*
 * Answers questions about staff, conferences and money from the league's tables, and appends to
 * its news. `Payroll` is a stored sum that CalculateTeamSal writes and capRoom reads, so it has to
 * be recalculated after a change of roster, wage or contract. A new franchise is not in the fixed
 * conference table and is placed by its division.
 */
#include "league/league.h"

#include "data/numbers.h"

#include <array>
#include <utility>

namespace zelvor {
namespace {

// The order within a row counts, so 2 must stay between 16 and 19. Together the rows hold 0 to 29
// once each.
constexpr EnumArray<Conference, std::array<TeamId, defaultTeamCount / 2>> fixedConferences{{{
    {0, 1, 3, 4, 5, 8, 11, 15, 16, 2, 19, 21, 22, 27, 29},
    {6, 7, 9, 10, 12, 13, 14, 17, 18, 20, 23, 24, 25, 26, 28},
}}};

} // namespace

// The pointer leads into `Coaches` and dangles once that table grows.
CoachRecord* LeagueTables::staff(TeamId id, StaffRole role) {
    const CoachId holder = team(id).post(role);
    return holder == noCoach ? nullptr : &coach(holder);
}

const CoachRecord* LeagueTables::staff(TeamId id, StaffRole role) const {
    const CoachId holder = team(id).post(role);
    return holder == noCoach ? nullptr : &coach(holder);
}

std::vector<TeamId> conferenceTeams(const League& league, Conference conference) {
    const auto& fixedTeams = fixedConferences[conference];
    std::vector<TeamId> teams(fixedTeams.begin(), fixedTeams.end());
    // The count is tested first because team(30) is out of range in a league of 30.
    if (league.teamCount() > newFranchiseId &&
        conferenceOf(league.team(newFranchiseId).Division) == conference)
        teams.push_back(newFranchiseId);
    return teams;
}

void CalculateTeamSal(League& league, TeamId team) {
    // Wages of 12 with two years left and 5 with none, plus 3 of dead money, make 15 for the
    // user's team.
    double payroll = league.isUser(team) ? league.vars.DeadMoney : 0;
    for (PlayerId id : league.roster(team))
        if (const PlayerRecord& player = league.player(id); player.ContractYears > 0)
            payroll += player.Salary;
    league.team(team).Payroll = payroll;
}

void calculateAllPayrolls(League& league) {
    for (TeamId team = 0; team < league.teamCount(); ++team)
        CalculateTeamSal(league, team);
}

double capRoom(const League& league, TeamId team) {
    return league.vars.SalaryCap - league.team(team).Payroll;
}

std::optional<double> averageAttendance(const League& league) {
    const auto average = ratio(league.vars.SeasonHomeAttendance, league.vars.HomeGamesCounted);
    return average ? std::optional(roundHalfUp(*average)) : std::nullopt;
}

void addNews(League& league, std::string headline, std::string detail) {
    league.LeagueNews.push_back({.Headline = std::move(headline), .Detail = std::move(detail)});
}

void addNews(League& league, std::string headline, TeamId actingTeam, TeamId playerTeam) {
    league.LeagueNews.push_back(
        {.Headline = std::move(headline), .ActingTeamId = actingTeam, .PlayerTeamId = playerTeam});
}

} // namespace zelvor
