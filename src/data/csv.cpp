/*
 * Cuts a table into lines and lines into cells without copying: each helper takes a piece off the
 * front of a view and leaves the rest. Parsing stops at the lines. Cells are found and converted
 * when a getter asks, `integer` by way of `number` and `number` by way of `text`, so a malformed
 * cell stays unnoticed until it is read.
 */
#include "data/csv.h"

#include "data/numbers.h"

#include <algorithm>
#include <stdexcept>

namespace zelvor {
namespace {

/// Removes and returns what stands before `separator`, or all that is left.
std::string_view takeUntil(std::string_view& rest, char separator) {
    const std::string_view piece = rest.substr(0, rest.find(separator));
    // The separator goes too, unless none was found: then the piece is all of `rest`, and the
    // minimum keeps the cut inside it.
    rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    return piece;
}

std::string_view takeCell(std::string_view& rest) {
    if (!rest.starts_with('"'))
        return takeUntil(rest, ',');
    rest.remove_prefix(1);
    const std::string_view cell = takeUntil(rest, '"');
    // Drops the comma after the closing quote, which would otherwise read as an extra empty cell.
    takeUntil(rest, ',');
    return cell;
}

std::string_view takeLine(std::string_view& rest) {
    std::string_view line = takeUntil(rest, '\n');
    // A carriage return left here would cling to the last heading and the last cell of the line.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

} // namespace

CsvRow::CsvRow(std::string_view headings, std::string_view line)
    : headings_(headings), line_(line) {}

std::string CsvRow::text(std::string_view heading) const {
    std::string_view headings = headings_;
    std::string_view cells = line_;
    // Headings and cells advance in step. A line that is too short yields empty cells, which
    // `text` returns and `number` rejects.
    while (!headings.empty()) {
        const std::string_view cell = takeCell(cells);
        if (takeCell(headings) == heading)
            return std::string(cell);
    }
    fail(heading);
}

double CsvRow::number(std::string_view heading) const {
    const std::optional<double> value = parseNumber(text(heading));
    if (!value)
        fail(heading);
    return *value;
}

int CsvRow::integer(std::string_view heading) const {
    const double value = number(heading);
    if (value != std::floor(value))
        fail(heading);
    return static_cast<int>(value);
}

void CsvRow::fail(std::string_view heading) const {
    throw std::logic_error("no valid " + std::string(heading) + " in: " + std::string(line_));
}

std::vector<CsvRow> parseCsv(std::string_view table) {
    const std::string_view headings = takeLine(table);
    std::vector<CsvRow> rows;
    // A line break at the very end leaves nothing behind it and so adds no row.
    while (!table.empty())
        rows.emplace_back(headings, takeLine(table));
    return rows;
}

} // namespace zelvor
