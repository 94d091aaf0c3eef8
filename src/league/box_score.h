// The statistics of a game, a season or a playoff run, of a player or a team.
#pragma once

#include "league/enums.h"

namespace zelvor {

struct BoxScore {
    double Seconds = 0;                            ///< Players only.
    int FieldGoalAttempts = 0, FieldGoalsMade = 0; ///< Threes included.
    int ThreePointAttempts = 0, ThreePointersMade = 0;
    int FreeThrowAttempts = 0, FreeThrowsMade = 0;
    int OffensiveRebounds = 0, DefensiveRebounds = 0;
    int Blocks = 0, Steals = 0, Assists = 0, Turnovers = 0;
    int Points = 0; ///< As last booked; `pointsScored` is always current.
    int Games = 0;  ///< Only in a player's `Season` and `Playoff`: games with time on court.

    int pointsScored() const { return 2 * FieldGoalsMade + ThreePointersMade + FreeThrowsMade; }
    int rebounds() const { return OffensiveRebounds + DefensiveRebounds; }

    /// Adds the counts of `line` and books `Points` anew. Leaves `Seconds` and `Games` alone.
    void addCounts(const BoxScore& line);

    bool operator==(const BoxScore&) const = default;
};

/// Points + rebounds + 3 x blocks + 4 x steals + 1.5 x assists, of one game or of totals.
double GameScore(const BoxScore& line);

/// The figures of one game for which players and the league keep a best.
enum class RecordStat {
    Points,
    Rebounds,
    Assists,
    Steals,
    Blocks,
    Turnovers,
    FieldGoalsMade,
    FieldGoalAttempts,
    ThreePointersMade,
    ThreePointAttempts,
    FreeThrowsMade,
    FreeThrowAttempts,
};
template <>
inline constexpr std::size_t enumCount<RecordStat> = 12;

int figureOf(const BoxScore& line, RecordStat stat);

} // namespace zelvor
