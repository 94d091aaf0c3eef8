// The rookie draft: two rounds, moved on in the same way by a computer's pick and by the user's.
#pragma once

#include "draft/draft_order.h"

#include <optional>

namespace zelvor {

inline constexpr int draftRounds = 2;

/// Makes the order and calls the first pick of round 1. The order must be kept for the picks.
DraftOrder beginDraft(League& league, Random& random);

/// After the last slot, or when no rookie is left. `closeDraft` (draft/rollover.h) must follow.
bool draftIsOver(const League& league);

/// The holder of the slot being called, while the draft is not over.
TeamId teamOnClock(const League& league, const DraftOrder& order);

/// A computer team makes its pick, which is returned. At a slot of the user nobody is picked, and
/// `UserOnClock` is set instead.
std::optional<int> stepDraft(League& league, DraftOrder& order, Random& random);

/// The user is on the clock and the rookie is still to be had.
bool userMayDraft(const League& league, int rookieId);

/// The user's pick; nothing happens unless `userMayDraft`.
void draftForUser(League& league, DraftOrder& order, int rookieId);

} // namespace zelvor
