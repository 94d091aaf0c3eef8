/*
 * Starts careers from the factory league and checks that the resulting tables agree with each
 * other: staff, contracts, money, divisions and schedule. Most cases take a finished league from
 * sampleLeague; those about leftovers and new franchises call StartNewSeason themselves, with the
 * user's team already set in vars. A league has 30 teams, or 31 when the user takes
 * newFranchiseId, and many expected numbers follow from that. The generators made here have fixed
 * seeds, so a failure repeats.
 */
#include "data/cities.h"
#include "league/check.h"
#include "league/factory.h"
#include "league/new_game.h"
#include "league/schedule.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gmock/gmock.h>

namespace zelvor {
namespace {

using namespace testing;

// The id bounds follow from the sizes. Of 454 players 63 are free agents, which leaves ids 0 to
// 390 for the rosters and 391 to 453 for the market. Of 133 coaches 73 are unemployed, which
// leaves 60: a head coach and an assistant for each of 30 teams.
TEST(FactoryLeague, IsSoundAndFullyStaffedButForScouts) {
    const DefaultLeague& defaults = sampleDefaults();
    EXPECT_THAT(checkLeague(defaults), IsEmpty());
    EXPECT_EQ(defaults.players.size(), 454u);
    EXPECT_EQ(defaults.Rookies.size(), 73u);
    EXPECT_EQ(defaults.Coaches.size(), 133u);
    EXPECT_THAT(defaults.FreeAgents, AllOf(SizeIs(63), Each(Ge(391))));
    EXPECT_THAT(defaults.Unemployed, AllOf(SizeIs(73), Each(Ge(60))));
    for (const TeamRecord& team : defaults.TeamInfo) {
        // Coach ids are laid out by team, so team 7 has head coach 7 and assistant 37. Tests
        // elsewhere address coaches by number and depend on this.
        EXPECT_EQ(team.HeadCoachId, team.TeamId);
        EXPECT_EQ(team.AssistantCoachId, 30 + team.TeamId);
        EXPECT_EQ(team.ScoutId, noCoach);
    }
    EXPECT_EQ(defaults.team(1).MapPosition, (MapPoint{892, 265}));
    EXPECT_EQ(factoryMapPosition(24), (MapPoint{370, 240}));
}

TEST(NewGame, IsSoundForEveryLeagueSizeAndSeasonLength) {
    for (TeamId user : {7, newFranchiseId})
        for (int games : seasonLengths) {
            const League league = sampleLeague({.userTeam = user, .gamesPerTeam = games});
            const int teams = user == newFranchiseId ? 31 : 30;
            EXPECT_THAT(checkLeague(league), IsEmpty());
            EXPECT_EQ(league.teamCount(), teams);
            // Each game takes up two teams, hence the halving: 30 games per team make 450 rows for
            // 30 teams and 465 for 31.
            EXPECT_EQ(std::ssize(league.Schedule), games * teams / 2);
            EXPECT_EQ(league.Coaches.size(), 153u);
        }
}

TEST(NewGame, StartsEveryPlayerAndTeamAfresh) {
    const League league = sampleLeague({.userTeam = 4});
    EXPECT_EQ(league.vars.StartArenaCapacity, 23'000);
    for (const PlayerRecord& player : league.players) {
        if (player.TeamId == noTeam)
            EXPECT_EQ(player.ContractYears, 0);
        else
            EXPECT_THAT(player.ContractYears, AllOf(Ge(1), Le(5)));
        // The limits are -5 and 6, widened by 0.01 because subtracting two doubles may miss them
        // by a rounding error.
        EXPECT_THAT(player.Expectation - player.Overall, AllOf(Gt(-5.01), Lt(6.01)));
        EXPECT_THAT(player.History.values, Each(SizeIs(1)));
        EXPECT_EQ(player.TrainingLoad(), 28);
    }
    for (const TeamRecord& team : league.TeamInfo) {
        EXPECT_THAT(team.Payroll, AllOf(Gt(46), Lt(82)));
        EXPECT_THAT(team.UserRelationship, AllOf(Ge(10), Le(99)));
        // At the start no pick has been traded, so under each kind of pick a team holds exactly
        // one, its own.
        EXPECT_THAT(team.Picks.values, Each(ElementsAre(team.TeamId)));
    }
}

TEST(NewGame, KeepsNothingOfAnEarlierCareerButTheMenusChoices) {
    League first;
    first.vars = {.UserTeamId = 3, .SaveSlotNumber = 2, .GamesPerTeam = 60};
    nextDifficulty(first.vars, false);

    League second = sampleLeague({.userTeam = newFranchiseId});
    // Both leagues get the same menu choices. Everything set on the second one after this line is
    // a leftover that the new season has to wipe, as are the 31 teams it was built with.
    second.vars = first.vars;
    second.TradesPossible = true;
    second.vars.SeasonEndMarker = SeasonEndMarker::Saved;
    second.vars.Records[RecordStat::Points].Regular = {61, "A. Nobody", 2020};
    second.playoffsStarted = PlayoffStage::EndOfYear;
    addNews(second, "Old news", "");

    for (League* league : {&first, &second}) {
        // Each league gets its own generator with the same seed. A shared one would give the
        // second league other draws, and the comparison below would fail without any leftover.
        Random random(5);
        StartNewSeason(*league, sampleDefaults(), sampleNames(), random);
    }
    EXPECT_TRUE(second == first);
    EXPECT_EQ(second.vars.SaveSlotNumber, 2);
    EXPECT_EQ(second.vars.DifficultyLevel, DifficultyLevel::Medium);
    EXPECT_EQ(second.vars.SalaryCap, 70.1);
    EXPECT_EQ(second.vars.TeamFunds, 25);
}

// The levels form a ring of three steps, and the flag given to nextDifficulty changes the funds:
// the level with a cap of 70.1 comes with 62 here, but with 25 in the test above, where the flag
// is false. Back at Rookie, the money is 92.8 and 9999 rather than the preset's 90 and 127.
TEST(NewGame, DifficultyComesRoundToARicherRookieLevel) {
    GameVariables vars{.SalaryCap = 1, .TeamFunds = 1, .GamesPerTeam = 80};
    const auto money = [&vars] { return std::pair(vars.SalaryCap, vars.TeamFunds); };
    presetNewGame(vars);
    EXPECT_THAT(money(), Pair(90, 127));
    // The preset also replaces the season length, here 80 games by 30.
    EXPECT_EQ(vars.GamesPerTeam, 30);
    nextDifficulty(vars, true);
    EXPECT_THAT(money(), Pair(70.1, 62));
    nextDifficulty(vars, false);
    EXPECT_THAT(money(), Pair(65.5, 12));
    nextDifficulty(vars, true);
    EXPECT_THAT(money(), Pair(92.8, 9999));
    EXPECT_EQ(textOf(vars.DifficultyLevel), "Rookie");
}

TEST(NewFranchise, StartsEmptyInItsCityAndJoinsItsConference) {
    DefaultLeague defaults = sampleDefaults();
    defaults.NewFranchiseLogo = Bytes{1, 2, 3};
    // Rows 289 and 290 are neighbours in the city table on either side of the change from "USA" to
    // "Int", so an index off by one shows up in the country.
    for (auto [row, country] : {std::pair(289, "USA"), std::pair(290, "Int")}) {
        Random random(row);
        League league;
        league.vars.UserTeamId = newFranchiseId;
        // The season has to start first, since foundFranchise fills in a thirty-first team that
        // must already exist.
        StartNewSeason(league, defaults, sampleNames(), random);
        foundFranchise(league, defaults, random, row, "Owls");

        const USCityRecord& city = USCities()[row];
        const TeamRecord& team = league.userTeam();
        EXPECT_EQ(teamName(team), city.CityName + " Owls");
        EXPECT_EQ(team.Country, country);
        EXPECT_THAT(team.ArenaName, StartsWith(city.CityName + " "));
        EXPECT_EQ(team.LogoImage, defaults.NewFranchiseLogo);
        EXPECT_THAT(league.userRoster(), IsEmpty());
        EXPECT_EQ(league.userStaff(StaffRole::HeadCoach), nullptr);
        EXPECT_EQ(league.vars.ScoutHours, 100);
        EXPECT_EQ(league.vars.MedicalLevel, 1);
        for (Conference conference : allOf<Conference>()) {
            const auto teams = conferenceTeams(league, conference);
            // The new team makes its own conference one larger: 16 and 15 add up to 31.
            EXPECT_EQ(teams.size(), conference == conferenceOf(team.Division) ? 16u : 15u);
            for (TeamId id : teams)
                EXPECT_EQ(conferenceOf(league.team(id).Division), conference);
        }
    }
}

TEST(NewFranchise, CitiesOnABorderFallIntoOneDivision) {
    using enum Division;
    // Each tuple gives west before north, the reverse of the record's fields. Neighbouring cases
    // differ by a thousandth of a degree: at 80.532 west, 39.742 north is Atlantic and 39.741 is
    // Southeast. Latitude 37.892 counts as south of the border at 89 west but as north of it at
    // 100 west.
    const std::tuple<double, double, Division> cases[] = {
        {80.532, 39.742, Atlantic}, {80.532, 39.741, Southeast},  {89, 37.893, Central},
        {89, 37.892, Southeast},    {114.042, 37.891, Southwest}, {100, 37.892, Northwest},
        {114.043, 41.994, Pacific}, {120, 41.995, Northwest},
    };
    for (auto [west, north, division] : cases)
        EXPECT_EQ(FindCitysDivision({.LatitudeNorth = north, .LongitudeWest = west}), division)
            << west << " " << north;
}

TEST(Schedule, ThirtyTeamsEachPlayOnceInEveryFifteenGames) {
    const League league = sampleLeague({.userTeam = 9});
    // Fifteen games have 30 places, so each team must appear exactly once per block. The
    // schedule's length is a multiple of 15 for 30 teams, which keeps the last subspan within
    // bounds.
    for (std::size_t start = 0; start < league.Schedule.size(); start += 15) {
        std::vector<int> games(30);
        for (const ScheduleEntry& game : std::span(league.Schedule).subspan(start, 15)) {
            ++games[game.HomeTeamId];
            ++games[game.AwayTeamId];
        }
        EXPECT_THAT(games, Each(1));
    }
    const std::vector<int> rows = userScheduleRows(league);
    EXPECT_EQ(rows.size(), 30u);
    EXPECT_EQ(league.vars.UserHomeGames, std::ranges::count_if(rows, [&](int row) {
                  return league.Schedule[row].HomeTeamId == 9;
              }));
}

// The 465 games offer 930 places, 30 for each of 31 teams on average. A team that falls short must
// be made up for by others at 31: one with 28 games needs two with 31.
TEST(Schedule, OfThirtyOneTeamsAtMostOneFallsShort) {
    League league = sampleLeague({.userTeam = newFranchiseId});
    Random random(3);
    for (int season = 0; season < 60; ++season) {
        // The league and the generator are reused, so each round draws another schedule, and
        // GamesScheduled has to be counted from zero again or it would soon pass 31.
        ScheduleCreate(league, random);
        ASSERT_EQ(league.Schedule.size(), 465u);
        std::vector<int> games;
        for (const TeamRecord& team : league.TeamInfo)
            games.push_back(team.GamesScheduled);
        EXPECT_THAT(games, AllOf(Each(Le(31)), Contains(Lt(30)).Times(Le(1))));
    }
}

} // namespace
} // namespace zelvor
