// The pools from which generated rookies, prospects and coaches take their names.
#pragma once

#include <string>
#include <vector>

namespace zelvor {

/// A name is drawn by position, so one that stands k times is k times as likely.
struct NamePools {
    std::vector<std::string> FirstNames, lastnames;

    bool operator==(const NamePools&) const = default;
};

/// The 1,700 built-in first names.
std::vector<std::string> FirstNamesList();

/// The 19,689 built-in family names.
std::vector<std::string> Loadlastnames();

/// Both pools, read from their tables once in a run.
const NamePools& builtInNames();

} // namespace zelvor
