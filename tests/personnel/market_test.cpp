/*
 * Plays out the bidding for free agents and checks what a computer team may spend, whom it bids
 * for, and when a standing offer becomes a signing. Most tests start from a hand-built league of
 * two teams, add the players they need, run bidding rounds with UpdateContractOffers and settle
 * them with FASignPlayers or FASignPlayersFinal. An offer lives on the player's own record while
 * the user's promised money is summed in PendingOfferWages, so both have to change together. The
 * last test leaves the small league aside and runs random deals through a full sample league for
 * twelve years.
 */
#include "league/check.h"
#include "league/moves.h"
#include "league/values.h"
#include "personnel/contracts.h"
#include "personnel/market.h"
#include "personnel/offer_terms.h"
#include "personnel/rankings.h"
#include "personnel/staff.h"
#include "personnel/standing_offer.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gmock/gmock.h>

namespace zelvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The user and one rival, whose empty roster needs a small forward first.
struct Market : testing::Test {
    static constexpr TeamId user = 0, rival = 1;
    League league;
    // The fixed seed makes the drawn bids the same on every run.
    Random random{5};

    Market() {
        league.TeamInfo = {{.TeamId = user, .CityName = "Here"},
                           {.TeamId = rival, .CityName = "There"}};
        league.Roster.resize(2);
        ResetOffersMadeLimit(league);
    }
    // Without a team the player joins the free agents, and his salary then acts as the price a
    // bidder looks at.
    PlayerId add(CourtPosition position, double overall, double salary = 0, TeamId team = noTeam) {
        return addPlayer(league, {.TeamId = team,
                                  .FirstName = "Al",
                                  .LastName = "Bo",
                                  .Position = position,
                                  .Overall = overall,
                                  .Salary = salary});
    }
};

// Ten players and 100 - 90 = 10 of room give a budget of 7, so 3 is held back. Thirteen players
// with 40 of room get 20 rather than 40, and with 1 of room they still get 2.5. Twelve players on
// a payroll already over the cap get 0.28.
TEST_F(Market, ABudgetKeepsMoneyBackForOpenPlaces) {
    league.vars.SalaryCap = 100;
    // Only the first row names the tuple type; the braces after it convert to that type, which is
    // why its budget is written as 7.0.
    for (auto [players, payroll, budget] :
         {std::tuple(10, 90, 7.0), {13, 60, 20.0}, {13, 99, 2.5}, {12, 101, 0.28}}) {
        // The added entries stand for nobody in particular; the test needs just their number.
        league.roster(rival).resize(players);
        league.team(rival).Payroll = payroll;
        EXPECT_DOUBLE_EQ(BidBudget(league, rival), budget);
    }
}

TEST_F(Market, ATeamBidsOnceForAnAffordablePlayerAtItsWeakestPosition) {
    using enum CourtPosition;
    // Power forward and small forward tie as the weakest at 60, and the bid is expected to go to a
    // small forward.
    for (auto [position, overall] : {std::pair(C, 70), {PF, 60}, {SF, 60}, {SG, 80}, {PG, 75}})
        add(position, overall, 0, rival);
    league.team(rival).Payroll = 72.5; // A budget of 7.
    add(PF, 50, 3);
    add(SF, 21, 1);
    add(SF, 70, 9.2);
    // He is the better of the two small forwards within reach. The 21 loses to him, and the 70 is
    // too dear at 9.2, although a price of 9 still passes with a budget of 7.
    const PlayerId wanted = add(SF, 30, 9);

    UpdateContractOffers(league, random);
    for (PlayerId id : league.FreeAgents)
        EXPECT_EQ(league.player(id).OfferTeam, id == wanted ? rival : noTeam);
    EXPECT_EQ(league.player(wanted).OfferSalary, 0.28);
    // A first bid makes no news; outbidding the user does, as the next test shows.
    EXPECT_THAT(league.LeagueNews, IsEmpty());

    // He is stronger and cheaper than the player already bid for, so it is the earlier bid and not
    // his price that holds the rival back. Twenty rounds leave little room for a lucky miss.
    const PlayerId another = add(SF, 60, 5);
    for (int round = 0; round < 20; ++round)
        UpdateContractOffers(league, random);
    EXPECT_EQ(league.player(another).OfferTeam, noTeam);
}

