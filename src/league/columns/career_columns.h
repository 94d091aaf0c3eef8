// The stored rows of a career's variables, schedule, news and hype.
#pragma once

#include "league/columns/forms.h"
#include "league/league.h"

namespace zelvor::stored {

// The six columns are two runs of value, holder and year: the regular season at 0, the playoffs at
// 3.
void columns(auto& row, Is<LeagueRecord> auto& record) {
    row.width(6);
    from(row, 0, record.Regular.Value, record.Regular.Holder, record.Regular.Year);
    from(row, 3, record.Playoff.Value, record.Playoff.Holder, record.Playoff.Year);
}

/// The first seventeen slots, among them reserved ones with fixed contents.
void openingSlots(auto& row, Is<GameVariables> auto& vars) {
    from(row, 0, vars.UserTeamId, vars.StartArenaCapacity, vars.StartMarketSize);
    // A load skips the constants of this function whatever they hold, but their columns still
    // count towards the width.
    row.constant(3, "");
    row(4, vars.SalaryCap);
    row.constant(5, 0);
    row(6, vars.TeamFunds);
    row.constant(7, 3500);
    from(row, 8, vars.SeasonYear, vars.SeasonHomeAttendance);
    for (int slot = 10; slot <= 14; ++slot)
        row.constant(slot, slot == 11 ? "" : "Select");
    row(15, vars.TitlesWon);
    row.constant(16, 0);
}

// Columns 36 and 92 to 99 are not named here, so they are stored unset and ignored by a load. A
// new variable could only take one of those without moving the columns behind it, and has to be
// named in rising order.
void columns(auto& row, Is<GameVariables> auto& vars) {
    row.width(103);
    openingSlots(row, vars);
    from(row, 17, vars.OfferedYears, vars.OfferedWage, vars.OfferedRoleText);
    row.constant(20, "没有");
    from(row, 21, vars.OfferedRoleValue, vars.OfferedOptionValue, vars.OfferInterest);
    from(row, 24, vars.AskingWage, vars.ScreenMode, vars.GamesPerTeam);
    from(row, 27, vars.RunTargetIndex, vars.NextGameIndex, vars.RunMode, vars.ShowPlayoffStats);
    from(row, 31, vars.PlayoffAppearances, vars.PlayoffRunMode, vars.SeasonPhase);
    from(row, 34, vars.EditRowIndex, vars.EditTeamId);
    from(row, 37, vars.CurrentPickNumber, vars.CurrentDraftRound, vars.UserOnClock);
    from(row, 40, vars.SwapPlayerId, vars.SaveSlotNumber);
    // One column for each record, from 42 on. Column 54 is named next, so there is room for
    // twelve; with more, the assertion in `RowWriter::at` fails on saving.
    spread(row, 42, vars.Records);
    from(row, 54, vars.StatsTable, vars.TradeDesire, vars.FundsAfterTrade, vars.PayrollAfterTrade);
    from(row, 58, vars.ScoutCountryName, vars.ScoutCountryLatitude, vars.ScoutCountryLongitude);
    from(row, 61, vars.ScoutCountryCityCount, vars.ScoutCountryFirstCityId);
    from(row, 63, vars.ScoutHours, vars.DraftInvitesUsed);
    from(row, 65, vars.DefenceSetId, vars.FastBreakShown, vars.GetBackShown);
    from(row, 68, vars.AllStarPending, vars.DeadMoney, vars.TicketRevenue, vars.PlayoffRevenue);
    from(row, 72, vars.MerchandiseRevenue, vars.InternationalRevenue);
    from(row, 74, vars.ArenaLevel, vars.MedicalLevel, vars.TrainingLevel);
    from(row, 77, vars.HomeGamesCounted, vars.PlayoffHomeGameSteps);
    from(row, 79, vars.ScoutTripHours, vars.CountryExplored);
    from(row, 81, vars.SavedRunMode, vars.PendingOfferWages, vars.SeasonEndMarker);
    from(row, 84, vars.TradeOutgoingWages, vars.TradeIncomingWages, vars.TradeDesireBias);
    from(row, 87, vars.DraftOrderIndex, vars.HistoryYear, vars.TeamStatsMode);
    from(row, 90, vars.OfferedOptionText, vars.DifficultyLevel);
    from(row, 100, vars.UserHomeGames, vars.RookieLeadersOnly, vars.ActionPoints);
}

/// 0 before the game, and a text after it.
void scoreColumn(auto& row, int column, auto& score) {
    // A score of 0 is stored as the number 0, a score of 97 as the text "97". A load looks only at
    // the kind of the cell, so a number is read straight into the score.
    if (row.template holds<double>(column, score == 0))
        return row(column, score);
    // When saving, this is the text to store. When loading, it only starts as the text of a fresh
    // score and is overwritten by the cell.
    std::string text = std::to_string(score);
    row(column, text);
    const std::optional<int> loaded = spelledNumber(text);
    // Refuses a text that is not the exact spelling of a number, such as "097" or "97 ". Saving
    // passes through here too, where the text was just made from the score and the check holds.
    require(loaded.has_value());
    restore(score, *loaded);
}

void columns(auto& row, Is<ScheduleEntry> auto& game) {
    row.width(5);
    from(row, 0, game.HomeTeamId, game.AwayTeamId);
    scoreColumn(row, 2, game.HomeScore);
    scoreColumn(row, 3, game.AwayScore);
    // An empty text is stored as the number 0 and comes back empty, because a load leaves the
    // fresh field alone.
    orZero(row, 4, game.AttendanceText);
}

void columns(auto& row, Is<NewsItem> auto& news) {
    // The form has to be known before the width, since it decides between two and three columns. A
    // text in column 1 is the detail of the short form; otherwise the acting team stands there. In
    // the short form a load leaves both team fields as they were made.
    if (row.template holds<std::string>(1, !news.ActingTeamId)) {
        row.width(2);
        from(row, 0, news.Headline, news.Detail);
    } else {
        row.width(3);
        from(row, 0, news.Headline, news.ActingTeamId, news.PlayerTeamId);
    }
}

void columns(auto& row, Is<HypeItem> auto& item) {
    row.width(3);
    from(row, 0, item.HypeLabel, item.PlayerNameText, item.HypePoints);
}

} // namespace zelvor::stored
