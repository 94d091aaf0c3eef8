/*
 * Enters a finished game into the league once. A counted game fills its schedule row and updates
 * teams and players, while an All-Star game only has its players' game modifiers undone.
 */
#include "match/booking.h"

#include "development/game_modifiers.h"
#include "match/player_booking.h"
#include "match/team_booking.h"

namespace zelvor {
namespace {

void bookCountedGame(League& league, Random& random, const Match& match) {
    // `NextGameIndex` must point at the row of this very game; it moves on only when everything is
    // booked.
    ScheduleEntry& row = league.Schedule[league.vars.NextGameIndex];
    row.HomeScore = match.HomeScoreVar;
    row.AwayScore = match.AwayScoreVar;
    row.AttendanceText = AttendanceText(match);

    UpdateAllTeamStatsFromPlayers(league, match);
    UpdatePlayerStats(league, random, match);
    UpdateWinner(league, match);
    ++league.vars.NextGameIndex;
}

void closeAllStarGame(League& league, const Match& match) {
    for (Side side : bothSides)
        for (PlayerId id : match.lineup(side))
            undoGameModifiers(league.player(id));
}

} // namespace

void bookGame(League& league, Random& random, Match& match) {
    // Booking moves the stage on, so a second call does nothing.
    if (match.stage != MatchStage::FinalBuzzer)
        return;
    if (match.AllStarWeekend)
        closeAllStarGame(league, match);
    else
        bookCountedGame(league, random, match);
    // Cleared only after booking, because the season's foul totals sum each game's last
    // `PeriodFouls`.
    for (TeamId team : match.todaysGames)
        league.team(team).PeriodFouls = 0;
    match.stage = MatchStage::Booked;
}

} // namespace zelvor
