/*
 * Books a finished game into the records of its two teams and their staff.
 * `UpdateAllTeamStatsFromPlayers` has to run first, since `UpdateWinner` adds the team totals it
 * stores to the season or playoff sums. `UpdateWinner` adds to running counts, so it must be
 * called once for each game.
 */
#include "match/team_booking.h"

#include "development/coach_morale.h"

#include <algorithm>

namespace zelvor {
namespace {

/// A game as one of its teams saw it.
struct Result {
    PlayoffStage stage;
    bool won;
    bool endedSeries;

    bool inPlayoffs() const { return stage != PlayoffStage::Nope; }
};

void bookTeam(TeamRecord& team, PlayoffStage stage, bool won) {
    if (stage == PlayoffStage::Nope) {
        team.Season.addCounts(team.Game);
        team.SeasonFouls += team.PeriodFouls;
        ++(won ? team.Wins : team.Losses);
    } else {
        team.Playoff.addCounts(team.Game);
        team.PlayoffFouls += team.PeriodFouls;
        ++(won ? team.series(stage).Wins : team.series(stage).Losses);
    }
}

void bookCareer(CoachCareer& career, const Result& result) {
    // The streak runs on from the regular season into the playoffs. With a streak and a best of 6,
    // a win makes both 7; a loss then sets the streak to 0 and leaves the best at 7.
    career.WinStreak = result.won ? career.WinStreak + 1 : 0;
    career.BestWinStreak = std::max(career.BestWinStreak, career.WinStreak);
    if (result.inPlayoffs())
        ++(result.won ? career.PlayoffWins : career.PlayoffLosses);
    else
        ++(result.won ? career.Wins : career.Losses);

    // Losing a conference final adds nothing here, whereas the finals below count for both sides.
    if (result.endedSeries && result.stage == PlayoffStage::ConfFinals && result.won)
        ++career.ConferenceTitles;
    if (result.endedSeries && result.stage == PlayoffStage::NBAFinals)
        ++(result.won ? career.Championships : career.FinalsLost);
}

void bookStaff(League& league, TeamId team, const Result& result) {
    for (StaffRole role : staffPosts) {
        CoachRecord* coach = league.staff(team, role);
        if (!coach)
            continue;
        // Scouts have only their games counted, without the result, but their morale still follows
        // it below.
        if (role == StaffRole::Scout)
            ++(result.inPlayoffs() ? coach->ScoutPlayoffGames : coach->ScoutGames);
        else
            bookCareer(role == StaffRole::HeadCoach ? coach->HeadCoach : coach->Assistant, result);
        ProgressCoachMorale(league, coach->CoachId, result.won);
    }
}

} // namespace

void UpdateAllTeamStatsFromPlayers(League& league, const Match& match) {
    for (Side side : bothSides)
        league.team(match.todaysGames[side]).Game = teamTotals(league, match.lineup(side));
}

void UpdateWinner(League& league, const Match& match) {
    const PlayoffStage stage = league.playoffsStarted;
    // A lead of 0 would count as an away win, so the game must have been decided before this is
    // called.
    const TeamId winner = match.todaysGames[match.lead(Side::Home) > 0 ? Side::Home : Side::Away];
    for (TeamId team : match.todaysGames)
        bookTeam(league.team(team), stage, team == winner);

    // Read after `bookTeam`, so that the win just booked counts towards the series. Testing for
    // the playoffs first keeps `series` from being asked about the regular season.
    const bool endedSeries =
        league.inPlayoffs() && league.team(winner).series(stage).Wins >= winsToTakeSeries;
    for (TeamId team : match.todaysGames)
        bookStaff(league, team, {stage, team == winner, endedSeries});
}

} // namespace zelvor
