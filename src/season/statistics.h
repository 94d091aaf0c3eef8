// The figures of the statistics and team pages: averages, leaders, league ranks and standings.
#pragma once

#include "league/league.h"

#include <optional>
#include <vector>

namespace zelvor {

inline constexpr int listedLeaders = 15;

enum class SeasonPart { Regular, Playoffs };

/// A player's or a team's totals.
const BoxScore& totalsOf(const auto& record, SeasonPart part) {
    return part == SeasonPart::Playoffs ? record.Playoff : record.Season;
}

enum class PlayerAverage { Points, Rebounds, Assists, Steals, Blocks, Turnovers, Minutes };
template <>
inline constexpr std::size_t enumCount<PlayerAverage> = 7;

/// Of a player's totals; none without games.
std::optional<double> perGame(const BoxScore& totals, PlayerAverage average);

/// The highest averages above 0, of every player or of the rookies. One game is enough to count.
std::vector<PlayerId> leagueLeaders(const League& league, PlayerAverage average, SeasonPart part,
                                    bool rookiesOnly);

/// A team's count per game or, with `attempts`, per attempt.
struct TeamFigure {
    int BoxScore::*count;
    int BoxScore::*attempts = nullptr;
    bool fewerIsBetter = false;
};

int teamGames(const TeamRecord& team, SeasonPart part);

/// None without games or attempts.
std::optional<double> teamAverage(const TeamRecord& team, TeamFigure figure, SeasonPart part);

/// 1 is the best, and equal teams share the better rank. None for a team without the figure.
std::optional<int> FindTeamRankings(const League& league, TeamId team, TeamFigure figure,
                                    SeasonPart part);

/// The teams of a conference that have played, in the order of the playoffs' seeding.
std::vector<TeamId> standings(const League& league, Conference conference);

} // namespace zelvor
