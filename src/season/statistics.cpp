/*
 * Derives averages, leader lists, ranks and standings from stored totals on request, keeping
 * nothing between calls. A missing average travels as an empty optional from the division up to
 * the callers, so nobody without games is taken for someone averaging 0. Leaders build on perGame
 * and ranks on teamAverage, and both pick regular or playoff totals through the same SeasonPart.
 */
#include "season/statistics.h"

#include "data/numbers.h"
#include "league/ranking.h"
#include "season/playoffs.h"

#include <algorithm>

namespace zelvor {

// Minutes are kept in seconds, hence the 60: 72000 seconds over 40 games is 72000 / 2400 = 30
// minutes.
std::optional<double> perGame(const BoxScore& totals, PlayerAverage average) {
    if (average == PlayerAverage::Minutes)
        return ratio(totals.Seconds, 60 * totals.Games);
    // Listed in the order of the PlayerAverage enumerators; a change to one needs the same change
    // in the other.
    const EnumArray<PlayerAverage, int> counts{{totals.Points, totals.rebounds(), totals.Assists,
                                                totals.Steals, totals.Blocks, totals.Turnovers}};
    return ratio(counts[average], totals.Games);
}

std::vector<PlayerId> leagueLeaders(const League& league, PlayerAverage average, SeasonPart part,
                                    bool rookiesOnly) {
    const auto averageOf = [&](PlayerId id) {
        return perGame(totalsOf(league.player(id), part), average);
    };
    std::vector<PlayerId> candidates = idsOf(league.players);
    // An empty optional compares as less than any number, so this also drops players without
    // games.
    std::erase_if(candidates, [&](PlayerId id) {
        return averageOf(id) <= 0 || (rookiesOnly && !league.isRookie(league.player(id)));
    });
    std::vector<PlayerId> leaders = rankedIds(candidates, averageOf);
    // The minimum keeps resize from padding a short list with made-up ids.
    leaders.resize(std::min<std::size_t>(leaders.size(), listedLeaders));
    return leaders;
}

int teamGames(const TeamRecord& team, SeasonPart part) {
    if (part == SeasonPart::Regular)
        return team.gamesPlayed();
    // Playoff games are added up from the series: 4-2 and then 1-4 makes 11.
    int games = 0;
    for (PlayoffStage round : playoffRounds)
        games += team.series(round).Wins + team.series(round).Losses;
    return games;
}

std::optional<double> teamAverage(const TeamRecord& team, TeamFigure figure, SeasonPart part) {
    const int games = teamGames(team, part);
    if (games == 0)
        return std::nullopt;
    const BoxScore& totals = totalsOf(team, part);
    // With attempts set, games no longer matter to the result: 450 made of 1000 tried gives 0.45.
    return ratio(totals.*figure.count, figure.attempts ? totals.*figure.attempts : games);
}

std::optional<int> FindTeamRankings(const League& league, TeamId team, TeamFigure figure,
                                    SeasonPart part) {
    const std::optional<double> own = teamAverage(league.team(team), figure, part);
    if (!own)
        return std::nullopt;
    // Counts the teams that are strictly better, so a team never counts itself. Averages of 110,
    // 110 and 105 rank 1, 1 and 3. Rivals without the figure are passed over.
    return 1 + std::ranges::count_if(league.TeamInfo, [&](const TeamRecord& rival) {
               const std::optional<double> theirs = teamAverage(rival, figure, part);
               return theirs && (figure.fewerIsBetter ? theirs < own : theirs > own);
           });
}

std::vector<TeamId> standings(const League& league, Conference conference) {
    std::vector<TeamId> teams = PlayoffStandings(league, conference);
    // Erasing keeps the seeding order of those left; before the first game the list is empty.
    std::erase_if(teams, [&](TeamId id) { return league.team(id).gamesPlayed() == 0; });
    return teams;
}

} // namespace zelvor