TEST_F(Market, OutbiddingTheUserFreesHisMoneyAndVoidsHisOption) {
    // Too weak for a budget of 20, but a rich team falls back on the best there are.
    const PlayerId id = add(CourtPosition::SF, 55);
    placeOffer(league, id, user, 1, 1);
    // Set by hand because placeOffer takes just a wage and a length. The option belongs to the
    // user's offer and must not pass to the rival along with the player.
    league.player(id).ContractOption = OptionClause::PlayerOption;

    UpdateContractOffers(league, random);
    // The 1 pledged by the user comes back as soon as he is outbid, before anything is signed.
    EXPECT_EQ(league.vars.PendingOfferWages, 0);
    FASignPlayersFinal(league);
    // News is kept in the order it happened: first the raise, then the signing.
    EXPECT_THAT(league.LeagueNews, ElementsAre(NewsItem{"There 增加报价 A. Bo", "", user, noTeam},
                                               NewsItem{"A. Bo 接受报价 There", "", rival, rival}));
    EXPECT_EQ(league.player(id).ContractOption, OptionClause::None);
    // The rival has nobody else under contract, so this one wage is its whole payroll.
    EXPECT_EQ(league.team(rival).Payroll, league.player(id).Salary);
    EXPECT_EQ(league.team(rival).LeadingOfferPlayerId, noPlayer);
}

TEST_F(Market, OnlyAFirstOfferIsRaisedToTheMinimumWage) {
    // Bids for him are drawn between 0.152 and 0.227.
    const PlayerId id = add(CourtPosition::SF, 37);
    // The first pass has no offer to beat, so a bid below the minimum wage is lifted to it. In the
    // second the user's 0.01 stands, any drawn bid beats it, and the bid stays as drawn.
    for (bool standing : {false, true}) {
        SCOPED_TRACE(standing);
        // Removes the rival's bid from the first pass, which would otherwise count as a standing
        // offer.
        league.player(id).OfferTeam = noTeam;
        if (standing)
            placeOffer(league, id, user, 0.01, 1);
        UpdateContractOffers(league, random);
        const PlayerRecord& player = league.player(id);
        ASSERT_EQ(player.OfferTeam, rival);
        if (standing)
            EXPECT_THAT(player.OfferSalary, testing::AllOf(testing::Ge(0.152), testing::Le(0.227)));
        else
            EXPECT_EQ(player.OfferSalary, minimumWage);
        // Lets the rival bid again in the second pass; a team that has made its bid does not go on
        // bidding.
        ResetOffersMadeLimit(league);
    }
}

TEST_F(Market, OffersSignAfterStandingTwoWeeks) {
    const PlayerId first = add(CourtPosition::C, 60), second = add(CourtPosition::C, 50);
    const PlayerId late = add(CourtPosition::C, 40);
    placeOffer(league, first, user, 7, 4);
    placeOffer(league, second, user, 3, 1);
    // One week is too short, so the signing round that follows must leave both offers standing.
    FAIncrementWeek(league);
    FASignPlayers(league);
    EXPECT_THAT(league.userRoster(), IsEmpty());

    // Placed a week after the others, this offer has stood for one week when theirs reach two.
    placeOffer(league, late, user, 2, 1);
    FAIncrementWeek(league);
    FASignPlayers(league);
    EXPECT_THAT(league.userRoster(), ElementsAre(first, second));
    const PlayerRecord& player = league.player(first);
    // The terms of the offer move onto the contract, the expectation equals his overall of 60, and
    // the offer itself is cleared.
    EXPECT_EQ(std::tuple(player.Salary, player.ContractYears, player.Expectation, player.OfferTeam),
              std::tuple(7, 4, 60, noTeam));
    EXPECT_EQ(league.vars.TeamFunds, 117);
    // Of the 7 + 3 + 2 pledged, the two signings release 10 and the late offer keeps its 2.
    EXPECT_EQ(league.vars.PendingOfferWages, 2);
}

