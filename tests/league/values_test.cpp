/*
 * Feeds hand-made records to the league's reckoning functions and compares the results with
 * figures worked out by hand: a player's value, wages, ratings drawn from a stat line, box score
 * totals, rankings and display texts. The value and rating tests start from one sample player,
 * returned as a fresh copy so that a test may alter it freely. Wages and texts are compared
 * exactly in many places, so the rounding is under test as well as the formula.
 */
#include "data/numbers.h"
#include "league/person_text.h"
#include "league/ranking.h"
#include "league/ratings.h"
#include "league/values.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gmock/gmock.h>

#include <set>

namespace zelvor {
namespace {

using namespace testing;

// The sums in the PlayerValue test and the list in the first Ratings test are worked out from
// these figures, so changing one here means reworking both.
PlayerRecord allRounder() {
    return {.Vitals = {.Age = 25},
            .Statline = {.Turnovers = 2.5,
                         .FreeThrowAttempts = 4,
                         .FreeThrowPct = 0.8,
                         .TwoPointAttempts = 15,
                         .TwoPointPct = 0.5,
                         .ThreePointAttempts = 4,
                         .ThreePointPct = 0.35,
                         .OffensiveRebounds = 2,
                         .DefensiveRebounds = 6,
                         .Assists = 5,
                         .Steals = 1.2,
                         .Blocks = 0.8},
            .Defence = 70,
            .Flashiness = 42,
            .FastBreak = 60,
            .Potential = 66,
            .Stamina = 75};
}

TEST(PlayerValue, WeighsFlashinessByFormAndBoundsOnlyLivePlayers) {
    PlayerRecord player = allRounder();
    const double withoutFlash = 19.6 + 8 + 7.5 + 4.8 + 1.6 + 2.5 + 7 + 4 + 5 - 5;
    // The base sums to 55. Flashiness 42 then adds 42 / 14 = 3, 42 / 15 = 2.8 or 42 / 25 = 1.68 by
    // form, and 1.3 multiplies the whole: the default form gives 58 * 1.3 = 75.4.
    EXPECT_NEAR(PlayerValue(player), (withoutFlash + 3) * 1.3, 1e-9);
    EXPECT_NEAR(PlayerValue(player, ValueForm::DefaultPlayer), (withoutFlash + 2.8) * 1.3, 1e-9);
    EXPECT_NEAR(PlayerValue(player, ValueForm::DraftClass), (withoutFlash + 1.68) * 1.3, 1e-9);

    // Ten steals, then sixty turnovers, drive the sum past either end. The default form stops at
    // 100 and 10, whereas DefaultPlayer goes above 100 and DraftClass below 0.
    player.Statline.Steals = 10;
    EXPECT_EQ(PlayerValue(player), 100);
    EXPECT_GT(PlayerValue(player, ValueForm::DefaultPlayer), 100);
    player.Statline.Turnovers = 60;
    EXPECT_EQ(PlayerValue(player), 10);
    EXPECT_LT(PlayerValue(player, ValueForm::DraftClass), 0);
}

TEST(Wages, PlayersAreCutDownToCentsBetweenMinimumAndCap) {
    const std::pair<double, double> cases[] = {{110, 25.8}, {100, 24.36}, {50, 3.36}, {45, 2.02},
                                               {38, 0.40},  {37, 0.28},   {10, 0.28}};
    for (auto [overall, wage] : cases) {
        PlayerRecord player{.Overall = overall};
        calcPlayerValue(player);
        EXPECT_EQ(player.Salary, wage) << overall;
    }
    // The cap of 25.8 binds the salary written to the record, not the wage a player asks for.
    EXPECT_GT(PlayerAskingWage(110), 30);
    EXPECT_EQ(rookieScaleWage(0), 4.5);
    EXPECT_NEAR(rookieScaleWage(22), 0.32, 0.005);
    EXPECT_EQ(rookieScaleWage(23), 0.28);
}

TEST(Wages, ComputerBidsSpanEightyToAHundredAndNineteenPercent) {
    Random random(1);
    std::set<double> bids;
    for (int bid = 0; bid < 1000; ++bid)
        bids.insert(CpuOfferWage(50, random));
    // The set is sorted, so its ends are the lowest and highest of the thousand bids. They are
    // 2.688 and 3.9984, which shows that bids, unlike salaries, are not cut to cents.
    EXPECT_NEAR(*bids.begin(), 3.36 * 0.80, 1e-9);
    EXPECT_NEAR(*bids.rbegin(), 3.36 * 1.19, 1e-9);
}

TEST(Wages, CoachesCostMoreOnBothSidesOfFortyFive) {
    // The wages fit the squared distance from 45 over 200, rounded to cents, with a floor of 0.28:
    // 30 and 60 both give 225 / 200 = 1.125, hence 1.13, while 38 and 52 give 0.245 and are lifted
    // to the floor.
    const std::pair<double, double> cases[] = {{45, 0.28}, {38, 0.28}, {52, 0.28}, {37, 0.32},
                                               {53, 0.32}, {30, 1.13}, {60, 1.13}, {83, 7.22}};
    for (auto [overall, wage] : cases)
        EXPECT_EQ(CoachSalary(overall), wage) << overall;
    EXPECT_EQ(CoachAskingWage(60), 2);
    EXPECT_EQ(CoachOfferWage(65, 80), 1.6);
}

TEST(CoachOverall, WeighsHeadCoachSkillsMostAndCanPassAHundred) {
    // Equal skills of 50 give 52, so the weights add up to 1.04 and nothing holds the result to
    // 100.
    EXPECT_EQ(CoachOverall(CoachSkills::filled(50)), 52);
    EXPECT_EQ(CoachOverall(CoachSkills::filled(100)), 104);
    CoachSkills skills;
    skills[CoachSkill::SystemCoaching] = 84;
    skills[CoachSkill::FitnessDevelopment] = 56;
    skills[CoachSkill::TalentFinding] = 14;
    EXPECT_EQ(CoachOverall(skills), 14);
}

TEST(Ratings, FollowFromTheStatLine) {
    // The list follows the order of the ratings. The last figure stays a fraction because a
    // rounded decimal would miss the tolerance of 1e-9.
    EXPECT_THAT(
        DisplayRatings(allRounder()).values,
        Pointwise(DoubleNear(1e-9), std::vector<double>{90, 60, 73, 73.5, 40, 50, 54.5, 45, 30, 75,
                                                        70, 60, 80, 38, 42, 66, 48, 266.0 / 3}));
}

TEST(Ratings, ReadBackAsTheyWereWritten) {
    PlayerRecord player = allRounder();
    const auto valueOf = [](Rating rating) { return 11.5 + 8 * static_cast<int>(rating); };
    // All ratings are written before the first is read, so a write that disturbs an earlier rating
    // shows up. The values are 8 apart, which keeps one rating from passing for another.
    for (Rating rating : trackedRatings)
        RatingsToStatLine(player, rating, valueOf(rating));
    for (Rating rating : trackedRatings)
        EXPECT_NEAR(displayRating(player, rating), valueOf(rating), 1e-9);
}

TEST(Ratings, BallSecurityStaysFiniteWithoutTurnovers) {
    // With no turnovers a ratio to them would be 0 / 0 or 5 / 0. The way back has the same trap at
    // a rating of 0.
    for (double assists : {0.0, 5.0}) {
        PlayerRecord player{.Statline = {.Turnovers = 0, .Assists = assists}};
        EXPECT_TRUE(std::isfinite(displayRating(player, Rating::BallSecurity)));
        RatingsToStatLine(player, Rating::BallSecurity, 0);
        EXPECT_TRUE(std::isfinite(player.Statline.Turnovers));
    }
}

TEST(Ratings, ASeasonRestartsHistoriesAndKeepsOnlyTheUsersTraining) {
    League league = sampleLeague();
    PlayerRecord& own = league.player(league.roster(0)[0]);
    PlayerRecord& rival = league.player(league.roster(1)[0]);
    for (PlayerRecord* player : {&own, &rival}) {
        player->Training[Rating::Passing] = 5;
        player->History[Rating::Defence].push_back(player->Defence = 12);
    }
    SetAllPlayersFormStats(league);
    // A restarted history holds one entry, the current value.
    EXPECT_THAT(own.History[Rating::Defence], ElementsAre(12));
    EXPECT_EQ(own.TrainingLoad(), 31);
    EXPECT_EQ(rival.TrainingLoad(), 28);
}

TEST(BoxScore, CountsThreesAmongTheFieldGoals) {
    const BoxScore game{.FieldGoalsMade = 13,
                        .ThreePointersMade = 3,
                        .FreeThrowsMade = 4,
                        .OffensiveRebounds = 2,
                        .DefensiveRebounds = 5,
                        .Blocks = 1,
                        .Steals = 2,
                        .Assists = 3};
    // Ten twos, three threes and four free throws make 20 + 9 + 4 = 33 points; counting the threes
    // on top of the 13 field goals would give more.
    EXPECT_EQ(GameScore(game), 33 + 7 + 3 + 8 + 4.5);
    EXPECT_EQ(figureOf(game, RecordStat::Rebounds), 7);
    BoxScore season = game;
    season.addCounts(game);
    // Neither line sets Points, so addCounts has to derive the 66 from the summed makes.
    EXPECT_EQ(season.Points, 66);
    EXPECT_EQ(GameScore(season), 2 * GameScore(game));
}

TEST(Ranking, KeepsTiesInOrderAndPutsMissingFiguresLast) {
    // A missing figure ranks below even -1, and ids 1 and 4, tied on 2, keep their order.
    const std::vector<std::optional<double>> figures{std::nullopt, 2, -1, 7, 2};
    EXPECT_THAT(rankedIds(idsOf(figures), [&](int id) { return figures[id]; }),
                ElementsAre(3, 1, 4, 2, 0));
}

TEST(Texts, NamesHeightsAndPercentages) {
    EXPECT_EQ(shortName(PlayerRecord{.FirstName = "Ira", .LastName = "Voss"}), "I. Voss");
    // The initial is a whole UTF-8 character, not its first byte.
    EXPECT_EQ(shortName(CoachRecord{.FirstName = "马克", .LastName = "林"}), "马. 林");
    EXPECT_EQ(shortName(PlayerRecord{.LastName = "Voss"}), ". Voss");
    // 212.5 cm is 83.66 inches and the fraction is dropped; 182.88 cm is exactly 72 and must not
    // slip to 5'11.
    EXPECT_EQ(HeightText(212.5), "6'11");
    EXPECT_EQ(HeightText(182.88), "6'0");
    EXPECT_EQ(HeightText(175.9), "5'9");
    EXPECT_EQ(percentage(1, 20), ".050");
    EXPECT_EQ(percentage(9999, 10000), "1.000");
    EXPECT_EQ(percentage(0, 0), "--");
}

} // namespace
} // namespace zelvor
