// Reads the text of a roster file into rows. docs/roster-file.md describes the format.
#pragma once

#include "league/league.h"

#include <string_view>

namespace zelvor {

enum class LineKind { Team, Player, Rookie, Coach, NewFranchiseLogo };
constexpr auto textsOf(LineKind) {
    return textTable("Team", "players", "Rookies", "Coaches", "NewFranchiseLogo");
}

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
};

/// Nothing if the text is not UTF-8, is too short, has no line of a known kind, or has one that is
/// unsound.
std::optional<RosterFile> parseRosterFile(std::string_view text);

} // namespace zelvor
