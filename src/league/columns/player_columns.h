// Where each field of a player stands in his stored row of 321 columns.
#pragma once

#include "league/columns/forms.h"
#include "league/person_text.h"
#include "league/player.h"

namespace zelvor::stored {

void columns(auto& row, Is<AgeAndBody> auto& body) {
    row.width(4);
    from(row, 0, body.Age, body.HeightCm, body.WeightLb);
    // Written from the centimetres and never read back, so a load takes the height from column 1
    // alone.
    row.derived(3, [&] { return HeightText(body.HeightCm); });
}

void columns(auto& row, Is<Hometown> auto& home) {
    row.width(3);
    from(row, 0, home.Country, home.Region, home.Town);
}

/// A draft-class player's origin, a draft year as a number, a code, or nothing.
void tagColumn(auto& row, int column, Is<PlayerRecord> auto& player) {
    // Taken from the tag before anything is read, so it matters only when saving: "2019" gives a
    // number, while "019" or a text with letters gives none and stays a text. On loading, the
    // fresh tag is empty and the kind of the cell decides.
    std::optional<int> year = spelledNumber(player.ImportTag);
    if (row.template holds<cbor::List>(column, player.OriginTriple.has_value())) {
        row(column, player.OriginTriple);
    } else if (row.template holds<double>(column, year.has_value())) {
        row(column, year);
        // The stored number 2019 becomes the tag "2019" again. `year` has a value in both
        // directions: saving came here because it had one, and loading has just read it.
        restore(player.ImportTag, std::to_string(year.value()));
    } else {
        orUnset(row, column, player.ImportTag);
    }
}

void baseColumns(auto& row, Is<PlayerRecord> auto& player, auto& yearsOrPoints) {
    auto& line = player.Statline;
    from(row, 0, player.FirstName, player.LastName);
    tagColumn(row, 2, player);
    // `Vitals` takes one column, number 4, as a nested row of its own.
    from(row, 3, player.Position, player.Vitals, line.Games, line.Minutes, player.TeamId);
    from(row, 8, player.Defence, line.Turnovers, line.FreeThrowAttempts, line.FreeThrowPct);
    from(row, 12, line.TwoPointAttempts, line.TwoPointPct);
    from(row, 14, line.ThreePointAttempts, line.ThreePointPct);
    from(row, 16, line.OffensiveRebounds, player.Flashiness, line.DefensiveRebounds);
    from(row, 19, player.FastBreak, line.Assists, player.Personality, player.Potential);
    from(row, 23, line.Steals, line.Blocks, player.Stamina);
    from(row, 26, player.PlayerId, player.Salary, player.Overall, yearsOrPoints);
    from(row, 30, player.SignDesire, player.Expectation);
}

// Fifteen columns: the seconds, the thirteen counts and the games. The season fills 48 to 62 and
// the playoffs 83 to 97.
void totalColumns(auto& row, int first, Is<BoxScore> auto& totals) {
    row(first, totals.Seconds);
    counts(row, first + 1, totals);
    row(first + 14, totals.Games);
}

void seasonColumns(auto& row, Is<PlayerRecord> auto& player) {
    // The current game has seconds and counts but no column for games, so it ends at 45.
    row(32, player.Game.Seconds);
    counts(row, 33, player.Game);
    from(row, 46, player.Energy, player.SecondEnergy);
    totalColumns(row, 48, player.Season);
    from(row, 63, player.PlannedMinutes, player.Confidence, player.Morale);
    zeros(row, 66, 66);
    row(67, player.GameFouls);
    zeros(row, 68, 68);
    from(row, 69, player.ShotShare, player.DefensiveIntensity, player.OffensiveIntensity);
    from(row, 72, player.TwoPointStreak, player.ThreePointStreak);
    from(row, 74, player.TwoPointHotCold, player.ThreePointHotCold);
    zeros(row, 76, 78);
    // Only a mark derived from `RetiredYear`; the year itself is stored in column 312, and a load
    // reads it from there.
    player.RetiredYear ? row.constant(79, "退役球员") : row.constant(79, 0);
    from(row, 80, player.LastGameForm, player.MinutesMoraleDelta);
    flag(row, 82, player.DoubleTeamed);
    totalColumns(row, 83, player.Playoff);
    row(98, player.UnsignedSeasons);
    orZero(row, 99, player.PlacedInOrder);
    zeros(row, 100, 110);
    orZero(row, 111, player.InjuryName);
    row(112, player.InjuryGames);
    from(row, 113, player.OfferSalary, player.OfferYears, player.OfferTeam);
    from(row, 116, player.OfferCount, player.OfferWeeks);
}

/// Until the pick, whether the scout knows the potential; from the pick on, the drafting team's
/// city. Only the draft class's bios show the potential, and the off-season that holds the draft
/// saves nothing before the next class has replaced the drafted one.
void potentialOrDraftCity(auto& row, Is<PlayerRecord> auto& player) {
    if (row.template holds<std::string>(145, !player.DraftTeamCityName.empty()))
        row(145, player.DraftTeamCityName);
    else
        flag(row, 145, player.Known[Scouted::Potential]);
}

void draftColumns(auto& row, Is<PlayerRecord> auto& player) {
    // Column 118 decides for all three: a number there means that the origin is blank, and a load
    // then skips 119 and 120.
    if (row.template holds<double>(118, isBlank(player.Origin)))
        zeros(row, 118, 120);
    else
        from(row, 118, player.Origin.Country, player.Origin.Region, player.Origin.Town);
    zeros(row, 121, 123);
    // Eighteen facts fill 124 to 141, just before `DraftYear`. The potential is handled apart, in
    // column 145.
    for (int column = 124; const Scouted fact : allOf<Scouted, 18>())
        flag(row, column++, player.Known[fact]);
    from(row, 142, player.DraftYear, player.DraftRound, player.DraftPick);
    potentialOrDraftCity(row, player);
}

/// Sixteen lists with one entry a season, unset before the first.
void archiveColumns(auto& row, int first, auto& seasons) {
    using Season = CareerSeason;
    // Returning without naming a column leaves all sixteen unset, as the writer fills the gap when
    // the next column is named.
    if (row.template holds<cbor::Unset>(first, seasons.empty()))
        return;
    // On loading, this list makes the seasons and so has to come first. A later list of another
    // length, or an empty one, is refused.
    row.each(first++, seasons, &Season::Seconds);
    // The braced list needs members of one type, and its order is the order of the columns.
    for (const auto total :
         {&Season::Points, &Season::Rebounds, &Season::Assists, &Season::Steals, &Season::Blocks,
          &Season::Turnovers, &Season::FieldGoalsMade, &Season::FieldGoalAttempts,
          &Season::ThreePointersMade, &Season::ThreePointAttempts, &Season::FreeThrowsMade,
          &Season::FreeThrowAttempts, &Season::Games, &Season::TeamId, &Season::Year})
        row.each(first++, seasons, total);
}

void careerColumns(auto& row, Is<PlayerRecord> auto& player) {
    spread(row, 146, player.High);
    spread(row, 158, player.PlayoffHigh);
    archiveColumns(row, 170, player.Career);
    archiveColumns(row, 186, player.PlayoffCareer);
    // Seven awards fill 202 to 208. The championship years are stored separately, in column 311.
    for (int column = 202; const Award award : allOf<Award, 7>())
        orUnset(row, column++, player.AwardYears[award]);
}

void developmentColumns(auto& row, Is<PlayerRecord> auto& player) {
    for (int column = 209; auto& history : player.History)
        orUnset(row, column++, history);
    // There is no column for `HasTraining`: a load infers it from column 227 being set. Without
    // training, 227 to 244 all stay unset.
    if (!row.template holds<cbor::Unset>(227, !player.HasTraining)) {
        restore(player.HasTraining, true);
        spread(row, 227, player.Training);
    }
    // The writer stores 0 for a player without training. A load ignores the column, so the load
    // always follows from `Training`.
    row.derived(245, [&] { return player.HasTraining ? player.TrainingLoad() : 0; });
    flagOrUnset(row, 246, player.JoinedDraft);
    from(row, 247, player.MerchSold, player.MerchStock, player.MerchUnitRevenue);
    spread(row, 250, player.PerkGamesLeft);
    orUnset(row, 258, player.ActiveTraitCount);
    orUnset(row, 259, player.NewTraitCount);
    spread(row, 260, player.Traits);
    orUnset(row, 290, player.TraitGrowthBonus);
    orUnset(row, 291, player.GamesWithTeam);
}

void modifierColumns(auto& row, Is<PlayerRecord> auto& player) {
    flagOrUnset(row, 292, player.ExplosiveHot);
    // The first column of a group also tells whether the group exists, so its first member must be
    // one that is never itself stored unset. A null result leaves all of 293 to 296 unset.
    if (auto* saved = group(row, 293, player.HotSaved)) {
        from(row, 293, saved->TwoPointAttempts, saved->ThreePointAttempts);
        from(row, 295, saved->TwoPointPct, saved->ThreePointPct);
    }
    if (auto* saved = group(row, 297, player.CoachSaved)) {
        from(row, 297, saved->TwoPointPct, saved->ThreePointPct, saved->Turnovers, saved->Assists);
        from(row, 301, saved->OffensiveRebounds, saved->DefensiveRebounds);
        from(row, 303, saved->Steals, saved->Blocks, saved->Stamina);
    }
}

// Columns 313 and 319 are not named and stay unset.
void tenureColumns(auto& row, Is<PlayerRecord> auto& player) {
    orUnset(row, 311, player.AwardYears[Award::Championship]);
    row(312, player.RetiredYear);
    row(314, player.TenureTeamId);
    orUnset(row, 315, player.TenureGames);
    orUnset(row, 316, player.VeteranRights);
    orUnset(row, 317, player.OfferVeteranRights);
    orUnset(row, 318, player.ContractOption);
    orUnset(row, 320, player.OptionStatus);
}

/// Column 29 is `ContractYears` in the league and `AmateurPoints` in a draft class.
void playerColumns(auto& row, Is<PlayerRecord> auto& player, auto& yearsOrPoints) {
    // The width comes first because it opens the list on saving and checks the row's length on
    // loading. The groups below follow in rising order of columns, which the writer asserts.
    row.width(321);
    baseColumns(row, player, yearsOrPoints);
    seasonColumns(row, player);
    draftColumns(row, player);
    careerColumns(row, player);
    developmentColumns(row, player);
    modifierColumns(row, player);
    tenureColumns(row, player);
}

void columns(auto& row, Is<PlayerRecord> auto& player) {
    playerColumns(row, player, player.ContractYears);
}

// The row itself does not tell which meaning column 29 has, so a draft class has to be both saved
// and loaded through this function. The generic `write` and `read` pick `columns`, which takes the
// number for `ContractYears`.
void draftClassColumns(auto& row, Is<PlayerRecord> auto& rookie) {
    playerColumns(row, rookie, rookie.AmateurPoints);
}

} // namespace zelvor::stored
