/*
 * Draws a season by random pairing under a cap on games that rises one step at a time.
 * `ScheduleCreate` keeps the running count in each team's `GamesScheduled`, which `drawGame` reads
 * to turn down teams at the cap.
 */
#include "league/schedule.h"

#include "platform/random.h"

#include <algorithm>

namespace zelvor {
namespace {

/// Any two teams that are both below `cap` games; there must be two.
ScheduleEntry drawGame(const League& league, int cap, Random& random) {
    const auto eligible = [&](TeamId team) { return league.team(team).GamesScheduled < cap; };
    // A bad draw is simply drawn again, so with fewer than two teams below the cap this would
    // never end.
    while (true) {
        const TeamId home = random.below(league.teamCount());
        const TeamId away = random.below(league.teamCount());
        if (home != away && eligible(home) && eligible(away))
            return {home, away};
    }
}

} // namespace

int regularSeasonLength(const League& league) {
    // An odd product loses its half: 31 teams at 81 games make 2511 / 2 = 1255 rows.
    return league.vars.GamesPerTeam * league.teamCount() / 2;
}

void ScheduleCreate(League& league, Random& random) {
    league.Schedule.clear();
    for (TeamRecord& team : league.TeamInfo)
        team.GamesScheduled = 0;

    // The cap rises only when no pair is left below it, so all teams advance together.
    int cap = 1;
    const auto belowCap = [&cap](const TeamRecord& team) { return team.GamesScheduled < cap; };
    while (std::ssize(league.Schedule) < regularSeasonLength(league)) {
        // One team left over cannot play itself. No team is past the old cap, so a single step
        // puts all of them below the new one.
        if (std::ranges::count_if(league.TeamInfo, belowCap) < 2)
            ++cap;
        const ScheduleEntry& game = league.Schedule.emplace_back(drawGame(league, cap, random));
        ++league.team(game.HomeTeamId).GamesScheduled;
        ++league.team(game.AwayTeamId).GamesScheduled;
    }
    league.vars.UserHomeGames = static_cast<int>(
        std::ranges::count(league.Schedule, league.vars.UserTeamId, &ScheduleEntry::HomeTeamId));
}

std::vector<int> userScheduleRows(const League& league) {
    std::vector<int> rows;
    for (int row = 0; row < std::ssize(league.Schedule); ++row)
        if (league.Schedule[row].involves(league.vars.UserTeamId))
            rows.push_back(row);
    return rows;
}

} // namespace zelvor
