/*
 * Carries out the user's orders by changing flags in the match and budgets in the league.
 * Time-outs and substitutions take two stages: a toggle records the request, and `grantRequest`
 * later honours it when the state of play allows. A time-out is charged when it is requested, not
 * when it is granted.
 */
#include "match/orders.h"

#include "data/numbers.h"
#include "match/game_plan.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr double maxRefundedBudget = 99;
constexpr double pepTalkEnergy = 10;

bool spendActionPoints(League& league) {
    // The budget may go below zero: 4 becomes -6, and nothing more can be bought until it is above
    // 0 again.
    if (league.vars.ActionPoints <= 0)
        return false;
    league.vars.ActionPoints -= actionCost;
    return true;
}

bool timeoutFits(const Match& match) {
    // A rebound or loose ball that is still due rules out a time-out, even when the ball is marked
    // dead.
    const bool ballInTheAir =
        match.NextGamePlay == EngineStep::rebound || match.NextGamePlay == EngineStep::looseball;
    return !ballInTheAir && (match.userSide == match.possesion || match.SubsPossible);
}

/// A substitution request is dropped: in a time-out the lineup opens without one.
void GoForTimeout(Match& match) {
    match.TimeOutActive = true;
    match.pendingTimeout = false;
    match.pendingSubs = false;
    match.timeoutLooksPending = match.subsLooksPending = false;
    // `userSide` is set here, because a request can be made only while `takesOrders` holds.
    match.post({.kind = PlayKind::Timeout, .side = *match.userSide});
}

} // namespace

void togglePace(Match& match, PaceOrder pace) {
    if (match.takesOrders())
        match.TimeManagement = match.TimeManagement == pace ? PaceOrder::Normal : pace;
}

void toggleFoulOrder(Match& match) {
    if (match.takesOrders())
        match.IntentionalFoul = !match.IntentionalFoul;
}

void nextSetPlay(Match& match) {
    SetPlayType& type = match.PlayerPlayByPlay.SetPlayType;
    if (match.takesOrders())
        type = steppedRound(type, +1);
}

void selectNextSlot(Match& match) {
    int& slot = match.PlayerPlayByPlay.SelectedSlot;
    if (match.takesOrders())
        slot = wrapped(slot + 1, playersOnCourt);
}

void toggleRunPlay(League& league, Match& match) {
    if (!match.takesOrders())
        return;
    bool& armed = match.PlayerPlayByPlay.RunPlayArmed;
    double& budget = league.vars.ActionPoints;
    // The refund stops at the cap: 100 falls to 90 on arming and returns as 99.
    if (armed)
        budget = std::min(budget + actionCost, maxRefundedBudget);
    // When the play was armed, `!armed` is false and the short circuit keeps it from being charged
    // again. When it was not, it stays unarmed if the budget cannot pay.
    armed = !armed && spendActionPoints(league);
}

void inspireSelectedPlayer(League& league, Match& match) {
    // The order of the tests matters, since the second one spends. The points go even if the
    // player's energy is already full.
    if (!match.takesOrders() || !spendActionPoints(league))
        return;
    const PlayerId id = match.lineup(*match.userSide)[match.PlayerPlayByPlay.SelectedSlot];
    double& energy = league.player(id).Energy;
    energy = std::min(energy + pepTalkEnergy, fullEnergy);
}

void toggleDoubleTeam(League& league, Match& match, PlayerId opponent) {
    bool& doubled = league.player(opponent).DoubleTeamed;
    // The limit applies only to adding, so a double team can be lifted at any count.
    // `DoubleTeamsTotal` has to agree with the flags on the players.
    if (!match.takesOrders() || (!doubled && match.DoubleTeamsTotal >= maxDoubleTeams))
        return;
    doubled = !doubled;
    match.DoubleTeamsTotal += doubled ? 1 : -1;
}

int timeoutLimit(const GameClock& clock) {
    return clock.inLastPeriod() ? 3 : 6;
}

void toggleTimeoutRequest(League& league, Match& match) {
    if (!match.takesOrders())
        return;
    int& left = league.userTeam().TimeoutsLeft;
    // Goes by the request, not by the lamp. After a break the lamp is out while the request
    // stands, so the next press withdraws it.
    if (match.pendingTimeout) {
        ++left; // Above the period's limit, if a break came between.
        match.pendingTimeout = false;
    } else if (left > 0) {
        --left;
        match.pendingTimeout = true;
    }
    match.timeoutLooksPending = match.pendingTimeout;
}

void toggleSubsRequest(Match& match) {
    if (!match.takesOrders())
        return;
    match.pendingSubs = !match.pendingSubs;
    match.subsLooksPending = match.pendingSubs;
}

Grant grantRequest(Match& match) {
    if (match.stage != MatchStage::Live || match.TimeOutActive || match.clock.hasRunOut())
        return Grant::None;
    // Time-outs come first, and granting one also clears a waiting substitution request.
    if (match.pendingTimeout && timeoutFits(match)) {
        GoForTimeout(match);
        return Grant::Timeout;
    }
    if (match.pendingSubs && match.SubsPossible) {
        match.pendingSubs = match.subsLooksPending = false;
        match.SubsPossible = false;
        return Grant::Substitution;
    }
    return Grant::None;
}

void openSubstitutionWindow(Match& match) {
    match.pendingSubs = match.subsLooksPending = false;
    match.SubsPossible = false;
    match.Skiptime = false;
}

bool canBeSubstituted(const League& league, const Match& match, PlayerId id) {
    const PlayerRecord& player = league.player(id);
    // `FTPID` counts only while free throws are next, so both conditions are needed.
    const bool atTheLine = match.NextGamePlay == EngineStep::FreeThrows && match.FTPID == id;
    return player.InjuryGames < 1 && player.GameFouls < foulOutLimit && !atTheLine;
}

void swapPlaces(Match& match, PlayerId first, PlayerId second) {
    if (match.takesOrders())
        swapInLineup(match.lineup(*match.userSide), first, second);
}

} // namespace zelvor
