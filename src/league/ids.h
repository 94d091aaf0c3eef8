// Ids: a record's id is its index in its table, and stays valid for the whole career.
#pragma once

namespace zelvor {

using PlayerId = int;
using CoachId = int;
using TeamId = int;

/// The teams of the default league are 0..29.
inline constexpr int defaultTeamCount = 30;
inline constexpr TeamId newFranchiseId = 30;

// What a `TeamId` below 0 says of a player or a coach.
inline constexpr TeamId noTeam = -1;         ///< Free agent, unemployed; also "no offer".
inline constexpr TeamId justRetired = -2;    ///< Retired in this off-season.
inline constexpr TeamId outOfLeague = -3;    ///< Not drafted, retired earlier, or gone unsigned.
inline constexpr TeamId retiredToStaff = -4; ///< A player who became a coach in this off-season.

inline constexpr PlayerId noPlayer = -1;
inline constexpr CoachId noCoach = -1;

} // namespace zelvor
