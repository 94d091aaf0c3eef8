/*
 * Picks the All-Star squads and readies their game. `allStarGameIsDue` tells when,
 * `AllStarSelection` builds the match without touching the league, and `prepareAllStarGame` then
 * changes the league through the lineups of that match.
 */
#include "match/all_star.h"

#include "league/ranking.h"
#include "match/lineup_order.h"

namespace zelvor {
namespace {

Lineup pickSquad(const League& league, Conference conference) {
    std::vector<PlayerId> pool;
    for (TeamId team : conferenceTeams(league, conference))
        pool.insert(pool.end(), league.roster(team).begin(), league.roster(team).end());

    Lineup squad;
    const auto seasonScore = [&](PlayerId id) { return GameScore(league.player(id).Season); };
    // The ranking puts scorers first, so the limit drops from twelve to five once they run out.
    // Three scorers are filled up to five, while eight stay eight.
    for (PlayerId id : rankedIds(pool, seasonScore))
        if (std::ssize(squad) < (seasonScore(id) > 0 ? allStarSquadSize : playersOnCourt))
            squad.push_back(id);
    return squad;
}

/// None of these is capped.
void rewardAllStar(PlayerRecord& player, int year) {
    player.Confidence += 5;
    player.Morale += 5;
    player.LastGameForm += 5;
    player.MinutesMoraleDelta += 5;
    player.Overall += 1;
    player.Flashiness += 5;
    player.AwardYears[Award::AllStar].push_back(year);
}

} // namespace

bool allStarGameIsDue(const League& league) {
    // The test is for equality, so the game is due only until the user's next game counts: at 82
    // games, after exactly 41.
    return league.vars.AllStarPending &&
           league.userTeam().gamesPlayed() == league.vars.GamesPerTeam / 2;
}

Match AllStarSelection(const League& league) {
    const bool east = conferenceOf(league.userTeam().Division) == Conference::East;
    const Side userSide = east ? Side::Home : Side::Away;

    Match match;
    match.AllStarWeekend = true;
    match.userSide = userSide;
    match.todaysGames[userSide] = league.vars.UserTeamId;
    // The other side needs some team that is not the user's: 1, or 0 if the user has 1.
    match.todaysGames[opposite(userSide)] = league.isUser(1) ? 0 : 1;
    match.Home = pickSquad(league, Conference::East);
    match.Away = pickSquad(league, Conference::West);
    return match;
}

void prepareAllStarGame(League& league, Match& match) {
    // Without this the game would still be due and the rewards could be given again.
    league.vars.AllStarPending = false;
    for (Side side : bothSides) {
        AutoOrderRostersViaMins(league, match.lineup(side));
        for (PlayerId id : match.lineup(side))
            rewardAllStar(league.player(id), league.vars.SeasonYear);
    }
}

} // namespace zelvor
