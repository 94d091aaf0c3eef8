/*
 * Advances the user's day and checks scouting hours, injuries and perks, along with the sale of
 * perks and jerseys. The tests share one of the user's players by reference and a seeded random
 * source. They repeat days past the point where an injury or perk ends, which shows that its
 * effect ends with it.
 */
#include "development/merchandise.h"
#include "development/perks.h"
#include "development/user_day.h"
#include "league/moves.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

struct UserDay : testing::Test {
    League league = sampleLeague();
    Random random{5};
    PlayerId id = league.userRoster()[0];
    PlayerRecord& player = league.player(id);
};

TEST_F(UserDay, OnlyAScoutEarnsHoursUpToSixty) {
    // The scout has to be in post first, because the next line goes through the pointer to him.
    moveCoach(league, league.Unemployed[0], league.vars.UserTeamId, StaffRole::Scout);
    league.userStaff(StaffRole::Scout)->Skills[CoachSkill::Dedication] = 50;
    league.vars.ScoutHours = 0;
    progressUserDay(league, random);
    // A day's hours vary by chance, hence the wide margin around 11.
    EXPECT_NEAR(league.vars.ScoutHours, 11, 3);
    league.vars.ScoutHours = 58;
    progressUserDay(league, random);
    // Starting from 58, the day's hours would pass the limit and are cut off at 60.
    EXPECT_EQ(league.vars.ScoutHours, 60);

    league.vars.ScoutHours = 5;
    league.userTeam().ScoutId = noCoach;
    progressUserDay(league, random);
    EXPECT_EQ(league.vars.ScoutHours, 5);
}

TEST_F(UserDay, InjuriesHealEverywhereAndOnlyInjuredFreeAgentsGrow) {
    PlayerRecord &rival = league.player(league.roster(29)[0]),
                 &hurt = league.player(league.FreeAgents[0]);
    // A copy, unlike the two references above, so that it keeps his state from before the days
    // pass.
    const PlayerRecord fit = league.player(league.FreeAgents[1]);
    rival.InjuryGames = 1;
    rival.Morale = 0;
    rival.Confidence = 40;
    hurt.InjuryGames = 3;
    // One day more than the longer injury lasts.
    for (int day = 0; day < 4; ++day)
        progressUserDay(league, random);

    EXPECT_EQ(rival.InjuryGames, 0);
    // The one injured day costs a point of confidence, while morale is lifted from 0 to its lowest
    // value of 1. The healthy days after it take nothing more.
    EXPECT_EQ(rival.Morale, 1);
    EXPECT_EQ(rival.Confidence, 39);
    EXPECT_EQ(rival.LastGameForm, -2);
    EXPECT_EQ(hurt.History[Rating::Passing].size(), 3);
    EXPECT_EQ(hurt.History[Rating::Flashiness].size(), 3);
    // The healthy free agent must not change in any field.
    EXPECT_TRUE(league.player(fit.PlayerId) == fit);
}

TEST_F(UserDay, PerksCostMoneyStackAndActForTheGamesBought) {
    league.vars.TeamFunds = 0.04;
    player.Morale = 50;
    player.Energy = 99;
    player.Expectation = 40;
    EXPECT_TRUE(buyPerk(league, id, Perk::Perk1));
    EXPECT_TRUE(buyPerk(league, id, Perk::Perk1));
    EXPECT_FALSE(buyPerk(league, id, Perk::Perk3));
    // The two purchases at 0.02 use up the funds exactly, and the refused one takes nothing.
    EXPECT_EQ(league.vars.TeamFunds, 0);
    EXPECT_EQ(player.PerkGamesLeft[Perk::Perk1], 6);

    // Two days more than the 6 games bought. Six times 3 lifts morale from 50 to 68; eight times
    // would give 74.
    for (int day = 0; day < 8; ++day)
        progressUserDay(league, random);
    EXPECT_EQ(player.PerkGamesLeft[Perk::Perk1], 0);
    EXPECT_EQ(player.Morale, 68);
    EXPECT_EQ(player.Energy, 100);
    EXPECT_NEAR(player.Expectation, 42, 1e-9);
}

TEST_F(UserDay, JerseysSellByFameAtHomeThenAbroadWhileTheStockLasts) {
    player.Traits = {};
    player.Traits[Trait::HometownHero] = player.Traits[Trait::InternationalHero] = 1;
    player.Overall = 70;
    player.Flashiness = 60;
    player.MerchStock = 5000;
    // A copy of the random source draws the same numbers the sale is about to draw. It must be
    // taken before the sale and used in the same order, home first and then abroad.
    Random foresight = random;
    // Fame is overall times flashiness. A draw of 20 gives 4200 * 60 / 260 * 1.25 = 1211 after the
    // fraction is dropped, and sales abroad start from that whole number. Even the highest draws
    // stay below the stock of 5000.
    const int atHome = 70 * 60 * (40 + foresight.real(0, 40)) / 260 * 1.25;
    const int abroad = atHome * foresight.real(0.4, 0.8) * 1.5;
    FncSellMerchandise(league, random, id, 10000);
    EXPECT_EQ(league.vars.MerchandiseRevenue, atHome * 33);
    EXPECT_EQ(league.vars.InternationalRevenue, abroad * 33);
    EXPECT_EQ(player.MerchSold, atHome + abroad);

    // Home sales are at least 807, so they take all 100 and leave nothing to sell abroad.
    player.MerchStock = 100;
    FncSellMerchandise(league, random, id, 10000);
    EXPECT_EQ(player.MerchStock, 0);
    EXPECT_EQ(league.vars.MerchandiseRevenue, (atHome + 100) * 33);
    EXPECT_EQ(league.vars.InternationalRevenue, abroad * 33);
}

} // namespace
} // namespace zelvor
