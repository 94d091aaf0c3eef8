/*
 * Plays a whole regular season game by game and checks after each one that growth, modifiers and
 * records still agree.
 */
#include "league/ratings.h"
#include "match/engine.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

TEST(DevelopmentOverASeason, RatingsFollowTheirHistoriesAndRecordsAreTheBestHighs) {
    League league = sampleLeague();
    Random random(21);
    Match match;
    int games = 0;
    while (playNextGame(league, random, match) == SetUpResult::Ready) {
        ++games;
        EnumArray<RecordStat, int> best;
        // The best highs are gathered afresh from all players, so a record that missed a game, or
        // was kept without a matching high, shows up at once.
        for (const PlayerRecord& player : league.players) {
            ASSERT_FALSE(player.HotSaved || player.CoachSaved) << "game " << games;
            for (Rating rating : grownRatings)
                ASSERT_NEAR(displayRating(player, rating), player.History[rating].back(), 1e-9)
                    << "game " << games;
            for (RecordStat stat : allOf<RecordStat>())
                best[stat] = std::max(best[stat], player.High[stat]);
        }
        for (RecordStat stat : allOf<RecordStat>())
            ASSERT_EQ(league.vars.Records[stat].Regular.Value, best[stat]);
    }
    // Thirty teams with 30 games each make 30 * 30 / 2 = 450 games. A history then holds its
    // starting value and 30 more.
    EXPECT_EQ(league.vars.NextGameIndex, 450);
    EXPECT_EQ(league.player(league.userRoster().back()).History[Rating::Steals].size(), 31);
}

} // namespace
} // namespace zelvor
