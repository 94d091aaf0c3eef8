// The built-in cities: homes for a new franchise, birthplaces and scouting destinations.
#pragma once

#include <string>
#include <vector>

namespace zelvor {

/// A city of North America. Both coordinates are positive degrees.
struct USCityRecord {
    std::string CityName;
    std::string Region; ///< the state; outside the USA the province and country, or the country
    int Population = 0;
    double LatitudeNorth = 0;
    double LongitudeWest = 0;
};

/// A city of the world, in signed degrees: north and east are positive.
struct WorldCityRecord {
    int CityId = 0; ///< the row's index
    std::string Country;
    std::string CityName;
    double Latitude = 0;
    double Longitude = 0;
};

/// `USCities` up to this row lie in the USA; Canada, Mexico and the islands follow.
constexpr int lastUSACity = 289;

/// The run of "United States of America" in `WorldCities`, both ends included.
constexpr int firstWorldCityInUSA = 2542;
constexpr int lastWorldCityInUSA = 2749;

/// 318 cities: those of the USA, then the others, each block in alphabetical order.
const std::vector<USCityRecord>& USCities();

/// 2,884 cities, one unbroken run for each country. A run's first city stands for its country on
/// the world map.
const std::vector<WorldCityRecord>& WorldCities();

} // namespace zelvor
