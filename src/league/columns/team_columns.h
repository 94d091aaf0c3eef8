// Where each field of a team stands in its stored row of 162 columns.
#pragma once

#include "league/columns/forms.h"
#include "league/team.h"

namespace zelvor::stored {

// Lays out a team, its map point and its season history over fixed column numbers, with one set of
// templates for both storing and loading. The row for a whole team sets its width and then runs
// one helper for each block of columns, while the default league's row reuses the identity block
// and adds a few single columns. Where a column's content depends on the team's state, `holds` is
// asked first; where a value passes through a local copy, `restore` carries it back to the record.
// The numbers are the stored format, so moving one changes the meaning of existing rows.
inline constexpr int teamColumnCount = 162;

void columns(auto& row, Is<MapPoint> auto& point) {
    row.width(2);
    from(row, 0, point.MapX, point.MapY);
}

void columns(auto& row, Is<SeasonHistoryRow> auto& season) {
    row.width(5);
    from(row, 0, season.Year, season.ResultText, season.Wins, season.Losses);
    row(4, season.AverageAttendance);
}

// `from` gives its arguments consecutive columns, so their order is part of the format: starting
// at 4, ArenaName takes 4 and ArenaCapacity takes 5.
void identityColumns(auto& row, Is<TeamRecord> auto& team) {
    from(row, 0, team.ClubName, team.CityName, team.Country, team.LocationText);
    from(row, 4, team.ArenaName, team.ArenaCapacity);
    // Column 6 has two uses, told apart by type: a text is the logo's URL, anything else the
    // city's population. A team with a logo URL therefore has no population in its row.
    if (row.template holds<std::string>(6, !team.LogoUrl.empty()))
        row(6, team.LogoUrl);
    else
        row(6, team.CityPopulation);
    from(row, 7, team.TeamId, team.Division);
}

/// True for the East and false for the West.
void conferenceColumn(auto& row, int column, auto& conference) {
    if (!row.template holds<bool>(column, conference.has_value()))
        return;
    // An empty optional compares unequal to East, so `east` starts as false while a team is
    // loaded; the row then replaces it and `restore` turns it back into a conference.
    bool east = conference == Conference::East;
    row(column, east);
    restore(conference, east ? Conference::East : Conference::West);
}

void standingColumns(auto& row, Is<TeamRecord> auto& team) {
    // Both bounds of `zeros` are included: 13 to 16 below fills the four columns between Losses at
    // 12 and PeriodFouls at 17.
    zeros(row, 9, 9);
    from(row, 10, team.Payroll, team.Wins, team.Losses);
    zeros(row, 13, 16);
    row(17, team.PeriodFouls);
    // 0 until the first playoffs, from when on the teams that miss them have no value.
    if (row.template holds<double>(18, !team.PlayoffConference && team.PlayoffSeed == 0))
        zeros(row, 18, 18);
    // Shares column 18 with the zero above. A team without a conference makes this call return
    // early, so the zero stays.
    conferenceColumn(row, 18, team.PlayoffConference);
    from(row, 19, team.Round1.Wins, team.Round1.Losses, team.Round2.Wins, team.Round2.Losses);
    row(23, team.PlayoffSeed);
    from(row, 24, team.ConfFinals.Wins, team.ConfFinals.Losses);
    from(row, 26, team.Finals.Wins, team.Finals.Losses);
    zeros(row, 28, 29);
    row(30, team.PlayoffAttendanceTotal);
    zeros(row, 31, 31);
    row(32, team.Hype);
    zeros(row, 33, 39);
}

void tacticColumns(auto& row, Is<TeamRecord> auto& team) {
    auto& set = team.DefenceSet;
    // Five columns from 40, four from 45 and two from 49 end at 50, right before the game's counts
    // at 51.
    from(row, 40, set.OffRebound, set.DefRebound, set.Block, set.Steal, set.Assist);
    from(row, 45, set.UserTurnover, set.UserShot, set.OppTwo, set.OppThree);
    from(row, 49, team.GetBackSlider, team.FastBreakSlider);
}

void officeColumns(auto& row, Is<TeamRecord> auto& team) {
    using enum CourtPosition;
    using enum PickKind;
    from(row, 64, team.UserRelationship, team.Picks[ThisYearRd1Picks],
         team.Picks[ThisYearRd2Picks]);
    zeros(row, 67, 69);
    row(70, team.GamesScheduled);
    orZero(row, 71, team.SeasonHistory);
    orZero(row, 72, team.MapPosition);
    orZero(row, 73, team.FreeAgentNeedPosition);
    zeros(row, 74, 74);
    // The order is spelled out because it is the format, whatever the enumeration's own order: C
    // is 75, PF 76, SF 77, SG 78 and PG 79.
    for (int column = 75; const CourtPosition position : {C, PF, SF, SG, PG})
        row(column++, team.PositionCount[position]);
    from(row, 80, team.LeadingOfferPlayerId, team.SecondOfferPlayerId);
    from(row, 82, team.HeadCoachId, team.AssistantCoachId, team.ScoutId);
    zeros(row, 85, 91);
    from(row, 92, team.Picks[NextYearRd1Picks], team.Picks[NextYearRd2Picks]);
    zeros(row, 94, 98);
    // One column for each position's list, from 111 on. The zeros above end at 98, so this
    // function leaves 99 to 110 untouched.
    for (int column = 111; auto& ids : team.PositionIds)
        orUnset(row, column++, ids);
}

/// A position that a team needs in the draft is stored as a list of one.
struct Need {
    CourtPosition position{};
};

void columns(auto& row, Is<Need> auto& need) {
    row.width(1);
    row(0, need.position);
}

void needsColumn(auto& row, int column, auto& positions) {
    std::vector<Need> needs;
    needs.reserve(positions.size());
    for (const CourtPosition position : positions)
        needs.push_back({position});
    // Loading replaces the contents of `needs` here, which is why `loaded` is built from it only
    // afterwards. The positions PG and C travel as two rows of one column each.
    row(column, needs);
    std::vector<CourtPosition> loaded;
    loaded.reserve(needs.size());
    for (const Need& need : needs)
        loaded.push_back(need.position);
    restore(positions, loaded);
}

/// During the draft, its notes take the places of blocks and steals.
void playoffColumns(auto& row, int column, Is<TeamRecord> auto& team) {
    // The column's type decides between the two meanings: a list is draft notes, anything else the
    // playoff figure. Empty notes leave the figure in place.
    const auto holdsList = [&](const auto& notes) {
        return row.template holds<cbor::List>(column, !notes.empty());
    };
    for (const auto stat : countedStats) {
        if (stat == &BoxScore::Blocks && holdsList(team.DraftNeedPositions))
            needsColumn(row, column, team.DraftNeedPositions);
        else if (stat == &BoxScore::Steals && holdsList(team.DraftedPositions))
            row(column, team.DraftedPositions);
        else
            row(column, team.Playoff.*stat);
        // Advances in every branch, so notes take up exactly the one column of the figure they
        // replace.
        ++column;
    }
}

// The full row. PlayoffFouls at 154 leaves 13 columns for the playoff figures from 141, so one
// more entry in `countedStats` would run into it.
void columns(auto& row, Is<TeamRecord> auto& team) {
    row.width(teamColumnCount);
    identityColumns(row, team);
    standingColumns(row, team);
    tacticColumns(row, team);
    counts(row, 51, team.Game);
    officeColumns(row, team);
    zeros(row, 120, 120);
    counts(row, 121, team.Season);
    row(134, team.SeasonFouls);
    zeros(row, 135, 140);
    playoffColumns(row, 141, team);
    row(154, team.PlayoffFouls);
    zeros(row, 155, 158);
    from(row, 159, team.TimeoutsLeft, team.LogoImage, team.WonJumpBall);
}

/// A team of the default league has not played, and a post that nobody holds is unset.
void defaultTeamColumns(auto& row, Is<TeamRecord> auto& team) {
    // The same width and numbers as the full row, so a column keeps its meaning in both.
    row.width(teamColumnCount);
    identityColumns(row, team);
    row(64, team.UserRelationship);
    row(72, team.MapPosition);
    // Pointers let one loop serve the three posts: 82 head coach, 83 assistant, 84 scout. The
    // column advances for an unset post too, or the next post would slip into its place.
    for (int column = 82; auto* post : {&team.HeadCoachId, &team.AssistantCoachId, &team.ScoutId}) {
        if (!row.template holds<cbor::Unset>(column, *post == noCoach))
            row(column, *post);
        ++column;
    }
    row(160, team.LogoImage);
}

} // namespace zelvor::stored
