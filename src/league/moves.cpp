/*
 * Changes a record's team id together with the list or post that mirrors it, so that the two agree
 * afterwards.
 */
#include "league/moves.h"

#include <utility>

namespace zelvor {
namespace {

/// Null for players who are not in the league.
std::vector<PlayerId>* listOf(LeagueTables& league, TeamId team) {
    if (team >= 0)
        return &league.roster(team);
    return team == noTeam ? &league.FreeAgents : nullptr;
}

} // namespace

void movePlayer(LeagueTables& league, PlayerId id, TeamId to) {
    const TeamId from = std::exchange(league.player(id).TeamId, to);
    if (from == to)
        return;
    if (auto* list = listOf(league, from))
        std::erase(*list, id);
    if (auto* list = listOf(league, to))
        list->push_back(id);
}

PlayerId addPlayer(LeagueTables& league, PlayerRecord player) {
    const auto id = static_cast<PlayerId>(league.players.size());
    // The record goes in as `outOfLeague`, which is on no list, so that movePlayer sees a change
    // of team and lists him. With his real team already set it would return early and he would be
    // on no roster.
    const TeamId team = std::exchange(player.TeamId, outOfLeague);
    player.PlayerId = id;
    league.players.push_back(std::move(player));
    movePlayer(league, id, team);
    return id;
}

void vacatePost(LeagueTables& league, CoachId id) {
    for (TeamRecord& team : league.TeamInfo)
        for (StaffRole role : staffPosts)
            if (team.post(role) == id)
                team.post(role) = noCoach;
}

void moveCoach(LeagueTables& league, CoachId id, TeamId to, StaffRole post) {
    vacatePost(league, id);
    std::erase(league.Unemployed, id);
    league.coach(id).TeamId = to;
    if (to == noTeam)
        league.Unemployed.push_back(id);
    if (to < 0)
        return;

    // A holder whose team id differs is already unemployed and just loses the post below; moving
    // him again would send him to the end of the list. The nested call stops at `noTeam`, so it
    // goes one level deep.
    if (const CoachRecord* holder = league.staff(to, post); holder && holder->TeamId == to)
        moveCoach(league, holder->CoachId, noTeam);
    league.team(to).post(post) = id;
    league.coach(id).StaffRole = post;
}

} // namespace zelvor
