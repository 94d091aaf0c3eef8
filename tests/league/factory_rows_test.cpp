/*
 * Pins down the built-in tables of teams, players, rookies and coaches by their statistics, so
 * that a changed row shows up as a moved count, range or median. `tally` counts the values of a
 * column and `spread` reduces a numeric one to its lowest, median and highest value, which
 * `spreadsAs` and `spans` then match. Several tests also rely on row order: ids equal positions,
 * and players and coaches are grouped by team or post.
 */
#include "data/cities.h"
#include "league/factory_rows.h"
#include "support/tally.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace zelvor {
namespace {

using Athlete = FactoryAthleteRow;
using Coach = FactoryCoachRow;
using Counts = std::map<std::string, int>;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::FieldsAre;

struct Spread {
    double low, median, high;
};

// Takes any member that converts to double. The two middle indexes coincide for an odd count and
// differ for an even one: 73 rows use index 36 twice, 454 rows average 226 and 227. `rows` must
// not be empty, as there would be no front or middle value.
Spread spread(const auto& rows, auto column) {
    std::vector<double> values;
    for (const auto& row : rows)
        values.push_back(row.*column);
    std::ranges::sort(values);
    const double median = (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
    return {values.front(), median, values.back()};
}

// The ends are values taken straight from the table and must match exactly. The median may be the
// mean of two values and so carry a rounding error, hence `DoubleEq`.
auto spreadsAs(Spread wanted) {
    return FieldsAre(wanted.low, DoubleEq(wanted.median), wanted.high);
}

// For columns whose median is left open. Both ends must still be reached, not merely kept within;
// equal ends, as in `spans(-1, -1)`, mean that all rows hold that one value.
auto spans(double low, double high) {
    return FieldsAre(low, testing::_, high);
}

TEST(FactoryRows, ThirtyClubsStandNearRealCitiesInSixDivisions) {
    const auto teams = factoryTeamRows();
    ASSERT_EQ(teams.size(), 30u);
    EXPECT_EQ(tally(teams, &FactoryTeamRow::ClubName).size(), 30u);
    EXPECT_EQ(tally(teams, &FactoryTeamRow::Division), (Counts{{"Atlantic", 5},
                                                               {"Central", 5},
                                                               {"Southeast", 5},
                                                               {"Southwest", 5},
                                                               {"Northwest", 5},
                                                               {"Pacific", 5}}));
    EXPECT_THAT(spread(teams, &FactoryTeamRow::ArenaCapacity), spans(17'000, 23'000));
    EXPECT_THAT(spread(teams, &FactoryTeamRow::CityPopulation), spans(190'000, 8'245'000));
    for (const FactoryTeamRow& team : teams) {
        // Projects a city onto the map at 10.2 units per degree: 100° west and 40° north land at x
        // = 1618 - 1020 = 598 and y = 700 - 408 = 292. A club may stand up to 21 units away, about
        // two degrees.
        const auto isNear = [&](const USCityRecord& city) {
            return std::hypot(1618 - 10.2 * city.LongitudeWest - team.MapX,
                              700 - 10.2 * city.LatitudeNorth - team.MapY) < 21;
        };
        EXPECT_TRUE(std::ranges::any_of(USCities(), isNear)) << team.TeamId;
    }
}

TEST(FactoryRows, PlayersStandTeamByTeamAndThenTheFreeAgents) {
    const auto players = factoryPlayerRows();
    ASSERT_EQ(players.size(), 454u);
    constexpr int rosterSizes[] = {13, 11, 12, 13, 13, 12, 12, 13, 12, 14, 14, 13, 12, 15, 13,
                                   13, 14, 12, 14, 14, 12, 13, 14, 13, 12, 13, 15, 14, 14, 12};
    // `id` is both the next expected player id and the start of the next roster. The span is taken
    // before the inner loop moves `id` on, so the first team covers ids 0 to 12 and the second
    // starts at 13. The sizes add up to 391, which leaves the last 63 of the 454 players as free
    // agents.
    int id = 0;
    for (int team = 0; team < 30; ++team) {
        const auto roster = std::span(players).subspan(id, rosterSizes[team]);
        EXPECT_THAT(spread(roster, &Athlete::TeamId), spans(team, team));
        // Counts the different positions on the roster. Team 2 is the one club that lacks a
        // position.
        EXPECT_EQ(tally(roster, &Athlete::Position).size(), team == 2 ? 4u : 5u) << team;
        for (const Athlete& player : roster)
            EXPECT_EQ(player.PlayerId, id++);
    }
    EXPECT_THAT(spread(std::span(players).subspan(id), &Athlete::TeamId), spans(-1, -1));
    EXPECT_EQ(tally(players, &Athlete::Position),
              (Counts{{"PG", 92}, {"SG", 92}, {"SF", 92}, {"PF", 95}, {"C", 83}}));
    EXPECT_EQ(tally(players, &FactoryPlayerRow::ImportTag), (Counts{{"", 316},
                                                                    {"2015", 25},
                                                                    {"HH", 28},
                                                                    {"IH", 23},
                                                                    {"SP", 19},
                                                                    {"PT", 17},
                                                                    {"EX", 10},
                                                                    {"HF", 9},
                                                                    {"CG", 6},
                                                                    {"IR", 1}}));
    EXPECT_THAT(spread(players, &Athlete::Age), spreadsAs({19, 27, 41}));
    EXPECT_THAT(spread(players, &Athlete::HeightCm), spans(175.9, 222.5));
    EXPECT_THAT(spread(players, &Athlete::WeightLb), spans(161, 317));
}

TEST(FactoryRows, PlayerNamesAreLatinAndKeepTheirLengths) {
    struct Lengths {
        // Starts above any expected length, so the first name added replaces it. `size` counts
        // bytes, which equals letters only because `isLatin` admits nothing beyond ASCII.
        std::size_t shortest = 99, longest = 0;
        void add(const std::string& name) {
            shortest = std::min(shortest, name.size());
            longest = std::max(longest, name.size());
        }
    };
    const auto isLatin = [](const std::string& name) {
        return std::ranges::all_of(name, [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '-' ||
                   c == '\'';
        });
    };
    Lengths first, last;
    Counts forms;
    const auto check = [&](const Athlete& athlete) {
        EXPECT_TRUE(isLatin(athlete.FirstName) && isLatin(athlete.LastName))
            << athlete.FirstName << " " << athlete.LastName;
        first.add(athlete.FirstName);
        last.add(athlete.LastName);
    };
    for (const Athlete& player : factoryPlayerRows()) {
        check(player);
        // Adds 0 or 1 per mark, so a last name with two hyphens counts once. Rookies go through
        // `check` but are not counted in `forms`.
        for (const char mark : {' ', '-', '\''})
            forms[std::string(1, mark)] += player.LastName.find(mark) != std::string::npos;
        forms["two first names"] += player.FirstName.find(' ') != std::string::npos;
    }
    for (const Athlete& rookie : factoryRookieRows())
        check(rookie);
    EXPECT_THAT(first, FieldsAre(2u, 15u));
    EXPECT_THAT(last, FieldsAre(3u, 16u));
    EXPECT_EQ(forms, (Counts{{" ", 6}, {"-", 5}, {"'", 2}, {"two first names", 2}}));
}

TEST(FactoryRows, StatLinesKeepTheirRangesAndMedians) {
    constexpr struct {
        // A pointer to a member of the shared base row, so one table serves both players and
        // rookies.
        double Athlete::*column;
        Spread players, rookies;
    } columns[] = {
        {&Athlete::Defence, {21, 68, 100}, {33, 58.3, 92.3}},
        {&Athlete::StatlineTurnovers, {0.25, 1.54, 4.6}, {0.87, 2.08, 3.7}},
        {&Athlete::StatlineFreeThrowAttempts, {0, 2.43, 10.2}, {0.75, 3, 5.92}},
        {&Athlete::StatlineFreeThrowPct, {0, 0.76, 0.933}, {0.376, 0.714, 0.888}},
        {&Athlete::StatlineTwoPointAttempts, {2.64, 7.175, 17.3}, {4.34, 8.17, 14.33}},
        {&Athlete::StatlineTwoPointPct, {0.294, 0.477, 0.75}, {0.381, 0.469, 0.563}},
        {&Athlete::StatlineThreePointAttempts, {0, 2.68, 9.6}, {0.07, 2.33, 6.13}},
        {&Athlete::StatlineThreePointPct, {0, 0.324, 0.484}, {0.075, 0.321, 0.418}},
        {&Athlete::StatlineOffensiveRebounds, {0.1, 0.985, 4.91}, {0.25, 0.9, 2.73}},
        {&Athlete::Flashiness, {1, 36, 100}, {1, 9, 56}},
        {&Athlete::StatlineDefensiveRebounds, {1.56, 3.94, 10.3}, {1.91, 4.46, 8.37}},
        {&Athlete::FastBreak, {2, 60, 100}, {18, 57, 92}},
        {&Athlete::StatlineAssists, {0.14, 1.975, 11.7}, {0.18, 1.94, 7.98}},
        {&Athlete::Personality, {8, 70, 100}, {29, 63, 100}},
        {&Athlete::Potential, {38, 66, 90}, {8, 63.2, 85.2}},
        {&Athlete::StatlineSteals, {0.13, 0.905, 2.21}, {0.17, 0.85, 2.47}},
        {&Athlete::StatlineBlocks, {0, 0.455, 4.03}, {0.05, 0.6, 2.41}},
        {&Athlete::Stamina, {20, 72, 100}, {39, 68, 91}},
    };
    const auto players = factoryPlayerRows();
    const auto rookies = factoryRookieRows();
    for (const auto& each : columns) {
        // `each` must be a reference: the difference of addresses gives the index of the failing
        // row in `columns`, which a copy would not.
        SCOPED_TRACE(&each - columns);
        EXPECT_THAT(spread(players, each.column), spreadsAs(each.players));
        EXPECT_THAT(spread(rookies, each.column), spreadsAs(each.rookies));
    }
}

TEST(FactoryRows, CentresAreTallAndReboundWhileGuardsPassAndShoot) {
    std::map<std::string, std::vector<Athlete>> at;
    for (const Athlete& player : factoryPlayerRows())
        at[player.Position].push_back(player);
    const auto typical = [&](const char* position, auto column) {
        // `at[position]` adds an empty list for a position that no player has, and `spread` cannot
        // work on one, so the names must match those in the table.
        return spread(at[position], column).median;
    };
    EXPECT_GT(typical("C", &Athlete::HeightCm), typical("PG", &Athlete::HeightCm) + 15);
    for (const auto column : {&Athlete::StatlineDefensiveRebounds, &Athlete::StatlineBlocks})
        EXPECT_GT(typical("C", column), 2 * typical("PG", column));
    for (const auto column : {&Athlete::StatlineAssists, &Athlete::StatlineThreePointAttempts})
        EXPECT_GT(typical("PG", column), 2 * typical("C", column));
}

TEST(FactoryRows, TheDraftClassStandsInTheOrderOfItsWageScale) {
    const auto rookies = factoryRookieRows();
    ASSERT_EQ(rookies.size(), 73u);
    for (int id = 0; const FactoryRookieRow& rookie : rookies) {
        // The wage falls by about 0.19 per place down to a floor: place 0 earns 4.50, place 10
        // about 2.60 and place 22 about 0.32, while from place 23 on the floor of 0.28 holds. The
        // tolerance allows for wages rounded to two decimals. This check has to come before the
        // line that raises `id`.
        EXPECT_NEAR(rookie.Salary, std::max(0.28, 4.5 - id / 5.26), 0.005);
        EXPECT_EQ(rookie.PlayerId, id++);
        EXPECT_EQ(rookie.TeamId, -3);
    }
    EXPECT_EQ(tally(rookies, &Athlete::Position),
              (Counts{{"PG", 11}, {"SG", 18}, {"SF", 16}, {"PF", 15}, {"C", 13}}));
    // A missing country would give 0 here rather than throw, and so fail as an ordinary mismatch.
    EXPECT_EQ(tally(rookies, &FactoryRookieRow::OriginTripleCountry)["USA"], 59);
    EXPECT_THAT(spread(rookies, &Athlete::Age), spreadsAs({18, 21, 24}));
    EXPECT_THAT(spread(rookies, &FactoryRookieRow::Overall), spreadsAs({36.4, 51.7, 74.1}));
    EXPECT_THAT(spread(rookies, &FactoryRookieRow::AmateurPoints), spreadsAs({7.7, 14.5, 25.2}));
    EXPECT_THAT(spread(rookies, &FactoryRookieRow::SignDesire), spreadsAs({61, 80, 100}));
}

TEST(FactoryRows, EveryTeamHasAHeadCoachAndAnAssistant) {
    const auto coaches = factoryCoachRows();
    ASSERT_EQ(coaches.size(), 113u);
    for (int id = 0; const Coach& coach : coaches) {
        // The first sixty rows go through the thirty teams twice, first with head coaches and then
        // with assistants: coach 42 is the assistant of team 12. The other 53 have no team. `id`
        // rises only in the last check, so all three see the same number.
        EXPECT_EQ(coach.TeamId, id < 60 ? id % 30 : -1);
        EXPECT_EQ(coach.StaffRole, id < 30 ? "HC" : id < 60 ? "AC" : "NA");
        EXPECT_EQ(coach.CoachId, id++);
    }
}

TEST(FactoryRows, CoachSkillsKeepTheirRangesAndTheMediansOfEachPost) {
    constexpr struct {
        int Coach::*column;
        Spread all;
        double heads, assistants, jobless;
    } skills[] = {
        {&Coach::ShotSelectionCoaching, {11, 60, 93}, 69.5, 57, 57},
        {&Coach::BallMovementCoaching, {13, 65, 95}, 70.5, 59.5, 55},
        {&Coach::ReboundingCoaching, {10, 64, 96}, 71.5, 54.5, 64},
        {&Coach::DefenceCoaching, {10, 62, 97}, 71.5, 58, 55},
        {&Coach::SystemCoaching, {15, 60, 96}, 65, 59, 58},
        {&Coach::ShootingDevelopment, {10, 62, 94}, 67, 62, 52},
        {&Coach::BallHandlingDevelopment, {11, 66, 91}, 69, 65, 60},
        {&Coach::ReboundingDevelopment, {11, 60, 90}, 65.5, 56.5, 53},
        {&Coach::DefenceDevelopment, {10, 65, 89}, 73, 65, 55},
        {&Coach::FitnessDevelopment, {10, 60, 98}, 56.5, 68.5, 56},
        {&Coach::TalentFinding, {10, 53, 89}, 45, 61, 52},
        {&Coach::PotentialFinding, {13, 53, 90}, 41.5, 60, 51},
        {&Coach::Persuasion, {12, 69, 92}, 77, 66.5, 61},
        {&Coach::Dedication, {10, 74, 100}, 80, 73, 54},
    };
    const auto coaches = factoryCoachRows();
    // The spans below cut the table at 30 and 60, which is undefined on a shorter one, so a wrong
    // size must end the test here.
    ASSERT_EQ(coaches.size(), 113u);
    const auto heads = std::span(coaches).first(30);
    const auto assistants = std::span(coaches).subspan(30, 30);
    const auto jobless = std::span(coaches).subspan(60);
    for (const auto& skill : skills) {
        SCOPED_TRACE(&skill - skills);
        EXPECT_THAT(spread(coaches, skill.column), spreadsAs(skill.all));
        // Skills are ints, so a median is a whole or a half number and can be compared exactly.
        // Halves occur only among the thirty heads and thirty assistants; the 53 jobless have a
        // single middle row.
        EXPECT_EQ(spread(heads, skill.column).median, skill.heads);
        EXPECT_EQ(spread(assistants, skill.column).median, skill.assistants);
        EXPECT_EQ(spread(jobless, skill.column).median, skill.jobless);
    }
    EXPECT_THAT(spread(heads, &Coach::Overall), spans(61, 78));
    EXPECT_THAT(spread(assistants, &Coach::Overall), spans(52, 73));
    EXPECT_THAT(spread(jobless, &Coach::Overall), spans(38, 83));
}

} // namespace
} // namespace zelvor
