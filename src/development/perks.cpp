/*
 * Sells perks for team funds and lets the running ones act once per call. A purchase only adds
 * games to a counter on the player; `ProgressYourPlayersPerks` later spends them one by one and
 * applies the effects.
 */
#include "development/perks.h"

#include <algorithm>

namespace zelvor {
namespace {

void applyPerk(PlayerRecord& player, const PerkTerms& terms, int gamesPerTeam) {
    player.Morale += terms.morale;
    player.Energy += terms.energy;
    // Season totals are spread over the games: 20 in a season of 82 adds about 0.24 each time.
    player.Flashiness += terms.flashiness / gamesPerTeam;
    player.Personality += terms.personality / gamesPerTeam;
    player.Expectation += terms.expectation / gamesPerTeam;
}

} // namespace

int perkLength(const League& league) {
    // Whole games only: a season of 82 gives 8.
    return league.vars.GamesPerTeam / 10;
}

bool buyPerk(League& league, PlayerId id, Perk perk) {
    if (league.vars.TeamFunds < perkTerms[perk].price)
        return false;
    league.vars.TeamFunds -= perkTerms[perk].price;
    int& gamesLeft = league.player(id).PerkGamesLeft[perk];
    // A perk with 3 games left and 8 bought runs for 11; a count below zero is not held against
    // the purchase.
    gamesLeft = std::max(gamesLeft, 0) + perkLength(league);
    return true;
}

void ProgressYourPlayersPerks(League& league) {
    for (PlayerId id : league.userRoster()) {
        PlayerRecord& player = league.player(id);
        for (Perk perk : allOf<Perk>()) {
            if (!player.has(perk))
                continue;
            --player.PerkGamesLeft[perk];
            applyPerk(player, perkTerms[perk], league.vars.GamesPerTeam);
        }
        // Clamped after all perks have acted, so that opposite effects cancel: morale 99 with +3
        // and -3 stays 99, where a clamp in between would give 97.
        for (double* mood : {&player.Flashiness, &player.Personality, &player.Expectation,
                             &player.Energy, &player.Morale})
            *mood = std::clamp(*mood, 0.0, 100.0);
    }
}

} // namespace zelvor
