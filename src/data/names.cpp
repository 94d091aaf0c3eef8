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

NamePools builtInNames() {
    return {.FirstNames = FirstNamesList(), .lastnames = Loadlastnames()};
}

} // namespace zelvor
