// The record of a team: identity, standing, tactics, totals, draft picks and staff.
#pragma once

#include "league/box_score.h"
#include "league/coach.h"
#include "league/ids.h"
#include "league/player_enums.h"
#include "platform/bytes.h"

#include <optional>
#include <string>
#include <vector>

namespace zelvor {

/// The first three are in the East.
enum class Division { Atlantic, Central, Southeast, Southwest, Northwest, Pacific };
constexpr auto textsOf(Division) {
    return textTable("Atlantic", "Central", "Southeast", "Southwest", "Northwest", "Pacific");
}

enum class Conference { East, West };
constexpr auto textsOf(Conference) {
    return textTable("东部", "西部");
}

constexpr Conference conferenceOf(Division division) {
    return division <= Division::Southeast ? Conference::East : Conference::West;
}

enum class PlayoffStage { Nope, FirstRound, SecondRound, ConfFinals, NBAFinals, EndOfYear };
constexpr auto textsOf(PlayoffStage) {
    return textTable("Nope", "1st Round", "2nd Round", "ConfFinals", "NBAFinals", "EndOfYear");
}

/// "This year" is the coming draft.
enum class PickKind { ThisYearRd1Picks, ThisYearRd2Picks, NextYearRd1Picks, NextYearRd2Picks };
template <>
inline constexpr std::size_t enumCount<PickKind> = 4;

inline constexpr int winsToTakeSeries = 4;

struct SeriesRecord {
    int Wins = 0, Losses = 0;

    bool operator==(const SeriesRecord&) const = default;
};

/// What the user's defence set adds to the engine's chances.
struct DefenceModifiers {
    int OffRebound = 0, DefRebound = 0, Block = 0, Steal = 0, Assist = 0;
    int UserTurnover = 0, UserShot = 0, OppTwo = 0, OppThree = 0;

    bool operator==(const DefenceModifiers&) const = default;
};

struct SeasonHistoryRow {
    int Year = 0;
    std::string ResultText;
    int Wins = 0, Losses = 0;
    int AverageAttendance = 0;

    bool operator==(const SeasonHistoryRow&) const = default;
};

/// Pixels on the team chooser's map.
struct MapPoint {
    int MapX = 0, MapY = 0;

    bool operator==(const MapPoint&) const = default;
};

struct TeamRecord {
    // Identity: all that a new game takes over from the default league.
    int TeamId = 0;
    std::string ClubName, CityName, Country;
    std::string LocationText; ///< "City, State".
    std::string ArenaName;
    int ArenaCapacity = 0;
    int CityPopulation = 0; ///< 0 in an imported team, which stores `LogoUrl` in its place.
    std::string LogoUrl;
    zelvor::Division Division = zelvor::Division::Atlantic;
    std::optional<Bytes> LogoImage; ///< PNG.

    MapPoint MapPosition; ///< Only in the default league.

    double Payroll = 0;       ///< Millions, as of the last `CalculateTeamSal`.
    int UserRelationship = 0; ///< 0..100; counts in trades with the user.

    // Standing. It lasts through the off-season, until the draft ends.
    int Wins = 0, Losses = 0;
    std::optional<Conference> PlayoffConference; ///< Set for the last playoffs' qualifiers.
    int PlayoffSeed = 0; ///< 0 before the playoffs, then 1..8, or -1 for a team that missed them.
    SeriesRecord Round1, Round2, ConfFinals, Finals;

    // Totals; `Seconds` and `Games` stay 0.
    BoxScore Game, Season, Playoff;
    int SeasonFouls = 0, PlayoffFouls = 0; ///< Sums of each game's last `PeriodFouls`.

    // In a game.
    int PeriodFouls = 0;
    int TimeoutsLeft = 0;
    std::optional<bool> WonJumpBall;

    // The user's team only.
    int PlayoffAttendanceTotal = 0;
    double Hype = 0; ///< 1..100.
    DefenceModifiers DefenceSet;
    int GetBackSlider = 0, FastBreakSlider = 0; ///< -5, -3, 0, 3 or 5.
    std::vector<SeasonHistoryRow> SeasonHistory;

    /// The picks held, each named by the team it came from, in the order they arrived.
    EnumArray<PickKind, std::vector<int>> Picks;
    CoachId HeadCoachId = noCoach, AssistantCoachId = noCoach, ScoutId = noCoach;
    int GamesScheduled = 0; ///< By the last `ScheduleCreate`.

    // A computer team's notes in free agency.
    std::optional<CourtPosition> FreeAgentNeedPosition;
    EnumArray<CourtPosition, int> PositionCount;
    PlayerId LeadingOfferPlayerId = 0; ///< `noPlayer` from the first off-season on.
    PlayerId SecondOfferPlayerId = 0;  ///< Only ever 0 or `noPlayer`.

    // A computer team's notes in the draft.
    EnumArray<CourtPosition, std::vector<PlayerId>> PositionIds;
    /// Stored in the places of `Playoff.Blocks` and `Playoff.Steals`; empty outside the off-season.
    std::vector<CourtPosition> DraftNeedPositions, DraftedPositions;

    int gamesPlayed() const { return Wins + Losses; } ///< In the regular season.
    std::optional<double> winFraction() const;        ///< None before the first game.

    /// The holder of one of the `staffPosts`, or `noCoach`.
    CoachId& post(StaffRole role);
    CoachId post(StaffRole role) const;

    /// The series of one of the four rounds.
    SeriesRecord& series(PlayoffStage round);
    const SeriesRecord& series(PlayoffStage round) const;

    bool operator==(const TeamRecord&) const = default;
};

/// City and club, with a blank between them.
std::string teamName(const TeamRecord& team);

} // namespace zelvor
