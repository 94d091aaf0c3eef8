// The one way in which a player or a coach changes team, in a career or in the default league.
#pragma once

#include "league/league.h"

namespace zelvor {

/// Takes a player off his roster or the free agents, sets his `TeamId`, and appends him to the
/// roster of `to`, to the free agents (`noTeam`) or to no list (retired, out of the league).
/// Changes nothing else: no contract, no payroll. Does nothing if he is there already.
void movePlayer(LeagueTables& league, PlayerId id, TeamId to);

/// Appends a record to `players` under a new id and lists him where his `TeamId` says.
PlayerId addPlayer(LeagueTables& league, PlayerRecord player);

/// Searches every team: an unemployed coach holds his old post while its offer to him is open.
void vacatePost(LeagueTables& league, CoachId id);

/// Takes a coach out of any post and off the unemployed, and sets his `TeamId`. With a team he
/// takes its `post` as his role, and a coach employed in it becomes unemployed; with `noTeam` he
/// is appended to the unemployed. Without a team he keeps his role. Changes no contract.
void moveCoach(LeagueTables& league, CoachId id, TeamId to, StaffRole post = StaffRole::None);

} // namespace zelvor
