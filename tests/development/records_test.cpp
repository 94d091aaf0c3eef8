/*
 * Checks how a game's figures become a player's personal highs and the league's records, with
 * regular season and playoffs kept apart.
 */
#include "development/records.h"
#include "support/sample_league.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

TEST(Records, TheFirstToReachAFigureHoldsItAndPlayoffsCountApart) {
    League league = sampleLeague();
    PlayerRecord &first = league.player(0), &second = league.player(1);
    first.FirstName = "Émile";
    first.LastName = "Roy";
    second.FirstName = "";
    second.LastName = "Solo";
    // Points are left out because the check works them out: 10 field goals give 20, the 3 threes
    // among them add 1 each, and 5 free throws make 28. Rebounds are 2 + 7 = 9.
    first.Game = second.Game = {.FieldGoalsMade = 10,
                                .ThreePointersMade = 3,
                                .FreeThrowsMade = 5,
                                .OffensiveRebounds = 2,
                                .DefensiveRebounds = 7};
    CheckRecords(league, 0);
    CheckRecords(league, 1);

    const LeagueRecord& points = league.vars.Records[RecordStat::Points];
    // The second player only equals the 28, so the first keeps the record. His initial takes up
    // more than one byte and must not be cut.
    EXPECT_EQ(points.Regular, (BestGame{28, "É. Roy", 2016}));
    EXPECT_EQ(points.Playoff, BestGame{});
    // A figure of zero sets no record.
    EXPECT_EQ(league.vars.Records[RecordStat::Steals].Regular, BestGame{});
    EXPECT_EQ(second.Game.Points, 28);
    EXPECT_EQ(second.High[RecordStat::Rebounds], 9);

    second.Game = {.FieldGoalsMade = 2};
    CheckRecords(league, 1);
    CheckPlayoffRecords(league, 1);
    EXPECT_EQ(second.High[RecordStat::Points], 28);
    EXPECT_EQ(second.PlayoffHigh[RecordStat::Points], 4);
    EXPECT_EQ(points.Playoff, (BestGame{4, ". Solo", 2016}));
}

} // namespace
} // namespace zelvor
