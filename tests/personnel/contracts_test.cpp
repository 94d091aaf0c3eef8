/*
 * Checks what becomes of contract offers, bids and releases: the result makeOffer returns, and
 * what it does to cap room, funds, pledges and the player. Every test starts from the fixture's
 * user team with 50 of cap room and 50 of funds, then sets the season phase, since the same offer
 * signs a free agent in one phase and only stands as a bid in another. Offers normally carry
 * enough interest to be accepted, so that the money rules decide; the tests about willingness pass
 * their own.
 */
#include "league/check.h"
#include "personnel/contracts.h"
#include "personnel/offer_terms.h"
#include "personnel/rankings.h"
#include "personnel/standing_offer.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gmock/gmock.h>

namespace zelvor {
namespace {

using enum OfferResult;
using testing::IsEmpty;

// The default interest of 120 lies well above 81, the highest value that the tests below need for
// a certain signing.
ContractOffer terms(double wage, int years = 3, double interest = 120) {
    return {.OfferedYears = years, .OfferedWage = wage, .OfferInterest = interest};
}

struct Contracts : testing::Test {
    League league = sampleLeague();
    Random random{7};
    // Both references point into the fixture's league, so a change through them is a change to the
    // tables that makeOffer reads.
    PlayerRecord& own = league.player(league.userRoster().front());
    PlayerRecord& free = league.player(league.FreeAgents.front());

