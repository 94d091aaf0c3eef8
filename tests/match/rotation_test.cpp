#include "match/engine/court_odds.h"
#include "match/engine/rotation.h"
#include "support/sample_match.h"

#include <algorithm>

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

/// A player who takes `twos` a game at `accuracy` and blocks `blocks` a minute, and does nothing
/// else: he neither steals, loses the ball nor draws a foul, and at the intensity of -6 a defender
/// of 84 neither fouls nor contests a shot.
void playsPlainly(PlayerRecord& player, double twos, double accuracy, double blocks = 0) {
    player.Statline = {.TwoPointAttempts = twos, .TwoPointPct = accuracy, .Blocks = 30 * blocks};
    player.DefensiveIntensity = -6;
    player.OffensiveIntensity = 0;
    player.Defence = 84;
    player.Energy = 100;
}

/// Five who are planned for the whole game, and five who are not.
const std::vector<std::pair<CourtPosition, int>> fiveAndABench{
    {C, 48}, {PF, 48}, {SF, 48}, {SG, 48}, {PG, 48}, {C, 0}, {PF, 0}, {SF, 0}, {SG, 0}, {PG, 0}};

/// The five on the court, in the order of their ids.
std::vector<PlayerId> fiveOf(const Lineup& lineup) {
    std::vector<PlayerId> five(lineup.begin(), lineup.begin() + playersOnCourt);
    std::ranges::sort(five);
    return five;
}

// A five of whom nobody shoots leaves the shot to its last man, who may be its worst: the five's
// chance is his. Here four of them would score, and the fifth, a centre, makes a two when 0.1755
// of a plain shot less 60 for the coldest hand, 940, beats a draw of 1 to 1000 plus 124.2 for the
// most tired: on 40 draws, a chance of exactly 4 in 100, which settles an overtime. At 0.1745 he
// makes it on 39.
TEST_F(Rotation, InOvertimeAFiveOfWhomNobodyShootsIsJudgedByItsWorstAndStaysFromFourInAHundred) {
    for (const auto& [accuracy, chance] :
         {std::pair{0.1755, leastScoringChance}, std::pair{0.1745, 0.039}}) {
        field(fiveAndABench);
        forAll([](PlayerRecord& player) { playsPlainly(player, 10, 0.5); });
        for (int slot = 0; slot < playersOnCourt; ++slot)
            playsPlainly(at(Home, slot), 0, slot == 0 ? accuracy : 0.5);
        match.clock = {PeriodName::Overtime, 1, 3, 0};
        Court court(league, random, match);
        Squad& home = court.squads[Home];
        EXPECT_EQ(oddsAgainst(court, home).chance(attackersOf(court, home)), chance) << accuracy;
        keepAScoringFive(court, home);
        EXPECT_EQ(match.Home == before, chance >= leastScoringChance) << accuracy;
    }
}

// Before each step of an overtime, and only then, a side that could hardly score brings on its five
// who score most, and a second round answers what the other side brought on. Here the home five
// score on 3 in 10 against the away five, who never score; each of the away bench blocks a two on
// 539 draws of 1000, so that the home five could hardly score once they have come in.
TEST_F(Rotation, OnlyInOvertimeAStepBringsOnFivesWhoScoreAndTheSecondRoundAnswersTheFirst) {
    for (const bool overtime : {false, true}) {
        field(fiveAndABench);
        league.vars.MedicalLevel = 20;
        forAll(Home, [](PlayerRecord& player) { playsPlainly(player, 10, 0.9); });
        forAll(Away, [](PlayerRecord& player) {
            playsPlainly(player, 10, 0.9, 1);
            player.PlannedMinutes = 0;
        });
        for (int slot = 0; slot < playersOnCourt; ++slot) {
            playsPlainly(at(Home, slot), 10, 0.45);
            playsPlainly(at(Away, slot), 10, 0);
            at(Away, slot).PlannedMinutes = 48;
        }
        const Lineup away = match.Away;
        match.clock = {overtime ? PeriodName::Overtime : PeriodName::Fourth, overtime, 3, 0};
        step(league, random, match);

        const std::vector<PlayerId> homeBench(before.begin() + playersOnCourt, before.end());
        EXPECT_EQ(fiveOf(match.Home), overtime ? homeBench : fiveOf(before)) << overtime;
        const std::vector<PlayerId> awayFive = fiveOf(match.Away), awayStarters = fiveOf(away);
        std::vector<PlayerId> stayed;
        std::ranges::set_intersection(awayFive, awayStarters, std::back_inserter(stayed));
        EXPECT_EQ(std::ssize(stayed), overtime ? 0 : playersOnCourt) << overtime;
    }
}

