/*
 * Drives the off-season as a state machine on `SeasonPhase`. Starting it sets the first phase,
 * opening a task prepares its screen, and closing one does the bookkeeping and steps the phase on.
 * An opening can itself close a task that has nothing to list, so the phase may change during it.
 */
#include "season/off_season.h"

#include "draft/generation.h"
#include "league/ratings.h"
#include "personnel/market.h"
#include "season/coach_market.h"
#include "season/computer_rosters.h"
#include "season/turnover.h"

namespace zelvor {
namespace {

/// One for each week, unless the user spends them sooner by opening the market again.
constexpr int biddingRounds = 5;

void openMarket(League& league, Random& random) {
    calculateAllPayrolls(league);
    // The counter rises on every opening, with or without bids, so later openings only refresh the
    // payrolls.
    if (++league.FreeAgencyCounter <= biddingRounds)
        UpdateContractOffers(league, random);
}

void EndOfOffSeason(League& league, const NamePools& names, Random& random) {
    league.vars.PendingOfferWages = 0;
    league.vars.SeasonEndMarker = SeasonEndMarker::NewYear;
    league.playoffsStarted = PlayoffStage::Nope;
    CreateRookieList(league, names, random);
    // `AddNDropRosters` cuts by roster position, so the order has to be settled before it runs.
    orderDefaultRosters(league);
    SetAllPlayersFormStats(league);
    AddNDropRosters(league, random);
}

} // namespace

void startOffSeason(League& league, const NamePools& names, Random& random) {
    for (TeamId team = 0; team < defaultTeamCount; ++team) {
        league.team(team).DraftNeedPositions.clear();
        league.team(team).DraftedPositions.clear();
    }
    orderDefaultRosters(league);
    AgePlayersandContracts(league);
    league.vars.SeasonPhase = SeasonPhase::RetiredTask;
    TestRetiredPlayers(league, names, random);
    // The old season's dead money stays in the payroll until that is next computed.
    CalculateTeamSal(league, league.vars.UserTeamId);
    league.vars.DeadMoney = 0;
}

void openTask(League& league, const NamePools& names, Random& random) {
    // A reference, so that each test below sees the phase that `closeTask` has just entered; one
    // opening can pass through both tasks.
    const SeasonPhase& phase = league.vars.SeasonPhase;
    if (phase == SeasonPhase::RetiredTask && retirements(league).empty())
        closeTask(league, names, random);
    if (phase == SeasonPhase::ContractsTask && expiringPlayers(league).empty())
        closeTask(league, names, random);
    if (phase == SeasonPhase::StaffTask)
        for (PlayerRecord& player : league.players)
            player.OptionStatus = OptionStatus::None;
    if (inFreeAgency(phase))
        openMarket(league, random);
}

bool closeTask(League& league, const NamePools& names, Random& random) {
    SeasonPhase& phase = league.vars.SeasonPhase;
    // The work of each case runs while `phase` still names the task being closed.
    switch (phase) {
    case SeasonPhase::RetiredTask:
        ResetOffersMadeLimit(league);
        TeamOrPlayerOptions(league);
        break;
    case SeasonPhase::ContractsTask:
        RemovePlayersNotOnTeams(league, random);
        MakeOffersToCoaches(league, random);
        break;
    case SeasonPhase::StaffTask:
        AssignAllCoaches(league, random);
        break;
    case SeasonPhase::ScoutingTask:
        break;
    case SeasonPhase::FreeAgencyWeek1:
        league.LeagueNews.clear();
        [[fallthrough]];
    case SeasonPhase::FreeAgencyWeek2:
    case SeasonPhase::FreeAgencyWeek3:
    case SeasonPhase::FreeAgencyWeek4:
        FASignPlayers(league);
        FAIncrementWeek(league);
        break;
    case SeasonPhase::FreeAgencyLastWeek:
        FASignPlayersFinal(league);
        EndOfOffSeason(league, names, random);
        break;
    default:
        return false;
    }
    // Relies on the enumerators following each other in the order of play. A phase put between
    // them needs its own case above, or the sequence stops there.
    phase = static_cast<SeasonPhase>(static_cast<int>(phase) + 1);
    return true;
}

} // namespace zelvor
