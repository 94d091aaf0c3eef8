/*
 * Fills the league's `Rookies` and `Prospects` with random records. Both kinds start from the same
 * bare record and pass through the same steps: origin, mood and name, amateur game, character, and
 * last the figures computed from all of these. Later steps read what earlier ones wrote, so their
 * order matters. A rookie's ranges depend on his index in the class; for a prospect the index is
 * no more than his id.
 */
#include "draft/generation.h"

#include "data/cities.h"
#include "data/names.h"
#include "data/numbers.h"
#include "draft/amateur_game.h"
#include "draft/world_scouting.h"
#include "league/values.h"
#include "platform/random.h"

#include <algorithm>

namespace zelvor {
namespace {

/// A prospect plays like the rookie at this place of a class.
constexpr int prospectRank = 20;
/// Only so many of a class can be stars.
constexpr int starPlaces = 6;
/// What a famous father adds to `Flashiness` and `Personality`.
constexpr double famousNameBonus = 40;

constexpr std::array inbornTraits{Trait::Explosive, Trait::GoodLooking, Trait::FloorCoach,
                                  Trait::Showman, Trait::BoringToWatch};

bool inUSA(int worldCity) {
    return worldCity >= firstWorldCityInUSA && worldCity <= lastWorldCityInUSA;
}

Hometown drawAmericanTown(Random& random) {
    const USCityRecord& city = USCities()[random.below(lastUSACity)];
    return {"USA", city.Region, city.CityName};
}

Hometown foreignTown(int worldCity) {
    const WorldCityRecord& city = WorldCities()[worldCity];
    return {city.Country, "", city.CityName};
}

// Draws again until the city lies outside the American range, so the foreign cities stay equally
// likely. The table must hold at least one of them, or the loop does not end.
Hometown drawForeignTown(Random& random) {
    int city = 0;
    do
        city = random.below(static_cast<int>(WorldCities().size()));
    while (inUSA(city));
    return foreignTown(city);
}

PlayerRecord newcomer(int id, double salary, double expectation) {
    PlayerRecord player;
    player.PlayerId = id;
    player.Salary = salary;
    player.Expectation = expectation;
    player.SignDesire = 75;
    return player;
}

void drawMoodAndName(PlayerRecord& player, const NamePools& names, Random& random) {
    player.Confidence = random.between(50, 99);
    player.Morale = random.between(50, 99);
    player.FirstName = random.pick(names.FirstNames);
    player.LastName = random.pick(names.lastnames);
}

// `any_of` prevents an endless loop: if the pool has no first name but his own, the double name
// stays. The replacement family name is itself taken from the first names.
void avoidDoubleName(PlayerRecord& player, const NamePools& names, Random& random) {
    const auto differs = [&](const std::string& name) { return name != player.FirstName; };
    while (!differs(player.LastName) && std::ranges::any_of(names.FirstNames, differs))
        player.LastName = random.pick(names.FirstNames);
}

// Makes low values rarer: 41 to 99 stand as drawn and 0 to 40 are doubled, so 41 stays 41 but 40
// becomes 80 and 10 becomes 20.
double drawPersonality(Random& random) {
    const int draw = random.below(100);
    return draw > 40 ? draw : 2 * draw;
}

int drawAge(Random& random) {
    const int collegeAge = random.between(19, 23);
    return random.below(100) < 5 ? random.between(17, 18) : collegeAge;
}

/// His age and body, and the figures that follow from all drawn before.
void complete(PlayerRecord& player, Random& random) {
    player.Energy = random.between(70, 99);
    player.Vitals.Age = drawAge(random);
    player.AmateurPoints = roundToTenths(pointsPerGame(player.Statline));
    player.Overall = PlayerValue(player, ValueForm::DraftClass);
    player.SecondEnergy = random.real(70, 100);
    drawBody(player, random);
}

} // namespace

void CreateRookieList(League& league, const NamePools& names, Random& random) {
    league.Rookies.clear();
    league.Prospects.clear(); // Those who joined the old class point into it.
    for (int index = 0; index < draftClassSize; ++index) {
        const RookieOrigin kind = random.real(0, 100) > 87 ? RookieOrigin::INT : RookieOrigin::USA;
        league.Rookies.push_back(GererateNewRookies(league, names, random, index, kind));
    }
}

PlayerRecord GererateNewRookies(const League& league, const NamePools& names, Random& random,
                                int index, RookieOrigin kind) {
    // The expectation falls from 72 by 1.5 a place and stops at 5: place 44 still gets 6, while
    // place 45 would get 4.5 and gets 5.
    PlayerRecord rookie = newcomer(index, rookieScaleWage(index), std::max(5.0, 72 - 1.5 * index));
    const bool foreign = kind == RookieOrigin::INT;
    rookie.Origin = foreign ? drawForeignTown(random) : drawAmericanTown(random);
    rookie.OriginTriple = rookie.Origin;
    if (foreign && random.below(100) > 88)
        rookie.Traits[Trait::InternationalHero] = 1;

    drawMoodAndName(rookie, names, random);
    // One in a hundred. The trait stays, and with it the bonus below, even if `FindADad` finds
    // nobody and the drawn family name is kept.
    if (random.below(100) > 98) {
        rookie.Traits[Trait::DaddysBoy] = 1;
        FindADad(league, random, rookie);
    }
    // Comes after `FindADad`, since the father's family name may equal the first name too.
    avoidDoubleName(rookie, names, random);
    drawAmateurGame(rookie, random, index, index < starPlaces);

    const double bonus = rookie.has(Trait::DaddysBoy) ? famousNameBonus : 0;
    // Falls by 2.5 a place at first: place 20 has 42 - 20 = 22 and keeps it, place 21 has 19.5 and
    // draws 0 to 19 instead. With the bonus, place 0 would reach 112 and is cut to 100.
    const double renown = rookie.Expectation - index;
    rookie.Flashiness = std::min(100.0, (renown < 20 ? random.below(20) : renown) + bonus);
    // The second term adds 16 at place 0 and 2.2 at place 69, so the first places can come out
    // slightly above 100.
    rookie.Potential = random.below(87) - (index - 80) / 5.0;
    rookie.Personality = std::min(100.0, drawPersonality(random) + bonus);
    complete(rookie, random);

    // Drawn one by one at three in a hundred, so a rookie can have several. `Overall` is already
    // computed and does not take them in.
    for (Trait trait : inbornTraits)
        if (random.below(100) > 96)
            rookie.Traits[trait] = 1;
    return rookie;
}

void CreateProspectList(League& league, const NamePools& names, Random& random) {
    const int most = talentOf(league.vars.ScoutCountryCityCount).mostProspects;
    // The loop rounds this up: 3.2 gives the indices 0 to 3, four prospects. The lower bound of 1
    // keeps the list from staying empty.
    const double count = std::max(1.0, random.real(0, most));
    league.Prospects.clear();
    for (int index = 0; index < count; ++index)
        league.Prospects.push_back(GererateNewProspects(league, names, random, index));
}

PlayerRecord GererateNewProspects(const League& league, const NamePools& names, Random& random,
                                  int index) {
    PlayerRecord prospect = newcomer(index, std::max(minimumWage, random.real(0, 4)), 10);
    const int city =
        league.vars.ScoutCountryFirstCityId + random.below(league.vars.ScoutCountryCityCount);
    // The USA has a table of its own that also gives regions, so an American prospect's town is
    // drawn anew from there.
    prospect.Origin = inUSA(city) ? drawAmericanTown(random) : foreignTown(city);
    prospect.ImportTag = "Rk";

    drawMoodAndName(prospect, names, random);
    avoidDoubleName(prospect, names, random);
    drawAmateurGame(prospect, random, prospectRank, true);

    prospect.Flashiness = random.below(50);
    prospect.Potential = random.below(96);
    prospect.Personality = drawPersonality(random);
    complete(prospect, random);
    return prospect;
}

void FindADad(const League& league, Random& random, PlayerRecord& rookie) {
    std::vector<PlayerId> fathers;
    for (const PlayerRecord& player : league.players)
        if (player.Vitals.Age > 33 && player.Vitals.Age < 50)
            fathers.push_back(player.PlayerId);
    if (!fathers.empty())
        rookie.LastName = league.player(random.pick(fathers)).LastName;
}

} // namespace zelvor
