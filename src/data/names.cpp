/*
 * Reads the "Name" column of two tables in file order, repeats included, since these carry the
 * odds of a draw.
 */
#include "data/names.h"

#include "data/csv.h"

namespace zelvor {
namespace {

std::vector<std::string> readNames(std::string_view assetName) {
    return readTable(assetName, [](const CsvRow& row, int) { return row.text("Name"); });
}

} // namespace

std::vector<std::string> FirstNamesList() {
    return readNames("names/first.csv");
}

std::vector<std::string> Loadlastnames() {
    return readNames("names/last.csv");
}

const NamePools& builtInNames() {
    // The two list functions read their table anew at each call; this keeps one copy.
    static const NamePools names{.FirstNames = FirstNamesList(), .lastnames = Loadlastnames()};
    return names;
}

} // namespace zelvor
