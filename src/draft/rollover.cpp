/*
 * Turns the finished draft into the start of a new year. The class is first copied into `players`,
 * then the season's figures are zeroed and the picks move up a year, and last the phase passes to
 * free agency. Run it once a year: a second run would add the class again and lose the traded
 * picks just brought due.
 */
#include "draft/rollover.h"

#include "draft/computer_pick.h"
#include "league/moves.h"
#include "personnel/market.h"

#include <utility>

namespace zelvor {
namespace {

constexpr int rookieContractYears = 2;

void clearUserSeason(League& league) {
    GameVariables& vars = league.vars;
    vars.DraftInvitesUsed = 0;
    vars.AllStarPending = true;
    vars.SeasonHomeAttendance = vars.HomeGamesCounted = vars.PlayoffHomeGameSteps = 0;
    vars.TicketRevenue = vars.PlayoffRevenue = 0;
    vars.MerchandiseRevenue = vars.InternationalRevenue = 0;
    vars.DeadMoney = 0;
    league.userTeam().PlayoffAttendanceTotal = 0;
}

void clearSeason(TeamRecord& team) {
    team.Wins = team.Losses = team.PlayoffSeed = 0;
    team.Round1 = team.Round2 = team.ConfFinals = team.Finals = {};
    team.Season = team.Playoff = {};
    team.PeriodFouls = team.SeasonFouls = team.PlayoffFouls = 0;
    team.DraftNeedPositions.clear();
    team.DraftedPositions.clear();
}

// `std::exchange` hands next year's list on as this year's and leaves a fresh one with the team's
// own id. A list changed by trades thus comes due as it stands.
void shiftPicks(TeamRecord& team) {
    using enum PickKind;
    const std::vector<TeamId> own{team.TeamId};
    team.Picks[ThisYearRd1Picks] = std::exchange(team.Picks[NextYearRd1Picks], own);
    team.Picks[ThisYearRd2Picks] = std::exchange(team.Picks[NextYearRd2Picks], own);
}

} // namespace

void ConvertRookiesToPlayers(League& league) {
    // A copy, so that moving it into `players` leaves `Rookies` intact.
    for (PlayerRecord player : league.Rookies) {
        player.AmateurPoints = 0;
        // A drafted player's row holds his team's city where the scout's potential finding stood.
        if (!player.DraftTeamCityName.empty())
            player.Known[Scouted::Potential] = false;
        player.ContractYears = isUndrafted(player) ? 0 : rookieContractYears;
        addPlayer(league, std::move(player));
    }
}

void ClearTeamStats(League& league) {
    clearUserSeason(league);
    for (TeamRecord& team : league.TeamInfo) {
        clearSeason(team);
        shiftPicks(team);
    }
    ++league.vars.SeasonYear;
}

void closeDraft(League& league) {
    ConvertRookiesToPlayers(league);
    ClearTeamStats(league);
    // Phase and counter are set first, so that `FAIncrementWeek` starts from the new state.
    league.vars.SeasonPhase = SeasonPhase::FreeAgencyWeek1;
    league.FreeAgencyCounter = 0;
    FAIncrementWeek(league);
}

} // namespace zelvor
