/*
 * Moves coaches between teams in two stages that share the offer fields of each coach record.
 * `MakeOffersToCoaches` ends expired contracts and leaves offers pending; `AssignAllCoaches`, run
 * after it, turns pending offers into contracts and then hires directly for computer posts still
 * vacant. Both fill vacancies through `approachCoaches`, which differs only in the step passed to
 * it.
 */
#include "season/coach_market.h"

#include "league/moves.h"
#include "league/values.h"
#include "platform/random.h"

namespace zelvor {
namespace {

constexpr int keptAbove = 20; ///< Of a draw 0..99.
constexpr int triesPerPost = 5;

// In percent of the wage curve.
constexpr int lowestWage = 80, highestOffer = 109, highestDirectHire = 99;

/// Computer teams never hire a scout.
constexpr StaffRole computerPosts[] = {StaffRole::HeadCoach, StaffRole::AssistantCoach};

// Leaves the coach's present salary, contract and team alone until `acceptOffer`. A later offer
// overwrites an earlier one.
void makeOffer(CoachRecord& coach, TeamId team, int highestWage, Random& random) {
    coach.OfferSalary = CoachOfferWage(coach.Overall, random.between(lowestWage, highestWage));
    coach.OfferYears = random.between(1, maxContractYears);
    coach.OfferTeam = team;
}

void acceptOffer(League& league, CoachRecord& coach) {
    coach.Salary = coach.OfferSalary;
    coach.ContractYears = coach.OfferYears;
    moveCoach(league, coach.CoachId, coach.OfferTeam, coach.StaffRole);
    // Cleared last, since the move above needs it, and cleared at all so that the next
    // `AssignAllCoaches` does not accept the same offer again.
    coach.OfferTeam = noTeam;
}

void endContract(League& league, CoachRecord& coach, Random& random) {
    const TeamId team = coach.TeamId;
    moveCoach(league, coach.CoachId, noTeam);
    // Anything but `noTeam` makes the early tries of `chooseCoach` pass him over.
    coach.OfferTeam = releasedWithoutOffer;
    // Draws 21 to 99 keep him, 79 in 100. The draw comes first, so a user's team uses up a random
    // number too, though its coach is always released without an offer.
    if (random.below(100) > keptAbove && !league.isUser(team)) {
        makeOffer(coach, team, highestOffer, random);
        // Reserves the post while the offer is pending, so that `approachCoaches` does not see it
        // as vacant.
        league.team(team).post(coach.StaffRole) = coach.CoachId;
    }
}

/// The early tries favour those unemployed longest; the last takes whomever it finds.
CoachRecord& chooseCoach(League& league, Random& random) {
    // With 50 unemployed, a draw of 43 gives place 8 on the first try (43 / 5) and 43 on the last
    // (43 / 1). The list must not be empty, and the return at one try left keeps the divisor above
    // 0.
    for (int triesLeft = triesPerPost;; --triesLeft) {
        const int place = random.below(static_cast<int>(league.Unemployed.size())) / triesLeft;
        CoachRecord& coach = league.coach(league.Unemployed[place]);
        if (coach.OfferTeam == noTeam || triesLeft == 1)
            return coach;
    }
}

/// Chooses a coach for each vacant post of the computer teams and calls `approach(coach, team)`.
void approachCoaches(League& league, Random& random, auto approach) {
    for (const TeamRecord& team : league.TeamInfo) {
        for (StaffRole post : computerPosts) {
            if (league.isUser(team.TeamId) || team.post(post) != noCoach ||
                league.Unemployed.empty())
                continue;
            CoachRecord& coach = chooseCoach(league, random);
            // The last try can pick a coach whose old team has reserved a post for him, so that
            // post is given up before a new offer replaces the old one.
            vacatePost(league, coach.CoachId);
            // Set before `approach`, because `acceptOffer` moves him into the post named here.
            coach.StaffRole = post;
            approach(coach, team.TeamId);
        }
    }
}

} // namespace

void MakeOffersToCoaches(League& league, Random& random) {
    // Contracts end before the search, so that posts which fall vacant here are filled in the same
    // call.
    for (CoachRecord& coach : league.Coaches)
        if (coach.TeamId >= 0 && coach.ContractYears <= 0)
            endContract(league, coach, random);
    approachCoaches(league, random, [&](CoachRecord& coach, TeamId team) {
        makeOffer(coach, team, highestOffer, random);
    });
}

void AssignAllCoaches(League& league, Random& random) {
    // Pending offers go first; direct hires then take what is left, at 80 to 99 percent of the
    // curve instead of up to 109.
    for (CoachRecord& coach : league.Coaches)
        if (coach.OfferTeam >= 0)
            acceptOffer(league, coach);
    approachCoaches(league, random, [&](CoachRecord& coach, TeamId team) {
        makeOffer(coach, team, highestDirectHire, random);
        acceptOffer(league, coach);
    });
}

} // namespace zelvor
