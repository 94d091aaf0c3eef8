// What the user's scout finds out about young players, and whom he talks into the draft.
#pragma once

#include "league/league.h"

#include <string_view>

namespace zelvor {

class Random;

/// Prospects who may accept an invitation between two drafts.
inline constexpr int maxDraftInvites = 5;

/// The two tables of young players. The same potential is graded more kindly in the draft class.
enum class Pool { Rookies, Prospects };

/// The row `id` of a pool. A prospect who has joined the draft is one person in both: from then on
/// his record is the one in `Rookies`.
PlayerRecord& youngPlayer(League& league, Pool pool, int id);
const PlayerRecord& youngPlayer(const League& league, Pool pool, int id);

/// Sixteen ratings and the stat line.
inline constexpr int fullScoutingCount = 17;

/// How many of those are known of him.
int scoutingCount(const PlayerRecord& player);

/// From "A++" down to "F-".
std::string_view PotentialGrade(double potential, Pool pool);

/// Where the rookie at `index` of the class is expected to be taken.
std::string_view DraftProjection(int index);

/// Spends an hour of the user's scout on a player. False, and nothing changes, without hours or
/// without a scout.
bool scoutForAnHour(League& league, Random& random, Pool pool, int id);

/// The user has a scout, an hour and a place in the draft left.
bool mayInvite(const League& league);

enum class InviteResult { Accepted, Refused, NotPossible };

/// Spends an hour asking a prospect to enter the coming draft, at the end of its class.
InviteResult inviteToDraft(League& league, Random& random, int prospectId);

} // namespace zelvor
