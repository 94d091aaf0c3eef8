/*
 * Makes a new default league from a parsed file and puts it in place only if nothing refuses it.
 * File rows replace default rows by position, then the derived figures are rebuilt around the
 * checks. Players must be filled in before the roster sizes and scoring are checked, while rookies
 * and coaches are filled in last. The text entry point chains parsing and this step, and passes on
 * the first refusal.
 */
#include "editor/import.h"

#include "editor/rebuild.h"
#include "league/factory.h"
#include "league/person_text.h"
#include "league/roster_order.h"

#include <algorithm>

namespace zelvor {
namespace {

void overwrite(TeamRecord& team, const TeamLine& line) {
    team.ClubName = line.ClubName;
    team.CityName = line.CityName;
    team.Country = line.Country;
    team.LocationText = line.LocationText;
    team.ArenaName = line.ArenaName;
    team.ArenaCapacity = line.ArenaCapacity;
    // A team line has no population field, so the default team's figure is not carried over.
    team.CityPopulation = 0;
    team.LogoUrl = line.LogoUrl;
    // A division name that was not recognised leaves the team where it was.
    team.Division = line.Division.value_or(team.Division);
    team.LogoImage.reset();
}

template <class Record>
void overwrite(std::vector<Record>& table, const std::vector<Record>& rows) {
    // The table never shrinks: 3 rows over 10 replace the first 3 and keep 7, while 12 rows over
    // 10 extend it to 12.
    table.resize(std::max(table.size(), rows.size()));
    std::ranges::copy(rows, table.begin());
}

FileRow rowOf(const RosterFile& file, LineKind kind, int row, std::string name) {
    const std::vector<int>& lines = file.linesOf[kind];
    return {kind, std::move(name),
            row < std::ssize(lines) ? std::optional(lines[row] + 1) : std::nullopt};
}

} // namespace

Checked<DefaultLeague> importRoster(const RosterFile& file, const DefaultLeague& defaults,
                                    Random& random) {
    // All work is done on this copy, so a refusal leaves the caller's league as it was.
    DefaultLeague league = defaults;
    // Team lines carry no id: the first goes to team 0, the second to team 1.
    for (TeamId id = 0; const TeamLine& line : file.teams)
        overwrite(league.team(id++), line);
    // Covers every team, including those that the file did not reach.
    for (TeamRecord& team : league.TeamInfo)
        team.MapPosition = factoryMapPosition(team.TeamId);
    overwrite(league.players, file.players);
    overwrite(league.Rookies, file.rookies);
    overwrite(league.Coaches, file.coaches);
    if (file.newFranchiseLogoUrl)
        league.NewFranchiseLogo.reset();

    FillPlayersStatsInDefault(league, random);
    // The lowest id that falls short is the one reported.
    for (TeamId id = 0; id < league.teamCount(); ++id)
        if (league.rosterSize(id) < minPlayersToOrder)
            return TooFewPlayers{rowOf(file, LineKind::Team, id, league.team(id).ClubName),
                                 league.rosterSize(id)};
    if (const std::optional<ScoringFault> fault = scoringFault(league))
        return explained(*fault, file, league);
    FillRookiesStatsInDefault(league, random);
    FillCoachStatsInDefault(league, random);
    return league;
}

NoWayToScore explained(const ScoringFault& fault, const RosterFile& file,
                       const DefaultLeague& league) {
    NoWayToScore refusal;
    // The club is optional and its id is checked before it is used as an index.
    if (fault.club && *fault.club >= 0 && *fault.club < league.teamCount())
        refusal.club = league.team(*fault.club).ClubName;
    const auto nameIn = [](const auto& table, int row) {
        return row >= 0 && row < std::ssize(table) ? std::optional(fullName(table[row]))
                                                   : std::nullopt;
    };
    for (const ScoringCulprit& culprit : fault.culprits) {
        const std::optional<std::string> name =
            culprit.kind == LineKind::Coach    ? nameIn(league.Coaches, culprit.row)
            : culprit.kind == LineKind::Rookie ? nameIn(league.Rookies, culprit.row)
                                               : nameIn(league.players, culprit.row);
        // Must come before the name is moved out below.
        if (!name)
            continue; // No line and no name to give.
        refusal.culprits.push_back(
            {rowOf(file, culprit.kind, culprit.row, std::move(*name)), culprit.what});
    }
    return refusal;
}

Checked<ImportedFile> importRosterText(std::string_view text, DefaultLeague& defaults,
                                       std::string& newFranchiseLogoUrl, Random& random) {
    const Checked<RosterFile> file = parseRosterFile(text);
    if (!file)
        return file.refusal();
    Checked<DefaultLeague> imported = importRoster(*file, defaults, random);
    if (!imported)
        return imported.refusal();
    // The first change to the caller's data; nothing after it can refuse.
    defaults = std::move(*imported);
    if (file->newFranchiseLogoUrl)
        newFranchiseLogoUrl = *file->newFranchiseLogoUrl;
    return ImportedFile{file->lastRecord};
}

} // namespace zelvor
