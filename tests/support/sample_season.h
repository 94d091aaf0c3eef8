// Brings a league to a point of its season without playing games.
#pragma once

#include "season/playoffs.h"
#include "support/sample_league.h"

namespace zelvor {

/// A finished regular season in which a lower id has the better record.
inline void finishRegularSeason(League& league) {
    for (TeamRecord& team : league.TeamInfo) {
        team.Wins = league.vars.GamesPerTeam - team.TeamId;
        team.Losses = team.TeamId;
    }
}

/// Books the next playoff game for its home or its away team. True if a round began.
inline bool bookPlayoffGame(League& league, bool homeWins) {
    ScheduleEntry& game = league.Schedule.at(league.vars.NextGameIndex++);
    game.HomeScore = 100;
    game.AwayScore = homeWins ? 90 : 110;
    const PlayoffStage round = league.playoffsStarted;
    ++league.team(homeWins ? game.HomeTeamId : game.AwayTeamId).series(round).Wins;
    ++league.team(homeWins ? game.AwayTeamId : game.HomeTeamId).series(round).Losses;
    return CheckPlayoffAdvance(league);
}

/// Plays on until `stage`; the lower id wins every game.
inline void sweepUntil(League& league, PlayoffStage stage) {
    if (!league.inPlayoffs()) {
        finishRegularSeason(league);
        FncPlayoffScheduleBuilder(league);
    }
    while (league.playoffsStarted != stage) {
        const ScheduleEntry& game = league.Schedule.at(league.vars.NextGameIndex);
        bookPlayoffGame(league, game.HomeTeamId < game.AwayTeamId);
    }
}

} // namespace zelvor
