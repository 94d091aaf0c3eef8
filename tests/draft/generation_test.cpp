/*
 * Fills leagues with generated rookies and prospects and checks them against exact values, ranges
 * and totals. CreateRookieList fills league.Rookies, FindADad may overwrite a son's last name, and
 * CreateProspectList fills league.Prospects from the country that chooseCountry has put into
 * league.vars, so that choice has to come first. Fixed seeds make the draws repeatable.
 */
#include "data/cities.h"
#include "draft/generation.h"
#include "draft/world_scouting.h"
#include "league/check.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gmock/gmock.h>

#include <set>

namespace zelvor {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST(DraftClass, IsSeventyUndraftedRookiesWhoseWageAndRenownFallWithTheirPlace) {
    League league = sampleLeague();
    Random random(1);
    CreateRookieList(league, sampleNames(), random);

    ASSERT_EQ(league.Rookies.size(), 70u);
    EXPECT_THAT(checkLeague(league), testing::IsEmpty());
    EXPECT_DOUBLE_EQ(league.rookie(0).Salary, 4.5);
    // Pay falls from 4.5 at place 0 to 0.3175 at place 22 and 0.28 at place 23.
    EXPECT_NEAR(league.rookie(22).Salary, 0.3175, 1e-4);
    EXPECT_DOUBLE_EQ(league.rookie(23).Salary, 0.28);
    EXPECT_EQ(league.rookie(44).Expectation, 6);
    EXPECT_EQ(league.rookie(45).Expectation, 5);
    EXPECT_EQ(league.rookie(20).Flashiness, 22);
    for (const PlayerRecord& rookie : league.Rookies) {
        EXPECT_EQ(rookie.TeamId, outOfLeague);
        EXPECT_EQ(rookie.OfferTeam, noTeam);
    }
}

TEST(DraftClass, StaysWithinItsBoundsAndIsBetterAtTheTop) {
    League league;
    // Two full names can be made here and one of them is Lee Lee, so the check for unequal names
    // is truly put to work.
    const NamePools names{{"Lee", "Ray"}, {"Lee"}};
    Random random(2);
    double top = 0, bottom = 0;
    for (int year = 0; year < 300; ++year) {
        CreateRookieList(league, names, random);
        top += league.rookie(0).Overall;
        bottom += league.rookie(69).Overall;
        for (const PlayerRecord& rookie : league.Rookies) {
            ASSERT_NE(rookie.FirstName, rookie.LastName);
            ASSERT_GE(rookie.Statline.FreeThrowAttempts, 0);
            ASSERT_THAT(rookie.Statline.ThreePointPct, AllOf(Ge(0.0119), Le(0.4991)));
            ASSERT_THAT(rookie.Vitals.Age, AllOf(Ge(17), Le(23)));
            ASSERT_THAT(rookie.Vitals.HeightCm, AllOf(Ge(159), Le(233)));
            ASSERT_NE(rookie.Origin.Country, "United States of America");
            ASSERT_EQ(rookie.Origin.Region.empty(), rookie.Origin.Country != "USA");
            if (rookie.PlayerId >= 6) { // More shots than this take a star's line.
                ASSERT_LE(rookie.Statline.TwoPointAttempts, 12.4);
            }
        }
    }
    // Both sums run over the same 300 years, so their ratio is that of the averages.
    EXPECT_GT(top, 1.3 * bottom);
}

TEST(DraftClass, ASonIsNamedAfterAPlayerAged34To49IfThereIsOne) {
    League league;
    // The ages straddle both limits: 33 and 50 must be passed over, 34 and 49 taken. The age
    // doubles as last name, so the set shows who was drawn.
    for (int age : {33, 34, 49, 50}) {
        PlayerRecord& player = league.players.emplace_back();
        player.PlayerId = static_cast<int>(league.players.size()) - 1;
        player.Vitals.Age = age;
        player.LastName = std::to_string(age);
    }
    Random random(3);
    PlayerRecord son;
    std::set<std::string> names;
    for (int draw = 0; draw < 40; ++draw) {
        FindADad(league, random, son);
        names.insert(son.LastName);
    }
    EXPECT_THAT(names, testing::ElementsAre("34", "49"));

    son.LastName = "Own";
    // With no players to choose from, the son keeps the name he has.
    FindADad(League{}, random, son);
    EXPECT_EQ(son.LastName, "Own");
}

TEST(Prospects, ComeFromTheExploredCountryInNumbersThatItsTalentAllows) {
    League league;
    Random random(4);
    for (const Country& country : worldCountries()) {
        chooseCountry(league.vars, country);
        // The country table and a person's origin spell the home country differently, hence the
        // special case.
        const bool home = country.CityID == firstWorldCityInUSA;
        std::set<int> counts;
        for (int trip = 0; trip < 120; ++trip) {
            CreateProspectList(league, sampleNames(), random);
            // The size is taken after each trip, so the list has to be replaced and not extended;
            // otherwise the largest count would grow past the country's limit.
            counts.insert(static_cast<int>(league.Prospects.size()));
            for (const PlayerRecord& prospect : league.Prospects)
                ASSERT_EQ(prospect.Origin.Country, home ? "USA" : country.Name);
        }
        EXPECT_EQ(*counts.begin(), 1);
        EXPECT_EQ(*counts.rbegin(), talentOf(country.TotalCities).mostProspects);
    }
}

} // namespace
} // namespace zelvor
