/*
 * Answers what a run of games asks between games: whether the next one starts unasked, whether a
 * result holds the run up, and whether another game follows. These functions only read the league
 * and the match, so their answers change as the caller moves the indices and run modes.
 */
#include "match/run.h"

#include "league/schedule.h"

#include <algorithm>

namespace zelvor {
namespace {

/// Among 31 teams this may differ from `GamesPerTeam`.
int userGameCount(const League& league) {
    return static_cast<int>(userScheduleRows(league).size());
}

bool userHasPlayedAll(const League& league) {
    return !league.inPlayoffs() && league.userTeam().gamesPlayed() >= userGameCount(league);
}

// The target itself is still to be played: with a target of 40, this holds at a next index of 40
// and fails at 41.
bool targetAhead(const League& league) {
    return league.vars.RunTargetIndex >= league.vars.NextGameIndex;
}

} // namespace

int nextUserGame(const League& league) {
    return std::min(league.userTeam().gamesPlayed(), userGameCount(league) - 1);
}

bool startsByItself(const League& league, const Match& match) {
    const GameVariables& vars = league.vars;
    if (!match.userSide)
        return true;
    // Strictly greater, unlike targetAhead, so the user is still asked about the target game
    // itself.
    return !match.AllStarWeekend && vars.RunMode == RunMode::SimulateAll &&
           vars.RunTargetIndex > vars.NextGameIndex &&
           vars.PlayoffRunMode == PlayoffRunMode::WholeRound;
}

bool regularSeasonIsOver(const League& league) {
    return !league.inPlayoffs() && league.vars.NextGameIndex >= regularSeasonLength(league);
}

bool stopsOnResult(const League& league, const Match& match, bool sameStage, bool resultsOn) {
    if (!match.userSide) {
        const bool passedOver =
            league.vars.RunMode == RunMode::SimulateAll && targetAhead(league) && sameStage;
        if (passedOver || userHasPlayedAll(league))
            return false;
    }
    return resultsOn || !targetAhead(league);
}

bool runGoesOn(const League& league, bool sameStage) {
    return sameStage && (targetAhead(league) || userHasPlayedAll(league));
}

} // namespace zelvor
