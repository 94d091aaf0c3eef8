/*
 * Measures a player's current game against his own highs and the league's records. Regular-season
 * and playoff games take the same path and differ only in the highs and the record slot handed to
 * it.
 */
#include "development/records.h"

#include "league/person_text.h"

#include <algorithm>

namespace zelvor {
namespace {

void checkBests(League& league, PlayerRecord& player, EnumArray<RecordStat, int>& highs,
                BestGame LeagueRecord::*kind) {
    // Booked before the loop, which reads its figures from this same game.
    player.Game.Points = player.Game.pointsScored();
    for (RecordStat stat : allOf<RecordStat>()) {
        const int value = figureOf(player.Game, stat);
        highs[stat] = std::max(highs[stat], value);
        BestGame& best = league.vars.Records[stat].*kind;
        if (value > best.Value)
            best = {value, shortName(player), league.vars.SeasonYear};
    }
}

} // namespace

void CheckRecords(League& league, PlayerId id) {
    PlayerRecord& player = league.player(id);
    checkBests(league, player, player.High, &LeagueRecord::Regular);
}

void CheckPlayoffRecords(League& league, PlayerId id) {
    PlayerRecord& player = league.player(id);
    checkBests(league, player, player.PlayoffHigh, &LeagueRecord::Playoff);
}

} // namespace zelvor