TEST_F(Market, FreeAgentsAreRankedByTheKeyWithTiesInTheirOrder) {
    const PlayerId early = add(CourtPosition::C, 50), guard = add(CourtPosition::PG, 70);
    const PlayerId late = add(CourtPosition::C, 50);
    league.player(late).FastBreak = 1;
    // The name given to keyFrom is the key to step from, not the one used. One step on from 快攻 is
    // 总评, so the 70 leads and the two 50s keep the order in which they were added.
    EXPECT_THAT(FASort(league, std::nullopt, keyFrom(freeAgentKeys, "快攻", 1)),
                ElementsAre(guard, early, late));
    // One step back from 总评 is 快攻, where the late center's 1 beats 0. The position filter drops
    // the guard.
    EXPECT_THAT(FASort(league, CourtPosition::C, keyFrom(freeAgentKeys, "总评", -1)),
                ElementsAre(late, early));
}

// Makes an offer to a free agent, then an offer to or release of one of the user's players, then
// an offer to a coach. Results are ignored, because refusals are as welcome here as signings.
void makeRandomTransaction(League& league, Random& random) {
    const auto offerTo = [&](PlayerId id) {
        ContractOffer offer = openingOffer(league.player(id));
        offer.OfferedWage *= random.real(1, 1.5);
        // The interest depends on the wage, so the offer is weighed after the raise and before it
        // is made.
        weighOffer(league, id, offer);
        makeOffer(league, random, id, offer);
    };
    if (!league.FreeAgents.empty())
        offerTo(random.pick(league.FreeAgents));
    // Looked up after the first offer, which may itself have changed the roster.
    if (!league.userRoster().empty()) {
        const PlayerId own = random.pick(league.userRoster());
        random.below(2) ? offerTo(own) : releasePlayer(league, random, own);
    }
    const CoachId coach = random.pick(league.Unemployed);
    const StaffRole post = random.pick(staffPosts);
    // Half the time a holder is released first, so that the coach's offer meets vacant posts as
    // well as filled ones.
    if (const CoachRecord* holder = league.userStaff(post); holder && random.below(2))
        releaseCoach(league, random, holder->CoachId);
    makeCoachOffer(league, random, coach,
                   {.OfferedWage = 1, .OfferedRoleText = postRoles[post], .OfferInterest = 80});
}

TEST(Transactions, TheLeagueAndTheUsersPledgesStaySoundThroughManyYears) {
    League league = sampleLeague({.userTeam = newFranchiseId});
    Random random(11);
    for (int year = 0; year < 12; ++year) {
        // Fresh funds and no dead money each year keep the costs of past deals from piling up
        // until nothing can be afforded.
        league.vars.TeamFunds = 200;
        league.vars.DeadMoney = 0;
        // Every team lets go of up to two players but never drops below eight: a roster of nine
        // loses one. This supplies the year's free agents.
        for (TeamId team = 0; team < defaultTeamCount; ++team)
            for (int count = 0; count < 2 && league.rosterSize(team) > 8; ++count)
                movePlayer(league, random.pick(league.roster(team)), noTeam);
        ResetOffersMadeLimit(league);
        league.vars.SeasonPhase = SeasonPhase::FreeAgencyWeek1;
        for (int week = 0; week < 5; ++week) {
            // Signing comes before the count of weeks. An offer made in week 0 has stood two weeks
            // after the count in week 2, and so is signed at the start of week 3.
            FASignPlayers(league);
            FAIncrementWeek(league);
            // Budgets are worked out from the payrolls, so these are renewed before the teams bid.
            calculateAllPayrolls(league);
            UpdateContractOffers(league, random);
            for (int deal = 0; deal < 5; ++deal) {
                makeRandomTransaction(league, random);
                // Checking after every deal stops the run at the deal that broke the league.
                ASSERT_THAT(checkLeague(league), IsEmpty());
            }
        }
        FASignPlayersFinal(league);
        // Many fractional wages have been added and taken away, so a tiny rounding remainder is
        // allowed.
        ASSERT_NEAR(league.vars.PendingOfferWages, 0, 1e-9);
        league.vars.SeasonPhase = SeasonPhase::RegularSeason;
        for (int deal = 0; deal < 10; ++deal)
            makeRandomTransaction(league, random);
        ASSERT_THAT(checkLeague(league), IsEmpty());
    }
}

} // namespace
} // namespace zelvor
