/*
 * Runs the draft as a small state machine kept in `league.vars`: the round, the pick and whether
 * the user is on the clock. `DraftOrder` supplies the team for each slot. Computer and user picks
 * both go through `makePick`, which records the rookie and then moves the clock, and a round above
 * `draftRounds` marks the end.
 */
#include "draft/draft.h"

#include "draft/computer_pick.h"

#include <algorithm>

namespace zelvor {
namespace {

void endIfNobodyIsLeft(League& league) {
    if (std::ranges::none_of(league.Rookies, isUndrafted))
        league.vars.CurrentDraftRound = draftRounds + 1;
}

// The index is the pick number less one, and both are set together so that they cannot drift
// apart.
void callPick(GameVariables& vars, int number) {
    vars.CurrentPickNumber = number;
    vars.DraftOrderIndex = number - 1;
}

void advance(League& league, DraftOrder& order) {
    GameVariables& vars = league.vars;
    if (vars.CurrentPickNumber < std::ssize(order.slots)) {
        callPick(vars, vars.CurrentPickNumber + 1);
    } else {
        callPick(vars, 1);
        // Picks of the two rounds can belong to different teams, so the holders are looked up
        // again when round 2 starts.
        if (++vars.CurrentDraftRound == 2)
            DraftPickSearchRd2(league, order);
    }
    endIfNobodyIsLeft(league);
    // The test for the end comes first because `teamOnClock` may not be called once the draft is
    // over.
    vars.UserOnClock = !draftIsOver(league) && league.isUser(teamOnClock(league, order));
}

void makePick(League& league, DraftOrder& order, int rookieId) {
    PlayerRecord& rookie = league.rookie(rookieId);
    // A team id of zero or more also marks the rookie as drafted. All these fields are filled in
    // before `advance`, which changes the round and pick that they copy.
    rookie.TeamId = teamOnClock(league, order);
    rookie.DraftYear = league.vars.SeasonYear;
    rookie.DraftRound = league.vars.CurrentDraftRound;
    rookie.DraftPick = league.vars.CurrentPickNumber;
    rookie.DraftTeamCityName = league.team(rookie.TeamId).CityName;
    advance(league, order);
}

} // namespace

DraftOrder beginDraft(League& league, Random& random) {
    GameVariables& vars = league.vars;
    vars.CurrentDraftRound = 1;
    vars.UserOnClock = false;
    callPick(vars, 1);

    const bool noSeasonYet = vars.SeasonYear == firstSeasonYear && league.isUser(newFranchiseId);
    DraftOrder order;
    // The slots must be in place before the holders of round 1 are looked up from them.
    order.slots = noSeasonYet ? PreSelectedDraftPlaces(random) : DraftStandings(league);
    DraftPickSearchRd1(league, order);
    return order;
}

bool draftIsOver(const League& league) {
    return league.vars.CurrentDraftRound > draftRounds;
}

TeamId teamOnClock(const League& league, const DraftOrder& order) {
    assert(!draftIsOver(league) && league.vars.DraftOrderIndex < std::ssize(order.TempLLS));
    return order.TempLLS[league.vars.DraftOrderIndex];
}

// An empty result means either the end or the user's turn; `draftIsOver` tells them apart.
std::optional<int> stepDraft(League& league, DraftOrder& order, Random& random) {
    endIfNobodyIsLeft(league); // An imported class can be empty from the start.
    if (draftIsOver(league))
        return std::nullopt;

    const TeamId team = teamOnClock(league, order);
    if (league.isUser(team)) {
        league.vars.UserOnClock = true;
        return std::nullopt;
    }
    DraftFinderPosition(league, team);
    const int rookieId =
        chooseCandidate(draftCandidates(league, league.team(team).DraftNeedPositions), random);
    // Remembered so that the team's needs in a later pick take this rookie into account.
    league.team(team).DraftedPositions.push_back(league.rookie(rookieId).Position);
    makePick(league, order, rookieId);
    return rookieId;
}

bool userMayDraft(const League& league, int rookieId) {
    return league.vars.UserOnClock && isUndrafted(league.rookie(rookieId));
}

void draftForUser(League& league, DraftOrder& order, int rookieId) {
    // A repeated call for the same rookie does nothing, since his team is already set.
    if (userMayDraft(league, rookieId))
        makePick(league, order, rookieId);
}

} // namespace zelvor
