/*
 * Pins down the arithmetic of a contract offer. An offer is opened from the record of a player or
 * coach, its terms are moved by the step functions, and weighOffer then writes the resulting
 * interest into the offer. The tests check the scores for chosen terms and the limits at which the
 * steps stop or go round.
 */
#include "personnel/offer_terms.h"
#include "support/sample_league.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

// A count of zero leaves the offer untouched, which the rows with no steps rely on.
void repeat(void (*stepper)(ContractOffer&, int), ContractOffer& offer, int step, int times) {
    while (times-- > 0)
        stepper(offer, step);
}

TEST(OfferTerms, InterestFollowsAgeLengthRoleOptionAndTheSquareOfTheWage) {
    struct Case {
        int age, years, optionSteps, wageSteps;
        double interest;
    };
    League league = sampleLeague();
    PlayerRecord& player = league.player(league.FreeAgents.front());
    player.Overall = 80;
    player.SignDesire = 65;
    // Every row differs from the first in a few terms, so the cost of each can be read off: being
    // 22 takes 24, and two more years take another 6. Eight wage steps add a tenth to the wage,
    // and 1.1 squared turns 100 into 121.
    for (const Case& row :
         {Case{30, 3, 0, 0, 100}, Case{22, 3, 0, 0, 76}, Case{22, 5, 0, 0, 70},
          Case{30, 3, 1, 0, 94}, Case{30, 3, 2, 0, 109}, Case{30, 3, 0, 8, 121}}) {
        player.Vitals.Age = row.age;
        ContractOffer offer = openingOffer(player);
        // An offer opens at three years, so a row's length is reached by stepping the difference.
        repeat(stepYears, offer, 1, row.years - 3);
        repeat(stepOption, offer, 1, row.optionSteps);
        repeat(stepWage, offer, 1, row.wageSteps);
        weighOffer(league, player.PlayerId, offer);
        EXPECT_NEAR(offer.OfferInterest, row.interest, 1e-9);
    }
}

TEST(OfferTerms, TheUsersOwnPlayerIsAsWillingAsHeIsHappy) {
    League league = sampleLeague();
    PlayerRecord& player = league.player(league.userRoster().front());
    player.Morale = 12;
    ContractOffer offer = openingOffer(player);
    weighOffer(league, player.PlayerId, offer);
    // Weighing an offer also writes to the player: his morale replaces his desire to sign.
    EXPECT_EQ(player.SignDesire, 12);
}

TEST(OfferTerms, StepsStopAtTheirEndsAndOneYearDropsTheOption) {
    ContractOffer offer = openingOffer(PlayerRecord{.Overall = 50});
    for (auto stepper : {stepYears, stepRole, stepOption})
        repeat(stepper, offer, 1, 9);
    EXPECT_EQ(offer.OfferedYears, 5);
    EXPECT_EQ(offer.OfferedRoleText, OfferRole::Franchise);
    EXPECT_EQ(offer.OfferedOptionText, OptionClause::PlayerOption);

    // The option is left out of this loop on purpose. It has to vanish because the length falls to
    // one year, and the step after the loop must not bring it back.
    for (auto stepper : {stepYears, stepRole, stepWage})
        repeat(stepper, offer, -1, 99);
    stepOption(offer, 1);
    EXPECT_EQ(offer.OfferedYears, 1);
    EXPECT_EQ(offer.OfferedRoleValue, 0);
    EXPECT_EQ(offer.OfferedWage, 0.28);
    EXPECT_EQ(offer.OfferedOptionText, OptionClause::None);
    EXPECT_EQ(offer.OfferedOptionValue, 0);
}

TEST(OfferTerms, PostsGoRoundAndACoachPrefersTheHigherOne) {
    const CoachRecord coach{.Overall = 60, .Morale = 70};
    ContractOffer offer = openingOffer(coach);
    // Three steps lead through all the posts and back to the opening one, so the fourth score
    // repeats the first.
    for (double interest : {83.0, 95.5, 70.5, 83.0}) {
        weighOffer(coach, offer);
        EXPECT_DOUBLE_EQ(offer.OfferInterest, interest);
        stepPost(offer, 1);
    }
}

} // namespace
} // namespace zelvor
