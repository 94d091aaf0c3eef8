/*
 * Derives the countries from the city table and carries a trip from choice to prospects. The
 * trip's state is in GameVariables: planNewTrip opens it, chooseCountry fills it in and
 * exploreCountry checks it, takes the hours and creates the prospects.
 */
#include "draft/world_scouting.h"

#include "data/cities.h"
#include "draft/generation.h"

#include <algorithm>
#include <cmath>

namespace zelvor {
namespace {

struct TalentBand {
    int fewestCities;
    Talent talent;
};

// Must run from most cities to fewest, as talentOf takes the first band reached: 25 cities miss
// 150 but reach 20, for at most 10 prospects. The final 0 ensures a match.
constexpr std::array<TalentBand, 5> talentBands{{
    {150, {"Very High", 14}},
    {20, {"高", 10}},
    {10, {"Average", 7}},
    {5, {"低", 5}},
    {0, {"Very Low", 3}},
}};

std::vector<Country> gatherCountries() {
    std::vector<Country> countries;
    int row = 0;
    for (const WorldCityRecord& city : WorldCities()) {
        // Only the last country is compared, so the cities of one country must stand together in
        // the table; a second run would become a second entry.
        if (countries.empty() || countries.back().Name != city.Country)
            countries.push_back({city.Country, row, 0, city.Latitude, city.Longitude});
        ++countries.back().TotalCities;
        ++row;
    }
    return countries;
}

} // namespace

const std::vector<Country>& worldCountries() {
    static const std::vector<Country> countries = gatherCountries();
    return countries;
}

Talent talentOf(int cityCount) {
    assert(cityCount >= 0);
    const auto reached = [&](const TalentBand& band) { return cityCount >= band.fewestCities; };
    return std::ranges::find_if(talentBands, reached)->talent;
}

double tripHours(double latitude, double longitude) {
    // Adds the differences in degrees: 45 N 10 E gives (110 + 10) / 10 + 4 = 16 hours.
    return (std::abs(homeLongitude - longitude) + std::abs(homeLatitude - latitude)) / 10 + 4;
}

void chooseCountry(GameVariables& vars, const Country& country) {
    vars.ScoutCountryName = country.Name;
    vars.ScoutCountryLatitude = country.North;
    vars.ScoutCountryLongitude = country.East;
    vars.ScoutCountryCityCount = country.TotalCities;
    vars.ScoutCountryFirstCityId = country.CityID;
    vars.ScoutTripHours = tripHours(country.North, country.East);
}

TripResult exploreCountry(League& league, const NamePools& names, Random& random) {
    GameVariables& vars = league.vars;
    if (vars.CountryExplored)
        return TripResult::AlreadyExplored;
    if (!league.userStaff(StaffRole::Scout))
        return TripResult::NoScout;
    if (vars.ScoutCountryName.empty())
        return TripResult::NoCountry;
    if (vars.ScoutTripHours > vars.ScoutHours)
        return TripResult::NoTime;

    // The cast drops the fraction, so 9.6 hours cost 9. After the check above, the balance cannot
    // fall below zero.
    vars.ScoutHours -= static_cast<int>(vars.ScoutTripHours);
    vars.CountryExplored = true;
    CreateProspectList(league, names, random);
    return TripResult::Explored;
}

void planNewTrip(GameVariables& vars) {
    vars.ScoutCountryName.clear();
    vars.CountryExplored = false;
}

} // namespace zelvor
