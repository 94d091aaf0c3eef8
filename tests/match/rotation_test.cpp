#include "match/engine/rotation.h"
#include "support/sample_match.h"

namespace zelvor::engine {
namespace {

using enum CourtPosition;
using enum Side;

class Rotation : public SampleMatch {
protected:
    /// The home side becomes these players, and `before` their lineup.
    void field(std::vector<std::pair<CourtPosition, int>> positionsAndMinutes, TeamId home = 1,
               RunMode mode = RunMode::SimulateAll) {
        tipOff(home, 2, mode);
        match.Home.resize(positionsAndMinutes.size());
        for (int slot = 0; const auto& [position, minutes] : positionsAndMinutes) {
            PlayerRecord& player = at(Home, slot++);
            player.Position = position;
            player.PlannedMinutes = minutes;
            player.Energy = 100;
        }
        before = match.Home;
    }

    /// Where each player of the lineup stood `before`.
    std::vector<int> order() const {
        std::vector<int> places;
        for (PlayerId id : match.Home)
            places.push_back(static_cast<int>(std::ranges::find(before, id) - before.begin()));
        return places;
    }

    Lineup before;
};

TEST_F(Rotation, WhoFoulsOutIsReplacedByHisPositionThenByAnyoneThenNotAtAll) {
    field({{C, 0}, {PF, 0}, {SF, 0}, {SG, 0}, {PG, 0}, {PF, 0}, {C, 0}, {C, 0}});
    at(Home, 6).InjuryGames = 1;
    at(Home, 1).InjuryGames = 2;
    for (int slot : {0, 3, 4})
        at(Home, slot).GameFouls = 6;
    Court court(league, random, match);
    for (int slot : {1, 0, 4, 3})
        CheckFoulOut(court.squads[Home], slot);
    EXPECT_EQ(order(), (std::vector{7, 1, 2, 3, 5, 4, 6, 0}));
}

TEST_F(Rotation, TheFiveWithMoreMinutesChooseTheirPlacesFirst) {
    field({{PG, 20}, {PG, 32}, {SG, 26}, {PF, 30}, {SF, 28}, {C, 48}});
    Court court(league, random, match);
    AutoOrderTopFive(court.squads[Home]);
    EXPECT_EQ(order(), (std::vector{0, 3, 4, 2, 1, 5}));
}

TEST_F(Rotation, ATiredBenchStaysSeatedUntilItsBestAreWantedToFinish) {
    field({{C, 5}, {PF, 48}, {SF, 48}, {SG, 48}, {PG, 48}, {C, 32}});
    at(Home, 5).Energy = 90;
    Court court(league, random, match);
    const auto rotateAt = [&](int minutes) {
        match.clock = {PeriodName::Fourth, 0, minutes, 30};
        for (int round = 0; round < 200; ++round)
            CPUsubs(court, court.squads[Home]);
    };
    rotateAt(7);
    EXPECT_EQ(match.Home, before);
    rotateAt(5);
    EXPECT_EQ(order(), (std::vector{5, 1, 2, 3, 4, 0}));
}

TEST_F(Rotation, OnlyTheWatchingUserKeepsHisFive) {
    league.vars.MedicalLevel = 20;
    tipOff(0, 1, RunMode::Watch);
    forAll([](PlayerRecord& player) { player.DefensiveIntensity = -5; });
    const Lineup user = match.Home, computer = match.Away;
    playPeriod(league, random, match);
    EXPECT_EQ(match.Home, user);
    EXPECT_NE(match.Away, computer);
}

TEST_F(Rotation, HalfTimeRestoresTheStartersExceptThoseInFoulTrouble) {
    field({{C, 10}, {PF, 12}, {SF, 30}, {SG, 31}, {PG, 32}, {C, 33}, {PF, 34}});
    at(Home, 2).GameFouls = 3;
    at(Home, 6).GameFouls = 4;
    finish(PeriodName::Second);
    EXPECT_EQ(order(), (std::vector{5, 1, 2, 3, 4, 6, 0}));
}

TEST_F(Rotation, AtHalfTimeTheWatchingUserKeepsHisOrderButLosesHisStartersInTrouble) {
    field({{C, 10}, {PF, 12}, {SF, 30}, {SG, 31}, {PG, 32}, {SF, 33}, {PG, 34}}, 0, RunMode::Watch);
    at(Home, 0).GameFouls = 3;
    at(Home, 2).GameFouls = 4;
    at(Home, 4).InjuryGames = 1;
    finish(PeriodName::Second);
    EXPECT_EQ(order(), (std::vector{0, 1, 5, 3, 6, 2, 4}));
}

/// Players who shoot ten twos a game and make none, nor any free throw.
void neverScores(PlayerRecord& player) {
    player.Statline.TwoPointPct = player.Statline.ThreePointPct = 0;
    player.Statline.FreeThrowPct = 0;
}

TEST_F(Rotation, InOvertimeAFiveWhoCouldHardlyScoreMakeWayForThoseWhoCan) {
    field({{C, 48}, {PF, 48}, {SF, 48}, {SG, 48}, {PG, 48}, {C, 0}, {SF, 0}, {PG, 0}, {SG, 0}});
    for (int slot = 0; slot < 5; ++slot)
        neverScores(at(Home, slot));
    at(Home, 8).GameFouls = foulOutLimit;
    Court court(league, random, match);
    match.clock = {PeriodName::Overtime, 1, 3, 0};
    const Lineup computer = match.Away;
    for (Squad& squad : court.squads)
        keepAScoringFive(court, squad);
    // The three who may come in do, at their places; the fouled-out scorer stays seated.
    std::vector<int> onCourt = order();
    onCourt.resize(playersOnCourt);
    std::ranges::sort(onCourt);
    EXPECT_EQ(std::vector(onCourt.begin() + 2, onCourt.end()), (std::vector{5, 6, 7}));
    EXPECT_EQ(match.Home[8], before[8]);
    EXPECT_EQ(match.Away, computer); // A five that scores stays.
}

TEST_F(Rotation, AnOvertimeBetweenFivesWhoCannotScoreEndsOnceTheBenchesComeIn) {
    tipOff(1, 2);
    league.vars.MedicalLevel = 20;
    for (Side side : bothSides)
        for (int slot = 0; const PlayerId id : match.lineup(side)) {
            PlayerRecord& player = league.player(id);
            player.PlannedMinutes = slot < playersOnCourt ? 48 : 0;
            player.Stamina = 1000;
            if (slot++ < playersOnCourt)
                neverScores(player);
        }
    finish(PeriodName::Fourth);
    while (!match.isOver() && match.clock.OTVariable <= 6) {
        resumePlay(league, random, match);
        playPeriod(league, random, match);
        endPeriod(league, random, match);
    }
    EXPECT_TRUE(match.isOver());
    EXPECT_LE(match.clock.OTVariable, 3);
}

} // namespace
} // namespace zelvor::engine
