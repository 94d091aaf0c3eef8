/*
 * Releases players from the back of each computer roster and then fills the gaps with free agents
 * drawn at random. All the cuts come before the first signing. Both go through one helper that
 * moves the player and rewrites his contract, and the lineups are put in order once at the end.
 */
#include "season/computer_rosters.h"

#include "league/moves.h"
#include "league/roster_order.h"
#include "platform/random.h"

namespace zelvor {
namespace {

constexpr int cutTo = 13, fillTo = 14;
constexpr int fillAttempts = 15;

void changeTeam(League& league, PlayerId id, TeamId to, int contractYears) {
    movePlayer(league, id, to);
    league.player(id).ContractYears = contractYears;
    league.player(id).OfferTeam = noTeam;
    league.player(id).ContractOption = OptionClause::None; // Only the user grants options.
}

/// The team settles for less with every free agent it turns down.
void trySigning(League& league, TeamId team, Random& random) {
    // At most 99 draws, with the same man possibly drawn again. An Overall of 75 is refused at a
    // bar of 80 but signed at 74, while one of 2 or less never passes.
    for (int bar = 100; bar > 1 && !league.FreeAgents.empty(); --bar) {
        const PlayerId id = random.pick(league.FreeAgents);
        if (league.player(id).Overall > bar)
            return changeTeam(league, id, team, random.between(1, 4));
    }
}

} // namespace

void orderDefaultRosters(League& league) {
    for (TeamId team = 0; team < defaultTeamCount; ++team)
        AutoReorderRostersPlaya(league, team);
}

void AddNDropRosters(League& league, Random& random) {
    for (TeamId team = 0; team < league.teamCount(); ++team)
        while (!league.isUser(team) && league.rosterSize(team) > cutTo)
            changeTeam(league, league.roster(team)[cutTo], noTeam, 0);
    // One call may sign nobody, hence the repeated attempts; a team can still end below 14.
    for (TeamId team = 0; team < league.teamCount(); ++team)
        for (int attempt = 0; attempt < fillAttempts; ++attempt)
            if (!league.isUser(team) && league.rosterSize(team) < fillTo)
                trySigning(league, team, random);
    orderDefaultRosters(league);
}

} // namespace zelvor
