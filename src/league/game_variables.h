// A career's single values: the user's team and money, the calendar, and the state of open pages.
#pragma once

#include "league/box_score.h"
#include "league/game_enums.h"
#include "league/ids.h"

#include <optional>
#include <string>

namespace zelvor {

inline constexpr int firstSeasonYear = 2016;
inline constexpr std::array seasonLengths{30, 60, 80}; ///< Games for each team.
inline constexpr int defenceSetCount = 7;

/// The best figure of any player in one game.
struct BestGame {
    int Value = 0;
    std::string Holder = "---"; ///< His `shortName`.
    std::optional<int> Year;

    bool operator==(const BestGame&) const = default;
};

struct LeagueRecord {
    BestGame Regular, Playoff;

    bool operator==(const LeagueRecord&) const = default;
};

/// An offer to a player or a coach. Wages are in millions a year.
struct ContractOffer {
    int OfferedYears = 3; ///< 1..5.
    double OfferedWage = 0, AskingWage = 0;
    OfferRole OfferedRoleText = OfferRole::FirstFive;
    int OfferedRoleValue = roleValue(OfferRole::FirstFive);
    OptionClause OfferedOptionText = OptionClause::None;
    int OfferedOptionValue = 0;
    double OfferInterest = 0; ///< Unbounded; the page shows 0..100.

    bool operator==(const ContractOffer&) const = default;
};

/// Starts as a new game with an existing team does. Money is in millions unless said otherwise.
struct GameVariables : ContractOffer {
    /// The offer on the open contract page.
    ContractOffer& offer() { return *this; }

    // Chosen before the career.
    TeamId UserTeamId = 0;
    int SaveSlotNumber = 0; ///< 1..3, or 0 while no slot is to be written.
    zelvor::DifficultyLevel DifficultyLevel = zelvor::DifficultyLevel::Easy;
    double SalaryCap = 90;
    double TeamFunds = 127; ///< The user's cash; may fall below 0.
    int GamesPerTeam = 30;  ///< 30, 60 or 80.
    int StartArenaCapacity = 0, StartMarketSize = 0;

    // The calendar and the current run of games.
    int SeasonYear = firstSeasonYear; ///< Advances when the draft ends.
    zelvor::SeasonPhase SeasonPhase = zelvor::SeasonPhase::RegularSeason;
    zelvor::SeasonEndMarker SeasonEndMarker = zelvor::SeasonEndMarker::NewYear;
    int NextGameIndex = 0;  ///< The next row of `Schedule` to play.
    int RunTargetIndex = 0; ///< The run's last row.
    zelvor::RunMode RunMode = zelvor::RunMode::SimulateAll;
    zelvor::RunMode SavedRunMode = zelvor::RunMode::SimulateAll; ///< As the run began.
    zelvor::PlayoffRunMode PlayoffRunMode = zelvor::PlayoffRunMode::WholeRound;
    bool AllStarPending = true;
    int UserHomeGames = 0; ///< In the regular season's schedule.

    // The user's season. Revenues are in plain currency.
    int SeasonHomeAttendance = 0; ///< The sum over `HomeGamesCounted` games.
    int HomeGamesCounted = 0;
    int PlayoffHomeGameSteps = 0; ///< 2 for each playoff game at home.
    double TicketRevenue = 0, PlayoffRevenue = 0;
    double MerchandiseRevenue = 0, InternationalRevenue = 0;
    double DeadMoney = 0;         ///< Wages of the players released this season.
    double PendingOfferWages = 0; ///< Of the user's open bids in free agency.

    // Facilities and scouting.
    int ArenaLevel = 5, MedicalLevel = 5, TrainingLevel = 5; ///< 1..10.
    int ScoutHours = 30;
    int DraftInvitesUsed = 0; ///< Of 5 a year.

    // Achievements.
    EnumArray<RecordStat, LeagueRecord> Records;
    int TitlesWon = 0, PlayoffAppearances = 0;

    // The trade desk.
    double TradeDesire = 0; ///< The partner's valuation.
    int TradeDesireBias = 0;
    double FundsAfterTrade = 0, PayrollAfterTrade = 0;
    double TradeOutgoingWages = 0, TradeIncomingWages = 0;

    // The draft.
    int CurrentDraftRound = 1; ///< 3 ends the draft.
    int CurrentPickNumber = 1; ///< Within the round.
    int DraftOrderIndex = 0;
    bool UserOnClock = false;

    // World scouting: the chosen country.
    std::string ScoutCountryName;
    double ScoutCountryLatitude = 0, ScoutCountryLongitude = 0; ///< Degrees north and east.
    int ScoutCountryCityCount = 0, ScoutCountryFirstCityId = 0;
    double ScoutTripHours = 0;
    bool CountryExplored = false;

    // The game plan and tactics.
    PlayerId SwapPlayerId = noPlayer; ///< The first of two players tapped for a swap.
    int DefenceSetId = 1;             ///< 1..7.
    int FastBreakShown = 0, GetBackShown = 0;
    double ActionPoints = 0; ///< The budget for plays and pep talks in the user's game.

    // Other pages.
    zelvor::ScreenMode ScreenMode = zelvor::ScreenMode::NoSelection;
    bool ShowPlayoffStats = false;
    int StatsTable = 1; ///< 1 and 2 are the player tables, 3 the league leaders.
    bool RookieLeadersOnly = false;
    zelvor::TeamStatsMode TeamStatsMode = zelvor::TeamStatsMode::Regular;
    int HistoryYear = firstSeasonYear; ///< On the page of retired players.
    int EditRowIndex = 0;              ///< The row last tapped; -1 after its player changed team.
    TeamId EditTeamId = 0;             ///< The team of the player in the editor.

    bool operator==(const GameVariables&) const = default;
};

} // namespace zelvor