    Contracts() {
        own.Salary = 5;
        own.ContractYears = 2;
        // The payroll must be recalculated after the wage is set and before setMoney, which builds
        // the cap on it.
        CalculateTeamSal(league, 0);
        setMoney(50, 50);
    }
    // Sets the cap by way of the room wanted: a payroll of 90 and a room of 50 give a cap of 140.
    // Call it again after anything that changes the payroll.
    void setMoney(double room, double funds) {
        league.vars.SalaryCap = league.userTeam().Payroll + room;
        league.vars.TeamFunds = funds;
    }
    OfferResult offerTo(const PlayerRecord& player, const ContractOffer& offer) {
        return makeOffer(league, random, player.PlayerId, offer);
    }
};

// Each row is refused for one reason, and the league must stay as it was. The player's own wage is
// 5, so keeping him at 8 costs a raise of 3, while a free agent costs the full 8.
TEST_F(Contracts, AnOfferBeyondTheUsersMeansChangesNothing) {
    struct Case {
        SeasonPhase phase;
        PlayerRecord* player;
        bool veteran;
        double wage, room, funds, pledged;
        OfferResult result;
    };
    constexpr auto season = SeasonPhase::RegularSeason, market = SeasonPhase::FreeAgencyWeek2;
    for (const Case& row : {
             // The raise of 3 exceeds both the room of 2 and the funds of 1, and the cap is
             // reported first. In the next row even a raise of 0 is refused, as the room is
             // already below zero. Veteran rights lift the cap, which leaves the funds as the
             // limit. In the last two rows 9 would cover the wage of 8, but 2 are pledged and only
             // 7 remain.
             Case{season, &own, false, 8, 2, 1, 0, NoCapRoomToKeep},
             Case{season, &own, false, 5, -1, 9, 0, NoCapRoomToKeep},
             Case{season, &own, true, 8, 2, 2, 0, NoFunds},
             Case{season, &own, false, 4, 2, 2, 0, BelowCurrentWage},
             Case{season, &free, false, 8, 7, 9, 0, NoCapRoomToSign},
             Case{season, &free, false, 8, 9, 7, 0, NoFunds},
             Case{market, &free, false, 8, 7, 7, 0, NoCapRoomToBid},
             Case{market, &free, true, 8, 7, 7, 0, NoFundsToBid},
             Case{market, &free, false, 8, 9, 9, 2, CapRoomPledged},
             Case{market, &free, true, 8, 9, 9, 2, FundsPledged},
         }) {
        league.vars.SeasonPhase = row.phase;
        league.vars.PendingOfferWages = row.pledged;
        row.player->VeteranRights = row.veteran;
        setMoney(row.room, row.funds);
        // Copied after the row has been set up, so that only the effect of the offer is compared.
        const League before = league;
        EXPECT_EQ(offerTo(*row.player, terms(row.wage)), row.result);
        EXPECT_TRUE(league == before);
    }
}

TEST_F(Contracts, ASigningCostsTheWageAndAnExtensionOnlyTheRaise) {
    ContractOffer offer = terms(8, 4);
    offerRole(offer, OfferRole::Star);
    stepOption(offer, 1);
    ASSERT_EQ(offerTo(free, offer), Signed);
    EXPECT_EQ(league.userRoster().back(), free.PlayerId);
    EXPECT_EQ(std::tuple(free.Salary, free.ContractYears, free.Expectation, free.Morale),
              std::tuple(8, 4, 85, 100));
    EXPECT_EQ(free.ContractOption, OptionClause::TeamOption);
    // The signing takes the full wage: 50 - 8 = 42. The extension below takes only the raise from
    // 5 to 8: 42 - 3 = 39. The cap room shrinks by the same amounts.
    EXPECT_EQ(league.vars.TeamFunds, 42);

    // Even while free agents only collect offers.
    league.vars.SeasonPhase = SeasonPhase::FreeAgencyWeek1;
    ASSERT_EQ(offerTo(own, offer), Signed);
    EXPECT_EQ(league.vars.TeamFunds, 39);
    EXPECT_EQ(league.vars.PendingOfferWages, 0);
    EXPECT_NEAR(capRoom(league, 0), 39, 1e-9);
    EXPECT_THAT(checkLeague(league), IsEmpty());
}

TEST_F(Contracts, PlayersAreEasierToWinFromTheTeamMenuThanFromThePersonnelMenu) {
    // Counts how many of 300 equal offers are signed. The wage equals the current one, so each
    // signing costs a raise of 0 and the money lasts for all attempts.
    const auto signings = [&](SeasonPhase phase, double interest) {
        league.vars.SeasonPhase = phase;
        int count = 0;
        for (int attempt = 0; attempt < 300; ++attempt)
            count += offerTo(own, terms(5, 3, interest)) == Signed;
        return count;
    };
    // In this phase an interest of 20 never succeeds, 51 always does, and between them chance
    // decides. On the roster screen the same limits are 50 and 81.
    EXPECT_EQ(signings(SeasonPhase::RegularSeason, 20), 0);
    // The 300 refusals have worn his morale down to the bottom.
    EXPECT_EQ(own.Morale, 0);
    EXPECT_GT(signings(SeasonPhase::RegularSeason, 21), 0);
    EXPECT_EQ(signings(SeasonPhase::RegularSeason, 51), 300);
    EXPECT_EQ(signings(SeasonPhase::RegularSeasonRoster, 50), 0);
    EXPECT_LT(signings(SeasonPhase::RegularSeasonRoster, 80), 300);
    EXPECT_EQ(signings(SeasonPhase::RegularSeasonRoster, 81), 300);
}

TEST_F(Contracts, ABidStandsInsteadOfSigningAndPledgesItsWageOnce) {
    league.vars.SeasonPhase = SeasonPhase::ScoutingTask;
    // With no bid standing, interest decides: 21 is turned away and leaves no trace, 51 is taken.
    // Once a bid stands, the higher wage replaces it even at an interest of -5.
    EXPECT_EQ(offerTo(free, terms(10, 2, 21)), NotConsidered);
    EXPECT_EQ(free.OfferTeam, noTeam);
    EXPECT_EQ(offerTo(free, terms(10, 2, 51)), Considered);
    EXPECT_EQ(offerTo(free, terms(12, 1, -5)), Outbids);
    EXPECT_EQ(std::tuple(free.TeamId, free.OfferTeam, free.OfferYears), std::tuple(noTeam, 0, 1));
    // The new bid of 12 replaces the pledge of 10 and does not add to it, which would make 22. The
    // funds stay whole, as nobody has signed.
    EXPECT_EQ(league.vars.PendingOfferWages, 12);
    EXPECT_EQ(league.vars.TeamFunds, 50);
}

TEST_F(Contracts, TheFurtherABidFallsShortTheMoreItOffends) {
    struct Case {
        double wage;
        OfferResult result;
        int leastLoss, mostLoss;
    };
    league.vars.SeasonPhase = SeasonPhase::FreeAgencyWeek1;
    // Team 3 already bids 15. A rival must offer more than 1 above that: 16 still falls just
    // short, and 16.01 outbids.
    placeOffer(league, free.PlayerId, 3, 15, 3);
    for (const Case& row : {Case{16, JustShort, 0, 0}, Case{14.6, Short, 0, 9},
                            Case{13, FarShort, 15, 34}, Case{10, Insulting, 25, 64}}) {
        // Reset for every row, so that each loss is measured from 100 and does not build on the
        // one before.
        free.SignDesire = 100;
        EXPECT_EQ(offerTo(free, terms(row.wage)), row.result);
        EXPECT_GE(100 - free.SignDesire, row.leastLoss);
        EXPECT_LE(100 - free.SignDesire, row.mostLoss);
        EXPECT_EQ(free.OfferTeam, 3);
    }
    EXPECT_EQ(offerTo(free, terms(16.01)), Outbids);
}

// The first player has two years left, so his option does not end the contract: his wage of 5
// becomes dead money and the room stays at 50. The second is in his last year, so the option frees
// his whole wage.
TEST_F(Contracts, AReleasedWageStaysOnThePayrollUnlessATeamOptionEndsIt) {
    own.Training[Rating::Passing] = own.Training[Rating::Flashiness] = 5;
    own.Traits[Trait::WolfPack] = own.Traits[Trait::Showman] = 1;
    own.ContractOption = OptionClause::TeamOption;
    releasePlayer(league, random, own.PlayerId);
    EXPECT_EQ(league.FreeAgents.back(), own.PlayerId);
    EXPECT_EQ(league.vars.DeadMoney, 5);
    EXPECT_NEAR(capRoom(league, 0), 50, 1e-9);
    EXPECT_EQ(own.TrainingLoad(), 28);
    // Release touches only part of the player: Flashiness and Showman stay with him, while
    // WolfPack is lost.
    EXPECT_EQ(own.Training[Rating::Flashiness], 5);
    EXPECT_FALSE(own.has(Trait::WolfPack));
    EXPECT_TRUE(own.has(Trait::Showman));

    PlayerRecord& optioned = league.player(league.userRoster().front());
    optioned.ContractYears = 1;
    optioned.ContractOption = OptionClause::TeamOption;
    releasePlayer(league, random, optioned.PlayerId);
    EXPECT_EQ(league.vars.DeadMoney, 5);
    EXPECT_NEAR(capRoom(league, 0), 50 + optioned.Salary, 1e-9);
}

TEST_F(Contracts, ABrokeTeamCanAlwaysSignItsWayBackToNinePlayersAndNoFurther) {
    league.vars.SeasonPhase = SeasonPhase::RegularSeasonRoster;
    while (!league.userRoster().empty())
        releasePlayer(league, random, league.userRoster().front());
    // Set after the releases, since they change the payroll. With room and funds both below zero,
    // no ordinary signing is possible.
    setMoney(-10, -10);
    for (PlayerId id : league.FreeAgents) { // As hard to win as players get.
        league.player(id).SignDesire = 0;
        league.player(id).Vitals.Age = 18;
    }
    const auto freeAgents = [&] { return FASort(league, std::nullopt, freeAgentKeys.front()); };
    const auto bestOfferTo = [&](PlayerId id, double extra = 0) {
        ContractOffer offer = openingOffer(league.player(id));
        offer.OfferedYears = 1;
        offer.OfferedWage += extra;
        offerRole(offer, OfferRole::Franchise);
        // Weighed last, when years, wage and role are final, because the interest has to reflect
        // the finished offer.
        weighOffer(league, id, offer);
        return makeOffer(league, random, id, offer);
    };

    // The exception covers only the cheapest terms: the first player on the list is out of reach,
    // and so is the last one for 0.01 above his opening offer.
    EXPECT_EQ(bestOfferTo(freeAgents().front()), NoCapRoomToSign);
    EXPECT_EQ(bestOfferTo(freeAgents().back(), 0.01), NoCapRoomToSign);
    // Many more tries than places, as a player may refuse. The list is sorted anew each time,
    // since a signed player leaves it. The roster must still stop exactly at the minimum.
    for (int attempt = 0; attempt < 100; ++attempt)
        bestOfferTo(freeAgents().back());
    EXPECT_EQ(league.rosterSize(0), minPlayersToPlay);
}

} // namespace
} // namespace zelvor
