/*
 * Checks the sizes, repetitions and spelling of the two name pools, reducing each list to a
 * histogram of how often its names occur.
 */
#include "data/names.h"
#include "support/tally.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <span>

namespace zelvor {
namespace {

using testing::Each;
using testing::MatchesRegex;
using Weights = std::map<int, int>;

/// How many names stand once, how many twice, and so on.
Weights weights(std::span<const std::string> names) {
    // The inner tally counts each name and the outer one counts those counts: Al, Al, Bo becomes
    // Al 2, Bo 1 and then {1: 1, 2: 1}.
    return tally(tally(names), [](const auto& entry) { return entry.second; });
}

TEST(NamePools, FirstNamesAreWeightedByRepetition) {
    const std::vector<std::string> names = FirstNamesList();
    ASSERT_EQ(names.size(), 1700u);
    EXPECT_EQ(
        weights(names),
        (Weights{{1, 1152}, {2, 131}, {3, 35}, {4, 20}, {5, 9}, {6, 4}, {7, 1}, {8, 2}, {9, 1}}));
    // The 1219 entries after the first 481 are all different, so every repetition involves the
    // leading block.
    EXPECT_EQ(weights(std::span(names).subspan(481)), (Weights{{1, 1219}}));
    EXPECT_THAT(names, Each(MatchesRegex("[A-Z][A-Za-z]{1,10}")));
}

TEST(NamePools, FamilyNamesAreAPickedBlockAndAnAlphabeticalOne) {
    const std::vector<std::string> names = Loadlastnames();
    ASSERT_EQ(names.size(), 19689u);
    // The histogram has to account for the whole list: 19039 + 2 * 304 + 3 * 14 = 19689.
    EXPECT_EQ(weights(names), (Weights{{1, 19039}, {2, 304}, {3, 14}}));
    EXPECT_EQ(weights(std::span(names).first(850)), (Weights{{1, 814}, {2, 18}}));
    EXPECT_TRUE(std::ranges::is_sorted(std::span(names).subspan(850)));
    EXPECT_THAT(names, Each(MatchesRegex("[A-Z][A-Za-z' -]{1,13}")));
}

} // namespace
} // namespace zelvor
