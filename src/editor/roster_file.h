// Reads the text of a roster file into rows, or finds why it is refused. docs/roster-file.md
// describes the format.
#pragma once

#include "editor/refusal.h"
#include "league/league.h"

#include <string_view>

namespace zelvor {

/// A file of fewer lines is refused.
inline constexpr int fewestRosterLines = 100;

struct TeamLine {
    std::string ClubName, CityName, Country, LocationText, ArenaName;
    int ArenaCapacity = 0;
    std::string LogoUrl;
    std::optional<zelvor::Division> Division; ///< None for a name that the game does not know.
};

struct LinePlace {
    LineKind kind;
    int index; ///< In the file, from 0.
};

/// The records hold their ids and the fields of their lines, and nothing that is derived.
struct RosterFile {
    std::vector<TeamLine> teams;
    std::vector<PlayerRecord> players, rookies;
    std::vector<CoachRecord> coaches;
    std::optional<std::string> newFranchiseLogoUrl;
    std::optional<LinePlace> lastRecord; ///< The last line that gave a team or a person.
    /// The index in the file of the line that gave each row of a table.
    EnumArray<LineKind, std::vector<int>> linesOf;
};

/// Refused if the text is not UTF-8, is too short, has no line of a known kind, or has one that is
/// unsound.
Checked<RosterFile> parseRosterFile(std::string_view text);

} // namespace zelvor