/// Club 1 grows to `size` players, copies of its first.
void growClub(League& league, int size) {
    const PlayerRecord model = league.player(league.roster(1).front());
    while (league.rosterSize(1) < size) {
        PlayerRecord player = model;
        player.PlayerId = static_cast<PlayerId>(league.players.size());
        league.roster(1).push_back(player.PlayerId);
        league.players.push_back(std::move(player));
    }
}

// A file may give a club hundreds of players. In overtime the rotation looks at its fifteen who
// score most from the field by their figures, and never at every five of them.
TEST_F(Rotation, InOvertimeAClubOfHundredsBringsOnItsFiveWhoScoreMost) {
    constexpr int clubSize = 800;
    growClub(league, clubSize);
    tipOff(1, 2);
    ASSERT_EQ(std::ssize(match.Home), clubSize);
    forAll(Home, [](PlayerRecord& player) {
        playsPlainly(player, 10, 0.3);
        player.InjuryGames = 0;
    });
    for (int slot = 0; slot < playersOnCourt; ++slot)
        neverScores(at(Home, slot));
    std::vector<PlayerId> scorers;
    for (int place : {100, 250, 400, 550, 799}) {
        at(Home, place).Statline.TwoPointPct = 0.6;
        scorers.push_back(match.Home[place]);
    }
    std::ranges::sort(scorers);
    match.clock = {PeriodName::Overtime, 1, 3, 0};
    Court court(league, random, match);
    keepAScoringFive(court, court.squads[Home]);
    EXPECT_EQ(fiveOf(match.Home), scorers);
}

// The fifteen are those who score most from the field by their own figures, as the roster rule
// reckons them, even where five others would score more by the engine's odds: here fifteen who
// make 0.6 of their twos and lose the ball 50 times a game, and five who make 0.5 and never do.
TEST_F(Rotation, InOvertimeOnlyTheFifteenWhoScoreMostFromTheFieldAreLookedAt) {
    growClub(league, 25);
    tipOff(1, 2);
    before = match.Home;
    forAll(Home, [](PlayerRecord& player) {
        playsPlainly(player, 10, 0.6);
        player.Statline.Turnovers = 50;
        player.InjuryGames = 0;
    });
    for (int slot = 0; slot < playersOnCourt; ++slot)
        neverScores(at(Home, slot));
    std::vector<PlayerId> sureHands;
    for (int place = 20; place < 25; ++place) {
        playsPlainly(at(Home, place), 10, 0.5);
        sureHands.push_back(match.Home[place]);
    }
    match.clock = {PeriodName::Overtime, 1, 3, 0};
    Court court(league, random, match);
    keepAScoringFive(court, court.squads[Home]);
    const std::vector<PlayerId> five = fiveOf(match.Home);
    EXPECT_TRUE(std::ranges::none_of(
        five, [&](PlayerId id) { return std::ranges::find(sureHands, id) != sureHands.end(); }));
    EXPECT_TRUE(std::ranges::none_of(five, [&](PlayerId id) {
        return std::ranges::find(before, id) < before.begin() + playersOnCourt;
    }));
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
