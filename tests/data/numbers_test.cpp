/*
 * Checks how numbers are rounded, printed and parsed, mostly at the edges where standard library
 * behaviour would differ.
 */
#include "data/numbers.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

TEST(Numbers, PrintingRoundsHalvesUpAndNeverShowsANonNumber) {
    EXPECT_EQ(fixed(100.5, 0), "101");
    EXPECT_EQ(fixed(0.0625, 3), "0.063");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(fixed(-0.01, 1), "0.0");
    EXPECT_EQ(fixed(ratio(3, 0), 3), "--");
    EXPECT_EQ(plain(0.1 + 0.2), "0.3");
    EXPECT_EQ(plain(9999), "9999");
    // Halves go towards positive infinity, whereas std::round would give -3.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
}

TEST(Numbers, OnlyAWholeFiniteNumberParses) {
    EXPECT_EQ(parseNumber(" +12.5 "), 12.5);
    for (const char* text : {"", "12x", "nan", "inf", "1e999", "+-1", "1,5"})
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
}

} // namespace
} // namespace zelvor
