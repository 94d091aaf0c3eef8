// Lines of a roster file for tests. No two numbers of a line are alike, so a mix-up shows.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zelvor {

inline std::string teamLine(std::string_view club, std::string_view logoUrl = "") {
    return fmt::format("Team,{},Harbor,USA,Dome,18000,{},Pacific,Old Harbor,Maine", club, logoUrl);
}

inline std::string athleteFields(std::string_view team) {
    return fmt::format("Abel,Moss,SF,24,201,220,{},70,2,4,0.8,10,0.5,3,0.4,1,50,5,60,6,71,72,1.5,"
                       "0.25,90",
                       team);
}

inline std::string playerLine(std::string_view team = "0", std::string_view tag = "") {
    return fmt::format("players,{},{}", athleteFields(team), tag);
}

inline std::string rookieLine() {
    return fmt::format("Rookies,{},France,Béarn,Pau", athleteFields("unread"));
}

inline std::string coachLine(std::string_view team = "0", std::string_view role = "HC") {
    return fmt::format("Coaches,{},Ivo,Fern,55,{},80,unread,81,61,62,63,64,65,66,67,68,69,70,71,72,"
                       "73,74,82,83",
                       team, role);
}

/// The lines, and enough empty ones after them.
inline std::string rosterText(const std::vector<std::string>& lines, std::string_view end = "\n") {
    return fmt::format("{}{}{}", fmt::join(lines, end), end, std::string(100, '\n'));
}

} // namespace zelvor
