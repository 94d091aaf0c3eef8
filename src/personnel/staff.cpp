/*
 * Runs the user's dealings with coaches and scouts, from the opening offer to signing or release.
 * An offer passes three gates in turn: the post must be free, the interest high enough and the
 * money there. Only then does `hire` write the terms into the coach's record.
 */
#include "personnel/staff.h"

#include "data/numbers.h"
#include "league/moves.h"
#include "league/values.h"
#include "personnel/offer_terms.h"
#include "platform/random.h"

#include <algorithm>

namespace zelvor {
namespace {

// An interest of 60 or less is refused whatever is drawn, while one above 90 passes any draw.
constexpr int interestNeeded = 60;
constexpr int maxReluctance = 30; ///< Drawn for each offer, on top of `interestNeeded`.

// Looks `postRoles` up backwards. The result is used without a test, so the offered role must be
// one of the three staff roles.
StaffRole postOffered(const ContractOffer& offer) {
    return *std::ranges::find(staffPosts, offer.OfferedRoleText,
                              [](StaffRole post) { return postRoles[post]; });
}

std::optional<CoachOfferResult> checkMoney(const League& league, const CoachRecord& coach,
                                           const ContractOffer& offer) {
    // For the user's own coach only the raise must be covered: from a wage of 3 to 5 takes funds
    // of 2.
    const bool own = league.isUser(coach.TeamId);
    if (offer.OfferedWage - (own ? coach.Salary : 0) > league.vars.TeamFunds)
        return own ? CoachOfferResult::NoFundsToKeep : CoachOfferResult::NoFundsToHire;
    if (offerCost(league, coach, offer) < 0)
        return CoachOfferResult::BelowCurrentWage;
    return std::nullopt;
}

void hire(League& league, CoachRecord& coach, const ContractOffer& offer) {
    moveCoach(league, coach.CoachId, league.vars.UserTeamId, postOffered(offer));
    coach.Salary = offer.OfferedWage;
    coach.ContractYears = offer.OfferedYears;
    // Interest can exceed 100, but morale starts at 100 at most.
    coach.Morale = std::min(offer.OfferInterest, 100.0);
    coach.OfferTeam = noTeam;
    league.vars.TeamFunds -= offer.OfferedWage; // The whole wage, even for a new deal with him.
}

} // namespace

void UpdateCoachStatsForBio(League& league, CoachId id) {
    CoachRecord& coach = league.coach(id);
    // Comes first, so that `openingOffer` is given a record with the new `Overall`.
    coach.Overall = CoachOverall(coach.Skills);
    league.vars.offer() = openingOffer(coach);
}

CoachOfferResult makeCoachOffer(League& league, Random& random, CoachId id,
                                const ContractOffer& offer) {
    CoachRecord& coach = league.coach(id);
    const CoachId holder = league.userTeam().post(postOffered(offer));
    // A post held by the coach himself is no obstacle: that is a new deal for the same job.
    if (holder != noCoach && holder != id)
        return CoachOfferResult::PostFilled;
    // Drawn before the money is checked, so an offer that the user can't afford may still be
    // refused and cost morale.
    if (offer.OfferInterest <= interestNeeded + random.between(0, maxReluctance)) {
        sour(coach.Morale, random.below(20));
        CalculateTeamSal(league, league.vars.UserTeamId);
        return CoachOfferResult::Refused;
    }
    if (const auto obstacle = checkMoney(league, coach, offer))
        return *obstacle;
    hire(league, coach, offer);
    return CoachOfferResult::Signed;
}

void releaseCoach(League& league, Random& random, CoachId id) {
    CoachRecord& coach = league.coach(id);
    // Only a coach under contract to the user may be passed in.
    assert(underUserContract(league, coach));
    coach.ContractYears = 0;
    sour(coach.Morale, random.below(35));
    moveCoach(league, id, noTeam);
}

CoachId nextStaffMember(const League& league, CoachId id, int step) {
    std::vector<CoachId> staff;
    for (StaffRole post : staffPosts)
        if (const CoachId holder = league.userTeam().post(post); holder != noCoach)
            staff.push_back(holder);
    const auto found = std::ranges::find(staff, id);
    // Also covers an empty staff, so the wrapping below always has a size above zero.
    if (found == staff.end())
        return id;
    // With three posts filled, a step of 1 from index 2 goes to 3 and wraps to 0.
    return staff[wrapped(found - staff.begin() + step, staff.size())];
}

} // namespace zelvor
