/*
 * Builds the next game apart from the current one, replaces the current one once both sides have
 * enough players, and then readies the league's records for it. An ordinary game and the All-Star
 * game share the clearing of lines and double teams, and part ways only in the last step.
 */
#include "match/setup.h"

#include "match/all_star.h"
#include "match/attendance.h"
#include "match/engine/rotation.h"
#include "match/orders.h"

namespace zelvor {
namespace {

/// Only a long streak is carried into the next game.
int carriedStreak(int streak, int hotFrom) {
    // Cold streaks are negative and share one limit, while the hot limit is passed in. For
    // two-pointers, with 4, a streak of 4 or -4 is kept, and 3 or -3 becomes 0.
    constexpr int coldFrom = -4;
    return streak >= hotFrom || streak <= coldFrom ? streak : 0;
}

void ClearStatsBeforeGame(League& league, const Match& match) {
    for (Side side : bothSides) {
        for (PlayerId id : match.lineup(side)) {
            PlayerRecord& player = league.player(id);
            player.Game = {};
            player.GameFouls = 0;
            player.TwoPointStreak = carriedStreak(player.TwoPointStreak, 4);
            player.ThreePointStreak = carriedStreak(player.ThreePointStreak, 3);
        }
        TeamRecord& team = league.team(match.todaysGames[side]);
        team.TimeoutsLeft = timeoutLimit(match.clock);
        team.PeriodFouls = 0;
    }
}

/// Only the rosters are gone through: the table of all players grows with every season.
void liftDoubleTeams(League& league) {
    for (const auto& roster : league.Roster)
        for (PlayerId id : roster)
            league.player(id).DoubleTeamed = false;
}

Match scheduledGame(const League& league) {
    const ScheduleEntry& row = league.Schedule[league.vars.NextGameIndex];
    Match match;
    match.todaysGames = {{row.HomeTeamId, row.AwayTeamId}};
    for (Side side : bothSides) {
        match.lineup(side) = league.roster(match.todaysGames[side]);
        // `userSide` stays empty when neither team is the user's, and later steps use that to skip
        // his part.
        if (league.isUser(match.todaysGames[side]))
            match.userSide = side;
    }
    return match;
}

void prepareScheduledGame(League& league, Random& random, Match& match) {
    if (match.userSide) {
        const CoachRecord* headCoach = league.userStaff(StaffRole::HeadCoach);
        // Set anew for each scheduled game of the user, so unspent points are not carried over;
        // without a head coach he gets none.
        league.vars.ActionPoints = headCoach ? headCoach->Prestige : 0;
        ProvideAttendance(league, random, match);
    }
    engine::Court court(league, random, match);
    engine::benchStarters(court, [](const PlayerRecord& player) { return player.InjuryGames > 0; });
}

} // namespace

SetUpResult setUpGame(League& league, Random& random, Match& match) {
    // This must come first, because `scheduledGame` indexes the schedule with `NextGameIndex`.
    if (league.playoffsStarted == PlayoffStage::EndOfYear ||
        league.vars.NextGameIndex >= std::ssize(league.Schedule))
        return SetUpResult::NoGameLeft;

    Match next = allStarGameIsDue(league) ? AllStarSelection(league) : scheduledGame(league);
    if (std::ssize(next.Home) < playersOnCourt || std::ssize(next.Away) < playersOnCourt)
        return SetUpResult::TooFewPlayers;

    next.stage = MatchStage::BeforeTipOff;
    // Both choices must be copied before the move below overwrites the old match.
    next.PlayerPlayByPlay.SetPlayType = match.PlayerPlayByPlay.SetPlayType;
    next.PlayerPlayByPlay.SelectedSlot = match.PlayerPlayByPlay.SelectedSlot;
    match = std::move(next);

    // Needs the new match in place, as it finds the players and teams to clear through its lineups
    // and `todaysGames`.
    ClearStatsBeforeGame(league, match);
    liftDoubleTeams(league);
    if (match.AllStarWeekend)
        prepareAllStarGame(league, match);
    else
        prepareScheduledGame(league, random, match);
    return SetUpResult::Ready;
}

} // namespace zelvor
