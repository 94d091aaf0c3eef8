/*
 * Returns a player's team-bound state to its starting values; a trade calls it for each player
 * just after moving him.
 */
#include "personnel/team_change.h"

namespace zelvor {
namespace {

constexpr std::array teamBoundTraits{
    Trait::GreatRelationships, Trait::TeamUnsettler, Trait::WolfPack,          Trait::NiceGuy,
    Trait::HatedByHomeFans,    Trait::HometownHero,  Trait::PassionateForTeam,
};

} // namespace

void ResetPlayersVars(League& league, PlayerId id) {
    PlayerRecord& player = league.player(id);
    for (Rating rating : grownRatings)
        player.Training[rating] = normalTrainingLevel;
    player.HasTraining = true;
    // Traits outside this list stay with him.
    for (Trait trait : teamBoundTraits)
        player.Traits[trait] = 0;
    player.DefensiveIntensity = player.OffensiveIntensity = 0;
    player.MerchSold = player.NewTraitCount = player.GamesWithTeam = 0;
    // This alone ends the offer: `OfferSalary` and `OfferYears` keep their last figures.
    player.OfferTeam = noTeam;
}

} // namespace zelvor
