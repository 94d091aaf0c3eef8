// Composing an offer to a player or a coach: its opening terms, its steps, and his interest in it.
#pragma once

#include "league/league.h"

namespace zelvor {

/// Three years at his asking wage: a starter's role, or the assistant's post.
ContractOffer openingOffer(const PlayerRecord& player);
ContractOffer openingOffer(const CoachRecord& coach);

/// Puts a player's opening offer on the contract page, and settles his `VeteranRights`: three
/// seasons' games for the user's team.
void UpdateContractVariables(League& league, PlayerId id);

// `step` is 1 or -1. Only the posts wrap round.
void stepYears(ContractOffer& offer, int step);
void stepWage(ContractOffer& offer, int step);
void stepRole(ContractOffer& offer, int step);
void stepPost(ContractOffer& offer, int step);
void stepOption(ContractOffer& offer, int step);

void offerRole(ContractOffer& offer, OfferRole role);

/// Sets `OfferInterest`. The `SignDesire` of the user's own player first becomes his morale.
void weighOffer(League& league, PlayerId id, ContractOffer& offer);
void weighOffer(const CoachRecord& coach, ContractOffer& offer);

/// Lowers a morale or a willingness to sign, not below 0.
void sour(double& mood, int loss);

/// Whether the user employs this player or coach on a contract that is still running.
bool underUserContract(const League& league, const auto& person) {
    return league.isUser(person.TeamId) && person.ContractYears > 0;
}

/// What the offer adds to the user's wages: only the raise, if a contract is running.
double offerCost(const League& league, const auto& person, const ContractOffer& offer) {
    return offer.OfferedWage - (underUserContract(league, person) ? person.Salary : 0);
}

} // namespace zelvor
