/*
 * Steps one player's traits and checks what they do to him and a teammate, when they run out and
 * what lets him gain new ones. The tests share a player whose mood is set so that a step gives him
 * nothing, and each then changes the one condition it is about. Effects are read after single
 * steps. Gains depend on chance, so they are collected over thousands of steps that all begin from
 * the same state.
 */
#include "development/traits.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gtest/gtest.h>

#include <map>

namespace zelvor {
namespace {

struct Traits : testing::Test {
    League league = sampleLeague();
    Random random{11};
    PlayerId id = league.roster(3)[0];
    // Bound to the first player of team 3 once and for all. A test that changes id makes step act
    // on someone else while this reference stays where it is.
    PlayerRecord& player = league.player(id);

    /// In this mood he can gain nothing.
    Traits() {
        player.Traits = {};
        player.Flashiness = 50;
        player.Personality = 60;
        player.Morale = player.Energy = 80;
    }

    void step() { ProgressAllTraits(league, random, id); }

    /// What he gains in many single steps from his present state, and for how long.
    std::map<Trait, double> gains() {
        const PlayerRecord start = player;
        std::map<Trait, double> gained;
        // The random source runs on from trial to trial while the player is put back, so 3000
        // trials show what he can gain from one state. His teammates are not put back.
        for (int trial = 0; trial < 3000; ++trial) {
            step();
            for (Trait trait : allOf<Trait>())
                if (player.Traits[trait] > start.Traits[trait])
                    gained[trait] = player.Traits[trait];
            player = start;
        }
        return gained;
    }
};

TEST_F(Traits, ATimedTraitActsOnHimAndATeammateUntilItRunsOut) {
    // The sum over the team catches the loss whichever teammate suffers it.
    const auto teamMorale = [&] {
        double sum = 0;
        for (PlayerId mate : league.roster(3))
            sum += league.player(mate).Morale;
        return sum;
    };
    const double before = teamMorale();
    // Two steps use the trait up and the third must change nothing. Each of the two takes 8/30 of
    // flashiness, 7/30 of personality and 100/30 of team morale.
    player.Traits[Trait::Jerk] = 2;
    step();
    step();
    EXPECT_FALSE(player.has(Trait::Jerk));
    step();
    EXPECT_NEAR(player.Flashiness, 50 - 16. / 30, 1e-9);
    EXPECT_NEAR(player.Personality, 60 - 14. / 30, 1e-9);
    EXPECT_NEAR(teamMorale(), before - 200. / 30, 1e-9);
}

TEST_F(Traits, TheLastGrowthBonusWinsAndLastsOneStep) {
    // Both traits set the same bonus; the result is one value, not a sum.
    player.Traits[Trait::Crazy] = player.Traits[Trait::Rager] = 1;
    player.Energy = 99;
    step();
    EXPECT_EQ(player.TraitGrowthBonus, 100);
    EXPECT_EQ(player.Energy, 100);
    step();
    EXPECT_EQ(player.TraitGrowthBonus, 0);
}

TEST_F(Traits, AFreeAgentHasNoTeammateToAffect) {
    id = league.FreeAgents[0];
    league.player(id).Traits[Trait::FloorCoach] = league.player(id).Traits[Trait::Jerk] = 1;
    League expected = league;
    step();
    // His own record may change, so it is copied across before the comparison. Any difference that
    // remains would be an effect on someone else.
    expected.player(id) = league.player(id);
    EXPECT_TRUE(league == expected);
}

TEST_F(Traits, HisMoodDecidesWhatHeCanGain) {
    EXPECT_TRUE(gains().empty());
    player.Personality = 55;
    player.Morale = 30;
    // The numbers are the durations a new trait starts with.
    const std::map<Trait, double> expected{{Trait::Crazy, 12},
                                           {Trait::Jerk, 6},
                                           {Trait::Rager, 12},
                                           {Trait::MoodSwings, 9},
                                           {Trait::JunkFoodAddict, 12}};
    EXPECT_EQ(gains(), expected);
}

TEST_F(Traits, SixTraitsLeaveRoomOnlyForTheHallOfFame) {
    // Low morale keeps the mood from being what blocks new traits; the six he holds must do that.
    player.Morale = 30;
    for (Trait trait : {Trait::DaddysBoy, Trait::Explosive, Trait::GoodLooking, Trait::Showman,
                        Trait::InternationalHero, Trait::BoringToWatch})
        player.Traits[trait] = 1;
    // Twelve and three are not enough without an award as most valuable player, which is added
    // below.
    player.AwardYears[Award::AllStar].resize(12);
    player.AwardYears[Award::Championship].resize(3);
    EXPECT_TRUE(gains().empty());

    player.AwardYears[Award::Mvp].resize(1);
    // A negative count must not swallow the new trait: it ends at 1, not at 0.
    player.NewTraitCount = -1;
    step();
    EXPECT_TRUE(player.has(Trait::FutureHallOfFamer));
    EXPECT_EQ(player.NewTraitCount, 1);
}

TEST_F(Traits, LoyaltyComesWithRegularSeasonGamesForOneTeam) {
    player.Morale = 85;
    player.Overall = 75;
    player.TenureTeamId = 3;
    // The first loyalty trait becomes possible at 96 games and the second at 156, so each
    // threshold is tried on both sides. The count is the one before the step.
    for (auto [games, traits] : {std::pair{95, 0u}, {96, 1u}, {155, 1u}, {156, 2u}}) {
        player.GamesWithTeam = games;
        EXPECT_EQ(gains().size(), traits) << games;
    }

    // A team other than the one remembered starts the count again at 1. The step in the playoffs
    // then adds nothing.
    player.TenureTeamId = 4;
    step();
    league.playoffsStarted = PlayoffStage::FirstRound;
    step();
    EXPECT_EQ(player.GamesWithTeam, 1);
    EXPECT_EQ(player.TenureGames, 1);
}

} // namespace
} // namespace zelvor
