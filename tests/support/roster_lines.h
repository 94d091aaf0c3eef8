// Lines of a roster file for tests: made-up ones, in which no two numbers are alike so that a
// mix-up shows, and those of a whole league.
#pragma once

#include "league/league.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

namespace zelvor {

// The nine fields after the tag stand in the order that rosterLinesOf writes them; the last two
// are the halves of a location such as "Old Harbor, Maine".
inline std::string teamLine(std::string_view club, std::string_view logoUrl = "") {
    return fmt::format("Team,{},Harbor,USA,Dome,18000,{},Pacific,Old Harbor,Maine", club, logoUrl);
}

// Gives the same 25 fields, in the same order, as the overload for a PlayerRecord: Defence is 70,
// Turnovers 2, and so on to Stamina 90. The team is text here, so a test can also put something
// other than a number in field 7.
inline std::string athleteFields(std::string_view team) {
    return fmt::format("Abel,Moss,SF,24,201,220,{},70,2,4,0.8,10,0.5,3,0.4,1,50,5,60,6,71,72,1.5,"
                       "0.25,90",
                       team);
}

// The tag is field 26. Left empty, it still has its comma, so the line ends in an empty field.
inline std::string playerLine(std::string_view team = "0", std::string_view tag = "") {
    return fmt::format("players,{},{}", athleteFields(team), tag);
}

// Field 7 holds a word where a player's line has a team number. The country, region and town
// follow as fields 26 to 28.
inline std::string rookieLine() {
    return fmt::format("Rookies,{},France,Béarn,Pau", athleteFields("unread"));
}

// The word "unread" stands where rosterLinesOf writes Expectation. Personality is 81, the fourteen
// skills run from 61 to 74, and SignDesire and Potential are 82 and 83.
inline std::string coachLine(std::string_view team = "0", std::string_view role = "HC") {
    return fmt::format("Coaches,{},Ivo,Fern,55,{},80,unread,81,61,62,63,64,65,66,67,68,69,70,71,72,"
                       "73,74,82,83",
                       team, role);
}

/// The lines, and enough empty ones after them.
inline std::string rosterText(const std::vector<std::string>& lines, std::string_view end = "\n") {
    // The join puts `end` between lines, so one more closes the last line. The empty lines after
    // it use a plain newline whatever `end` is.
    return fmt::format("{}{}{}", fmt::join(lines, end), end, std::string(100, '\n'));
}

/// Fields 1..25 of a "players" or "Rookies" line; field 7 holds `team`.
inline std::string athleteFields(const PlayerRecord& athlete, int team) {
    const StatLine& line = athlete.Statline;
    // The order is the file's: ratings such as Flashiness and FastBreak stand in between the
    // figures of the stat line. These 18 values follow seven others to make up the 25, so moving
    // one shifts the meaning of its neighbours.
    const std::vector<double> figures{athlete.Defence,
                                      line.Turnovers,
                                      line.FreeThrowAttempts,
                                      line.FreeThrowPct,
                                      line.TwoPointAttempts,
                                      line.TwoPointPct,
                                      line.ThreePointAttempts,
                                      line.ThreePointPct,
                                      line.OffensiveRebounds,
                                      athlete.Flashiness,
                                      line.DefensiveRebounds,
                                      athlete.FastBreak,
                                      line.Assists,
                                      athlete.Personality,
                                      athlete.Potential,
                                      line.Steals,
                                      line.Blocks,
                                      athlete.Stamina};
    return fmt::format("{},{},{},{},{},{},{},{}", athlete.FirstName, athlete.LastName,
                       textOf(athlete.Position), athlete.Vitals.Age, athlete.Vitals.HeightCm,
                       athlete.Vitals.WeightLb, team, fmt::join(figures, ","));
}

/// A roster file of the whole of `defaults`, as a league would be written out: one line for each
/// team and person, with the fields that a file gives and nothing that an import derives.
inline std::vector<std::string> rosterLinesOf(const DefaultLeague& defaults) {
    // The four headings are entries too, so the result is longer than the number of records by
    // four.
    std::vector<std::string> lines{"# teams"};
    for (const TeamRecord& team : defaults.TeamInfo) {
        // "Old Harbor, Maine" is split into "Old Harbor" and "Maine". Without a comma, the whole
        // text goes into the first field and the second stays empty.
        const std::size_t comma = team.LocationText.find(", ");
        const std::string_view location = team.LocationText;
        lines.push_back(fmt::format("Team,{},{},{},{},{},{},{},{},{}", team.ClubName, team.CityName,
                                    team.Country, team.ArenaName, team.ArenaCapacity, team.LogoUrl,
                                    textOf(team.Division), location.substr(0, comma),
                                    comma == location.npos ? "" : location.substr(comma + 2)));
    }
    lines.push_back("# players");
    for (const PlayerRecord& player : defaults.players)
        lines.push_back(
            fmt::format("players,{},{}", athleteFields(player, player.TeamId), player.ImportTag));
    lines.push_back("# rookies");
    for (const PlayerRecord& rookie : defaults.Rookies) {
        // A rookie without an origin gets a default one, so the line keeps its three closing
        // fields.
        const Hometown origin = rookie.OriginTriple.value_or(Hometown{});
        lines.push_back(fmt::format("Rookies,{},{},{},{}", athleteFields(rookie, rookie.TeamId),
                                    origin.Country, origin.Region, origin.Town));
    }
    lines.push_back("# coaches");
    for (const CoachRecord& coach : defaults.Coaches)
        lines.push_back(fmt::format("Coaches,{},{},{},{},{},{},{},{},{},{},{}", coach.TeamId,
                                    coach.FirstName, coach.LastName, coach.Age,
                                    textOf(coach.StaffRole), coach.Prestige, coach.Expectation,
                                    coach.Personality, fmt::join(coach.Skills.values, ","),
                                    coach.SignDesire, coach.Potential));
    return lines;
}

} // namespace zelvor
