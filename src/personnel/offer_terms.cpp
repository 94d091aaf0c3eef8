/*
 * Builds a contract offer and turns it into a single figure of interest. An opening offer starts
 * at the asking wage, the step functions then change one term at a time within its limits, and
 * `weighOffer` computes `OfferInterest` from the result. The role and option texts are set
 * together with their values, so changes should go through `offerRole` and `offerOption`. Weigh
 * again after a step, since the steps leave the interest as it was.
 */
#include "personnel/offer_terms.h"

#include "data/numbers.h"
#include "league/values.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr double wageStep = 0.0125; ///< Of the asking wage.

/// Older players like long contracts, younger ones short.
constexpr int indifferentAge = 25;

template <class E>
E stepWithin(E value, int step, E first, E last) {
    return std::clamp(static_cast<E>(static_cast<int>(value) + step), first, last);
}

ContractOffer offerAt(double askingWage, OfferRole role) {
    ContractOffer offer;
    offer.OfferedWage = offer.AskingWage = askingWage;
    offerRole(offer, role);
    return offer;
}

/// An option covers the last year, so a single year cannot carry one.
void offerOption(ContractOffer& offer, OptionClause option) {
    // Shortening to one year drops the option for good: adding years again starts from `None`.
    offer.OfferedOptionText = offer.OfferedYears > 1 ? option : OptionClause::None;
    offer.OfferedOptionValue = optionValue(offer.OfferedOptionText);
}

// The wage counts squared. Liking 20, goodwill 60 and a role worth 40 without an option value give
// 20 + 100 / 2 = 70 at the asking wage, but 84.7 at 1.1 times that wage and 17.5 at half of it.
double interestIn(const ContractOffer& offer, double likingForLength, double goodwill) {
    const double wageRatio = offer.OfferedWage / offer.AskingWage;
    return (likingForLength + (goodwill + offer.OfferedRoleValue + offer.OfferedOptionValue) / 2) *
           (wageRatio * wageRatio);
}

} // namespace

ContractOffer openingOffer(const PlayerRecord& player) {
    return offerAt(PlayerAskingWage(player.Overall), OfferRole::FirstFive);
}

ContractOffer openingOffer(const CoachRecord& coach) {
    return offerAt(CoachAskingWage(coach.Overall), OfferRole::AssistantCoach);
}

void UpdateContractVariables(League& league, PlayerId id) {
    constexpr int veteranSeasons = 3;
    PlayerRecord& player = league.player(id);
    league.vars.offer() = openingOffer(player);
    // With 82 games per team this takes 246 games, and they must belong to the user's team.
    player.VeteranRights = player.TenureTeamId == league.vars.UserTeamId &&
                           player.TenureGames >= veteranSeasons * league.vars.GamesPerTeam;
}

void stepYears(ContractOffer& offer, int step) {
    offer.OfferedYears = stepWithin(offer.OfferedYears, step, 1, maxContractYears);
    offerOption(offer, offer.OfferedOptionText);
}

void stepWage(ContractOffer& offer, int step) {
    offer.OfferedWage =
        std::max(offer.OfferedWage + step * offer.AskingWage * wageStep, minimumWage);
}

void stepRole(ContractOffer& offer, int step) {
    offerRole(offer,
              stepWithin(offer.OfferedRoleText, step, OfferRole::WaterBoy, OfferRole::Franchise));
}

void stepPost(ContractOffer& offer, int step) {
    constexpr std::array rising{OfferRole::Scout, OfferRole::AssistantCoach, OfferRole::HeadCoach};
    const auto index = std::ranges::find(rising, offer.OfferedRoleText) - rising.begin();
    // One step up from `HeadCoach` gives index 3, which wraps to `Scout`.
    offerRole(offer, rising[wrapped(index + step, rising.size())]);
}

void stepOption(ContractOffer& offer, int step) {
    offerOption(offer, stepWithin(offer.OfferedOptionText, step, OptionClause::None,
                                  OptionClause::PlayerOption));
}

void offerRole(ContractOffer& offer, OfferRole role) {
    offer.OfferedRoleText = role;
    offer.OfferedRoleValue = roleValue(role);
}

void weighOffer(League& league, PlayerId id, ContractOffer& offer) {
    PlayerRecord& player = league.player(id);
    if (league.isUser(player.TeamId))
        player.SignDesire = player.Morale;
    // At 33, three years add 8 * 3 + 20 = 44; at 20 they add only 5, and each further year takes
    // off 5 more.
    offer.OfferInterest = interestIn(
        offer, (player.Vitals.Age - indifferentAge) * offer.OfferedYears + 20, player.SignDesire);
}

void weighOffer(const CoachRecord& coach, ContractOffer& offer) {
    // Length pleases a coach in proportion to his morale: at 80, three years add 12.
    offer.OfferInterest = interestIn(offer, coach.Morale / 20 * offer.OfferedYears, coach.Morale);
}

void sour(double& mood, int loss) {
    mood = std::max(mood - loss, 0.0);
}

} // namespace zelvor
