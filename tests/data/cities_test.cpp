/*
 * Pins the two city tables down by their sizes, order and border entries, because the index
 * constants for the USA hold only while the rows stay in place. Most counts come from tally, which
 * maps each key to how often it occurs.
 */
#include "data/cities.h"
#include "support/tally.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <span>

namespace zelvor {
namespace {

using testing::FieldsAre;

TEST(Cities, NorthAmericaListsTheUSAAndThenItsNeighbours) {
    const std::span cities(USCities());
    ASSERT_EQ(cities.size(), 318u);
    EXPECT_THAT(cities[0], FieldsAre("Abilene", "Texas", 112714, 32.4545, 99.7381));
    EXPECT_EQ(cities[lastUSACity].CityName, "Yonkers");
    EXPECT_EQ(cities[lastUSACity + 1].CityName, "Brampton");
    EXPECT_EQ(cities[lastUSACity + 1].Region, "Ontario, Canada");

    // The constant is the index of the last city, so the count is one more.
    const auto inUSA = cities.first(lastUSACity + 1);
    EXPECT_EQ(tally(inUSA, &USCityRecord::Region).size(), 46u);
    EXPECT_EQ(tally(inUSA, [](auto& city) { return city.Population >= 100'000; })[true], 266);
    // As many different keys as cities means that no city occurs twice in a region.
    EXPECT_EQ(tally(cities, [](auto& city) { return city.CityName + city.Region; }).size(), 318u);
}

TEST(Cities, EveryNorthAmericanCityLiesOnTheChoosersMap) {
    for (const USCityRecord& city : USCities()) {
        // Longitudes count westward as positive here, whereas the world table gives Abilene a
        // negative one.
        EXPECT_TRUE(city.LatitudeNorth > 18.02 && city.LatitudeNorth < 61.18) << city.CityName;
        EXPECT_TRUE(city.LongitudeWest > 64.74 && city.LongitudeWest < 157.85) << city.CityName;
    }
}

TEST(Cities, TheWorldHasOneUnbrokenRunForEachCountry) {
    const auto& cities = WorldCities();
    ASSERT_EQ(cities.size(), 2884u);
    // Sorting by country is what puts each country's cities in a single run.
    EXPECT_TRUE(std::ranges::is_sorted(cities, {}, &WorldCityRecord::Country));
    EXPECT_THAT(cities[0], FieldsAre(0, "Afghanistan", "Asadabad", 34.87, 71.15));
    EXPECT_THAT(cities[firstWorldCityInUSA],
                FieldsAre(2542, "United States of America", "Abilene", 32.367, -99.667));
    EXPECT_EQ(cities[lastWorldCityInUSA].Country, "United States of America");
    EXPECT_EQ(cities[lastWorldCityInUSA + 1].Country, "Uraguay");

    const auto runs = tally(cities, &WorldCityRecord::Country);
    EXPECT_EQ(runs.at("China"), 240);
    // The band is the number of thresholds reached: 4 cities give 0, 12 give 2, and China's 240
    // give 4.
    const auto talentBand = [](const auto& run) {
        return (run.second >= 5) + (run.second >= 10) + (run.second >= 20) + (run.second >= 150);
    };
    EXPECT_EQ(tally(runs, talentBand),
              (std::map<int, int>{{0, 66}, {1, 32}, {2, 16}, {3, 30}, {4, 5}}));
}

} // namespace
} // namespace zelvor
