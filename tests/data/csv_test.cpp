/*
 * Feeds parseCsv small literal tables and checks how the rows look cells up by heading, and how a
 * lone CsvRow answers bad requests.
 */
#include "data/csv.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zelvor {
namespace {

TEST(Csv, ReadsCellsByHeadingWhetherQuotedEmptyOrLast) {
    // A quoted comma stays inside its cell, and the last line counts although no break ends it.
    const auto rows = parseCsv("City,Region,Tag,North\r\n"
                               "多伦多,\"Ontario, Canada\",,43.7\r\n"
                               "Lima,,x,-12");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text("City"), "多伦多");
    EXPECT_EQ(rows[0].text("Region"), "Ontario, Canada");
    EXPECT_EQ(rows[0].text("Tag"), "");
    EXPECT_EQ(rows[0].number("North"), 43.7);
    EXPECT_EQ(rows[1].text("Tag"), "x");
    EXPECT_EQ(rows[1].integer("North"), -12);
}

TEST(Csv, NeitherTheHeadingsNorTheLastLineBreakMakeARow) {
    EXPECT_TRUE(parseCsv("").empty());
    EXPECT_TRUE(parseCsv("Name\n").empty());
    EXPECT_EQ(parseCsv("Name\nAl\n").size(), 1u);
}

TEST(Csv, RefusesMissingColumnsAndMalformedNumbers) {
    // Two cells stand under three headings, so Age is a known column without a value and must
    // throw when read as a number.
    const CsvRow row("Name,Height,Age", "Al,201.5");
    EXPECT_THROW(row.text("Weight"), std::logic_error);
    EXPECT_THROW(row.number("Name"), std::logic_error);
    EXPECT_THROW(row.integer("Height"), std::logic_error);
    EXPECT_THROW(row.number("Age"), std::logic_error);
}

} // namespace
} // namespace zelvor
