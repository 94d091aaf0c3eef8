// Hiring and releasing the user's head coach, assistant and scout. Their wages are outside the cap.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;

enum class CoachOfferResult {
    PostFilled,
    NoFundsToKeep,
    NoFundsToHire,
    BelowCurrentWage,
    Signed,
    Refused,
};

/// The role under which each of the `staffPosts` is offered. Its text is the post's title.
inline constexpr EnumArray<StaffRole, OfferRole, staffPosts.size()> postRoles{
    {OfferRole::HeadCoach, OfferRole::AssistantCoach, OfferRole::Scout}};

/// Brings his `Overall` up to date and puts the opening offer on the contract page.
void UpdateCoachStatsForBio(League& league, CoachId id);

/// Makes an offer that `weighOffer` has weighed. Only `Signed` and `Refused` change anything; a
/// refusal also brings the user's `Payroll` up to date.
CoachOfferResult makeCoachOffer(League& league, Random& random, CoachId id,
                                const ContractOffer& offer);

/// Costs nothing and refunds nothing.
void releaseCoach(League& league, Random& random, CoachId id);

/// The holder of the user's next (`step` 1) or previous (-1) filled post, wrapping round. The coach
/// himself if he is alone, or holds no post.
CoachId nextStaffMember(const League& league, CoachId id, int step);

} // namespace zelvor
