/*
 * Builds the default league from the built-in names and checks that ratings, wages and payrolls
 * keep their spread and that every club can score. Both tests seed the generator with 1, so they
 * look at the same league.
 */
#include "data/names.h"
#include "editor/scoring.h"
#include "league/factory.h"
#include "league/values.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelvor {
namespace {

TEST(FactoryBalance, OverallsWagesAndPayrollsRunFromPoorToRich) {
    Random random(1);
    const DefaultLeague league = LoadFactoryData(builtInNames(), random);

    // Compares by Overall but returns whole records, so `best.Salary` is the wage of the
    // highest-rated player, not the highest wage.
    const auto [worst, best] = std::ranges::minmax(league.players, {}, &PlayerRecord::Overall);
    EXPECT_NEAR(worst.Overall, 29.2, 0.05);
    EXPECT_NEAR(best.Overall, 97.2, 0.05);
    EXPECT_DOUBLE_EQ(best.Salary, 22.79);
    EXPECT_EQ(std::ranges::count(league.players, minimumWage, &PlayerRecord::Salary), 18);

    std::vector<double> payrolls(league.teamCount());
    // Sums over rosters, so players without a club count towards no payroll.
    for (TeamId team = 0; team < league.teamCount(); ++team)
        for (const PlayerId id : league.roster(team))
            payrolls[team] += league.player(id).Salary;
    EXPECT_NEAR(std::ranges::min(payrolls), 47.0, 0.05);
    EXPECT_NEAR(std::ranges::max(payrolls), 81.4, 0.05);
}

TEST(FactoryBalance, EveryoneEarnsTheMinimumAndEveryCourtCanScore) {
    Random random(1);
    const DefaultLeague league = LoadFactoryData(builtInNames(), random);
    for (const auto* table : {&league.players, &league.Rookies})
        for (const PlayerRecord& athlete : *table)
            EXPECT_GE(athlete.Salary, minimumWage) << athlete.LastName;
    EXPECT_TRUE(everyClubCanScore(league));
}

} // namespace
} // namespace zelvor
