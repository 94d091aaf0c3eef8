// The scout's trips abroad: the countries, what a trip costs and what it may find.
#pragma once

#include "league/league.h"

#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

class Random;
struct NamePools;

/// Where every trip starts, in degrees north and east, whichever the user's team.
inline constexpr double homeLatitude = 35, homeLongitude = -100;

/// A country lies where its first city does.
struct Country {
    std::string Name;
    int CityID = 0; ///< Its first row of `WorldCities`.
    int TotalCities = 0;
    double North = 0, East = 0;
};

/// In the order of `WorldCities`.
const std::vector<Country>& worldCountries();

struct Talent {
    std::string_view label;
    int mostProspects;
};

/// The more cities a country has, the more prospects a trip may find.
Talent talentOf(int cityCount);

/// Unrounded. The scout must have that many hours, but pays only the whole ones.
double tripHours(double latitude, double longitude);

/// Makes a country the destination of the next trip.
void chooseCountry(GameVariables& vars, const Country& country);

enum class TripResult { Explored, AlreadyExplored, NoScout, NoCountry, NoTime };

/// Sends the scout to the chosen country, whose prospects replace `Prospects`.
TripResult exploreCountry(League& league, const NamePools& names, Random& random);

/// Forgets the destination, so that the next trip needs a new choice.
void planNewTrip(GameVariables& vars);

} // namespace zelvor
