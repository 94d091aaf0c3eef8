// Reads the built-in tables: comma-separated files under assets/ that open with a line of headings.
#pragma once

#include "platform/assets.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zelvor {

/// One line of a table, read by heading. The tables are part of the program, so a missing column
/// or a malformed number is a bug and throws std::logic_error.
class CsvRow {
public:
    /// A cell that holds a comma stands in double quotes.
    CsvRow(std::string_view headings, std::string_view line);

    std::string text(std::string_view heading) const;
    double number(std::string_view heading) const;
    int integer(std::string_view heading) const;

private:
    [[noreturn]] void fail(std::string_view heading) const;

    std::string_view headings_;
    std::string_view line_;
};

/// The rows below the headings. They point into `table`, which must outlive them.
std::vector<CsvRow> parseCsv(std::string_view table);

/// One record for each row of an asset such as "cities/world.csv", made by `record(row, index)`.
template <class Make>
auto readTable(std::string_view assetName, Make record) {
    std::vector<std::invoke_result_t<Make, const CsvRow&, int>> records;
    for (const CsvRow& row : parseCsv(asset(assetName)))
        records.push_back(record(row, static_cast<int>(records.size())));
    return records;
}

} // namespace zelvor
