/*
 * Turns a finished season into lasting records and clears the league for the next one. closeSeason
 * drives everything: it credits the title, writes the user's history line, settles the funds and
 * grants the awards while the season's totals still exist. Only then does it walk the players,
 * copying each one's totals into his career before wiping them. The schedule and the coaches come
 * last, followed by the marker that turns a repeated call away.
 */
#include "season/season_end.h"

#include "league/schedule.h"
#include "league/values.h"
#include "season/finances.h"
#include "season/progression.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

struct PlayoffExit {
    PlayoffStage round;
    const char* text;
};
/// The latest round first.
constexpr PlayoffExit playoffExits[] = {
    {PlayoffStage::NBAFinals, "输掉总决赛"},
    {PlayoffStage::ConfFinals, "输掉决赛"},
    {PlayoffStage::SecondRound, "输掉了半决赛 "},
    {PlayoffStage::FirstRound, "首轮出局 "},
};

// A round counts as played once its series has a win or a loss, so the first hit is the furthest
// the team got. A team that lost its first round 1-4 and played nothing later gets "首轮出局 1-4". A
// title changes only the words; the score still comes from the series found.
std::string resultText(const TeamRecord& team) {
    const bool champion = team.Finals.Wins == winsToTakeSeries;
    for (const auto& [round, text] : playoffExits)
        if (const auto [wins, losses] = team.series(round); wins + losses > 0)
            return fmt::format("{}{}-{}", champion ? "夺得冠军 " : text, wins, losses);
    return "没有进入季后赛";
}

void writeHistory(League& league) {
    TeamRecord& team = league.userTeam();
    // The cast drops the fraction of the average attendance, and a missing average is stored as 0.
    team.SeasonHistory.push_back({league.vars.SeasonYear, resultText(team), team.Wins, team.Losses,
                                  static_cast<int>(averageAttendance(league).value_or(0))});
}

CareerSeason careerLine(const BoxScore& totals, TeamId team, int year) {
    return {.Seconds = totals.Seconds,
            .Points = totals.Points,
            .Rebounds = totals.rebounds(),
            .Assists = totals.Assists,
            .Steals = totals.Steals,
            .Blocks = totals.Blocks,
            .Turnovers = totals.Turnovers,
            .FieldGoalsMade = totals.FieldGoalsMade,
            .FieldGoalAttempts = totals.FieldGoalAttempts,
            .ThreePointersMade = totals.ThreePointersMade,
            .ThreePointAttempts = totals.ThreePointAttempts,
            .FreeThrowsMade = totals.FreeThrowsMade,
            .FreeThrowAttempts = totals.FreeThrowAttempts,
            .Games = totals.Games,
            .TeamId = team,
            .Year = year};
}

void PushStatsToCareer(PlayerRecord& player, int year) {
    // The line carries the team he belongs to at this moment, so it has to be written before
    // anything moves him.
    player.Career.push_back(careerLine(player.Season, player.TeamId, year));
    if (player.Playoff.Games > 0)
        player.PlayoffCareer.push_back(careerLine(player.Playoff, player.TeamId, year));
}

/// The rating histories stay, for the progression report.
void restPlayer(PlayerRecord& player) {
    player.Energy = player.SecondEnergy = 100;
    // Nothing can be archived after this, which is why PushStatsToCareer runs first.
    player.Season = player.Playoff = {};
    player.PlannedMinutes = player.DefensiveIntensity = player.OffensiveIntensity = 0;
    player.TwoPointStreak = player.ThreePointStreak = 0;
    player.TwoPointHotCold = player.ThreePointHotCold = 0;
    player.InjuryGames = 0;
    if (!player.History[Rating::InsideAttempts].empty())
        calcPlayerStock(player);
}

} // namespace

std::optional<SeasonOutcome> closeSeason(League& league, Random& random) {
    GameVariables& vars = league.vars;
    league.TradesPossible = false;
    // Trades are already ruled out above, so that takes effect on a repeated call too.
    if (vars.SeasonEndMarker == SeasonEndMarker::Saved)
        return std::nullopt;

    // The champion has to be decided by now, because the value is taken without a check.
    const TeamId champion = league.NBAChampions.value();
    vars.TitlesWon += league.isUser(champion);
    writeHistory(league);
    // Kept so the outcome can report the difference: 50 before and 62.5 after gives 12.5.
    const double fundsBefore = vars.TeamFunds;
    UpdateAllFunds(league);
    const Honour finalsMvp = grantTitleAwards(league, champion);

    vars.SeasonHomeAttendance = vars.RunTargetIndex = vars.NextGameIndex = 0;
    vars.ShowPlayoffStats = false;
    for (PlayerRecord& player : league.players) {
        // Someone who sat out the whole regular season gets no career line for the year, but he is
        // still reset.
        if (player.Season.Games > 0)
            PushStatsToCareer(player, vars.SeasonYear);
        restPlayer(player);
    }
    ScheduleCreate(league, random);
    ProgressCoaches(league, random);
    // Set after all the steps above; from here on, a second call cannot add the title, the
    // settlement or the career lines again.
    vars.SeasonEndMarker = SeasonEndMarker::Saved;
    return SeasonOutcome{champion, finalsMvp, vars.TeamFunds - fundsBefore};
}

} // namespace zelvor
