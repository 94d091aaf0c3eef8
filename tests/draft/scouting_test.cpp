/*
 * Tries the scouting rules on a sample league without any screen: hours spent on a young player,
 * invitations to the draft, trips abroad, and the texts for grades and projections. The fixture
 * puts a scout on the user's team; the tests then set his skills, the hours left and the country
 * before they call a rule. Hours in league.vars are what scouting, invitations and trips all draw
 * on.
 */
#include "draft/generation.h"
#include "draft/scouting.h"
#include "draft/world_scouting.h"
#include "league/moves.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelvor {
namespace {

struct Scouting : testing::Test {
    League league = sampleLeague();
    GameVariables& vars = league.vars;
    Random random{1};

    // skill() dereferences the user's scout, so one must be in post before a test body runs.
    Scouting() { moveCoach(league, league.Unemployed.front(), vars.UserTeamId, StaffRole::Scout); }

    double& skill(CoachSkill which) { return league.userStaff(StaffRole::Scout)->Skills[which]; }
    void choose(std::string_view name) {
        // The search result isn't checked, so the name must stand in the table exactly.
        chooseCountry(vars, *std::ranges::find(worldCountries(), name, &Country::Name));
    }
    TripResult explore() { return exploreCountry(league, sampleNames(), random); }
    // Makes prospects without a trip, so no hours are spent. The country is chosen first, and with
    // an empty list to start from each id equals its place.
    void findProspects(int count) {
        choose("Spain");
        for (int id = 0; id < count; ++id)
            league.Prospects.push_back(GererateNewProspects(league, sampleNames(), random, id));
    }
};

TEST_F(Scouting, AnHourAlwaysShowsTheStatLineAndTheLastHourIsTheLast) {
    skill(CoachSkill::TalentFinding) = skill(CoachSkill::PotentialFinding) = 0;
    vars.ScoutHours = 1;
    EXPECT_TRUE(scoutForAnHour(league, random, Pool::Rookies, 3));
    EXPECT_EQ(std::ranges::count(league.rookie(3).Known, true), 1);
    EXPECT_TRUE(league.rookie(3).Known[Scouted::Stats]);

    // Comparing the whole league proves that a refused hour leaves no trace in it.
    const League before = league;
    EXPECT_FALSE(scoutForAnHour(league, random, Pool::Rookies, 4));
    EXPECT_TRUE(league == before);
}

TEST_F(Scouting, KnowledgeOnlyGrowsAndTheOverallShowsWithTheFourteenthFact) {
    skill(CoachSkill::TalentFinding) = 20;
    skill(CoachSkill::PotentialFinding) = 100;
    vars.ScoutHours = 200;
    const PlayerRecord& rookie = league.rookie(0);
    // There is no step expression: the loop runs until an hour is refused, and 200 hours are
    // enough for a count of 17.
    for (int known = 0; scoutForAnHour(league, random, Pool::Rookies, 0);) {
        ASSERT_GE(scoutingCount(rookie), known);
        known = scoutingCount(rookie);
        ASSERT_EQ(rookie.Known[Scouted::Overall], known >= 14);
    }
    EXPECT_EQ(scoutingCount(rookie), 17);
    EXPECT_TRUE(rookie.Known[Scouted::Potential]);
}

TEST_F(Scouting, AnInvitedProspectIsOnePersonInBothLists) {
    findProspects(2);
    skill(CoachSkill::Persuasion) = 100;
    league.Prospects[1].Morale = 99.9;
    // An accepted prospect is appended, so his place and new id are the old size of the list.
    const int place = static_cast<int>(league.Rookies.size());
    ASSERT_EQ(inviteToDraft(league, random, 1), InviteResult::Accepted);
    EXPECT_EQ(league.rookie(place).PlayerId, place);
    EXPECT_EQ(league.rookie(place).Morale, 100);

    // Knowledge has to pass both ways: an hour spent on the prospect shows in the rookie, and a
    // fact set on the rookie shows through youngPlayer.
    scoutForAnHour(league, random, Pool::Prospects, 1);
    EXPECT_TRUE(league.rookie(place).Known[Scouted::Stats]);
    league.rookie(place).Known[Scouted::Overall] = true;
    EXPECT_TRUE(youngPlayer(league, Pool::Prospects, 1).Known[Scouted::Overall]);
    EXPECT_EQ(inviteToDraft(league, random, 1), InviteResult::NotPossible);
}

TEST_F(Scouting, ARefusalCostsTheHourButOnlyAcceptancesCountTowardsTheFive) {
    findProspects(6);
    vars.ScoutHours = 10;
    skill(CoachSkill::Persuasion) = 0;
    league.Prospects[0].Morale = 0.01;
    EXPECT_EQ(inviteToDraft(league, random, 0), InviteResult::Refused);
    EXPECT_EQ(league.Prospects[0].Morale, 0);

    skill(CoachSkill::Persuasion) = 100;
    for (int id = 0; id < 5; ++id)
        EXPECT_EQ(inviteToDraft(league, random, id), InviteResult::Accepted);
    EXPECT_EQ(inviteToDraft(league, random, 5), InviteResult::NotPossible);
    // 10 hours less one refusal and five acceptances leaves 4; the last call, which isn't
    // possible, is free.
    EXPECT_EQ(vars.ScoutHours, 4);
}

TEST_F(Scouting, ATripNeedsItsExactHoursButCostsOnlyTheWholeOnes) {
    EXPECT_EQ(explore(), TripResult::NoCountry);
    chooseCountry(vars, {"Far", 0, 4, 34.87, 71.15}); // 21.128 hours
    vars.ScoutHours = 21;
    EXPECT_EQ(explore(), TripResult::NoTime);
    vars.ScoutHours = 22;
    EXPECT_EQ(explore(), TripResult::Explored);
    EXPECT_EQ(vars.ScoutHours, 1);
    EXPECT_FALSE(league.Prospects.empty());
    // The one hour left wouldn't pay for the trip, yet the answer isn't NoTime: a finished trip is
    // reported first.
    EXPECT_EQ(explore(), TripResult::AlreadyExplored);

    planNewTrip(vars);
    EXPECT_EQ(explore(), TripResult::NoCountry);
    moveCoach(league, league.userTeam().ScoutId, noTeam);
    // No country is chosen at this point either, so the missing scout is reported ahead of it.
    EXPECT_EQ(explore(), TripResult::NoScout);
}

TEST_F(Scouting, ACountryLiesAtItsFirstCityFromTheCheapestTripToTheDearest) {
    const struct {
        std::string_view country;
        double north, east, hours;
        int charged;
    } trips[] = {
        {"United States of America", 32.367, -99.667, 4.2966, 4},
        {"Afghanistan", 34.87, 71.15, 21.128, 21},
        {"New Zealand", -36.85, 174.76, 38.661, 38},
    };
    for (const auto& trip : trips) {
        SCOPED_TRACE(trip.country);
        const Country& country = *std::ranges::find(worldCountries(), trip.country, &Country::Name);
        EXPECT_EQ(country.North, trip.north);
        EXPECT_EQ(country.East, trip.east);
        EXPECT_NEAR(tripHours(country.North, country.East), trip.hours, 1e-9);
        // The hours are refilled for each lap, since 60 would not cover all three trips at 4 + 21
        // + 38 = 63.
        vars.ScoutHours = 60;
        planNewTrip(vars);
        chooseCountry(vars, country);
        EXPECT_EQ(explore(), TripResult::Explored);
        EXPECT_EQ(vars.ScoutHours, 60 - trip.charged);
    }
    const auto hours = [](const Country& country) {
        return tripHours(country.North, country.East);
    };
    EXPECT_EQ(std::ranges::min(worldCountries(), {}, hours).Name, trips[0].country);
    EXPECT_EQ(std::ranges::max(worldCountries(), {}, hours).Name, trips[2].country);
}

TEST(ScoutingReport, GradesAndProjectionsChangeAtTheirThresholds) {
    EXPECT_EQ(PotentialGrade(95, Pool::Prospects), "A");
    EXPECT_EQ(PotentialGrade(95, Pool::Rookies), "A+");
    EXPECT_EQ(PotentialGrade(6.5, Pool::Rookies), "F");
    EXPECT_EQ(PotentialGrade(6, Pool::Prospects), "F-");
    // Place 17 still reads as the middle of the first round and 18 as its end; 60 reads as
    // undrafted.
    EXPECT_EQ(DraftProjection(17), "首轮中段");
    EXPECT_EQ(DraftProjection(18), "首轮末尾");
    EXPECT_EQ(DraftProjection(60), "选秀落选");
}

} // namespace
} // namespace zelvor
