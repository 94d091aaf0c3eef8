/*
 * Reads each table of cities on the first call that asks for it and hands out the same vector from
 * then on. The columns are looked up by heading, so a heading that the table lacks throws
 * std::logic_error out of that call.
 */
#include "data/cities.h"

#include "data/csv.h"

namespace zelvor {
namespace {

std::vector<USCityRecord> LoadUSACities() {
    return readTable("cities/north_america.csv", [](const CsvRow& row, int) {
        return USCityRecord{.CityName = row.text("CityName"),
                            .Region = row.text("Region"),
                            .Population = row.integer("Population"),
                            .LatitudeNorth = row.number("LatitudeNorth"),
                            .LongitudeWest = row.number("LongitudeWest")};
    });
}

std::vector<WorldCityRecord> LoadWorldCities() {
    return readTable("cities/world.csv", [](const CsvRow& row, int index) {
        // The id is the position in the vector, so a row inserted into the table renumbers those
        // below it.
        return WorldCityRecord{.CityId = index,
                               .Country = row.text("Country"),
                               .CityName = row.text("CityName"),
                               .Latitude = row.number("Latitude"),
                               .Longitude = row.number("Longitude")};
    });
}

} // namespace

const std::vector<USCityRecord>& USCities() {
    // Initialised once, even when threads arrive together; if loading throws, the next call tries
    // again.
    static const std::vector<USCityRecord> cities = LoadUSACities();
    return cities;
}

const std::vector<WorldCityRecord>& WorldCities() {
    static const std::vector<WorldCityRecord> cities = LoadWorldCities();
    return cities;
}

} // namespace zelvor
