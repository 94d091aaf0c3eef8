#include "editor/import.h"

#include "editor/rebuild.h"
#include "editor/scoring.h"
#include "league/factory.h"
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
    team.CityPopulation = 0;
    team.LogoUrl = line.LogoUrl;
    team.Division = line.Division.value_or(team.Division);
    team.LogoImage.reset();
}

template <class Record>
void overwrite(std::vector<Record>& table, const std::vector<Record>& rows) {
    table.resize(std::max(table.size(), rows.size()));
    std::ranges::copy(rows, table.begin());
}

} // namespace

std::optional<DefaultLeague> importRoster(const RosterFile& file, const DefaultLeague& defaults,
                                          Random& random) {
    DefaultLeague league = defaults;
    for (TeamId id = 0; const TeamLine& line : file.teams)
        overwrite(league.team(id++), line);
    for (TeamRecord& team : league.TeamInfo)
        team.MapPosition = factoryMapPosition(team.TeamId);
    overwrite(league.players, file.players);
    overwrite(league.Rookies, file.rookies);
    overwrite(league.Coaches, file.coaches);
    if (file.newFranchiseLogoUrl)
        league.NewFranchiseLogo.reset();

    FillPlayersStatsInDefault(league, random);
    for (TeamId id = 0; id < league.teamCount(); ++id)
        if (league.rosterSize(id) < minPlayersToOrder)
            return std::nullopt;
    if (!everyClubCanScore(league))
        return std::nullopt;
    FillRookiesStatsInDefault(league, random);
    FillCoachStatsInDefault(league, random);
    return league;
}

std::optional<ImportedFile> importRosterText(std::string_view text, DefaultLeague& defaults,
                                             std::string& newFranchiseLogoUrl, Random& random) {
    const std::optional<RosterFile> file = parseRosterFile(text);
    std::optional<DefaultLeague> imported =
        file ? importRoster(*file, defaults, random) : std::nullopt;
    if (!imported)
        return std::nullopt;
    defaults = std::move(*imported);
    if (file->newFranchiseLogoUrl)
        newFranchiseLogoUrl = *file->newFranchiseLogoUrl;
    return ImportedFile{file->lastRecord};
}

} // namespace zelvor
