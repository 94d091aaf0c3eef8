/*
 * Answers the user's offers to players, either at once with a signing or a refusal, or as a bid
 * that stands through free agency. `makeOffer` chooses the path by season phase and team, then
 * checks the money before anything is changed, and only then lets the player answer. Signing and
 * release both move the player, rewrite his contract and recompute the user's payroll at the end.
 * Mood is shared by all paths: `SignDesire` and `Morale` fall with refusals and feed later offers.
 */
#include "personnel/contracts.h"

#include "data/numbers.h"
#include "league/moves.h"
#include "league/values.h"
#include "personnel/offer_terms.h"
#include "personnel/standing_offer.h"
#include "personnel/team_change.h"
#include "platform/random.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr int interestNeeded = 50;
// Interest must therefore exceed a bar between 50 and 80, or between 20 and 50 in the regular
// season, when `answerOffer` takes this amount off again.
constexpr int maxReluctance = 30; ///< Drawn for each offer, on top of `interestNeeded`.

struct Rebuff {
    double shortfallAbove;
    OfferResult result;
    int leastLoss, mostLoss; ///< Of `SignDesire`.
};

// Ordered from the largest shortfall down, because `rebuff` stops at the first rung exceeded. A
// shortfall of 25 passes over 40 and stops at 20: `FarShort`, with a loss drawn from 15 to 34.
constexpr Rebuff rebuffs[]{
    {40, OfferResult::Insulting, 25, 64},
    {20, OfferResult::FarShort, 15, 34},
    {10, OfferResult::Short, 0, 9},
};

/// From the scouting task on, free agents collect offers. The user's own players never do.
bool answersAtOnce(const League& league, const PlayerRecord& player) {
    const SeasonPhase phase = league.vars.SeasonPhase;
    return inSeason(phase) || phase == SeasonPhase::ContractsTask ||
           phase == SeasonPhase::StaffTask || league.isUser(player.TeamId);
}

// Veteran rights lift the cap entirely, but not the need for funds, which the callers check
// separately.
bool breaksCap(const League& league, const PlayerRecord& player, double cost, double pledged = 0) {
    return !player.VeteranRights && cost > capRoom(league, league.vars.UserTeamId) - pledged;
}

std::optional<OfferResult> checkOffer(const League& league, const PlayerRecord& player,
                                      const ContractOffer& offer) {
    if (isHardshipSigning(league, player.PlayerId, offer))
        return std::nullopt;
    const double cost = offerCost(league, player, offer);
    if (breaksCap(league, player, cost))
        return league.isUser(player.TeamId) ? OfferResult::NoCapRoomToKeep
                                            : OfferResult::NoCapRoomToSign;
    if (cost > league.vars.TeamFunds)
        return OfferResult::NoFunds;
    // Checked last, so this result also means that cap room and funds were sufficient; `canAfford`
    // depends on that. A negative cost arises only when a running contract pays more than the
    // offer.
    if (cost < 0)
        return OfferResult::BelowCurrentWage;
    return std::nullopt;
}

// The wage is tested alone first, then with the pending bids, so that the result tells which of
// the two is in the way. With cap room 10, bids of 6 pending and a wage of 5, the first test
// passes, but only 4 is unpledged: `CapRoomPledged`.
std::optional<OfferResult> checkBid(const League& league, const PlayerRecord& player, double wage) {
    const GameVariables& vars = league.vars;
    if (breaksCap(league, player, wage))
        return OfferResult::NoCapRoomToBid;
    if (wage > vars.TeamFunds)
        return OfferResult::NoFundsToBid;
    if (breaksCap(league, player, wage, vars.PendingOfferWages))
        return OfferResult::CapRoomPledged;
    if (wage > vars.TeamFunds - vars.PendingOfferWages)
        return OfferResult::FundsPledged;
    return std::nullopt;
}

void promise(PlayerRecord& player, const ContractOffer& offer, double mood) {
    player.Expectation = offer.OfferedRoleValue;
    player.ContractOption = offer.OfferedOptionText;
    // Both moods start the new contract at the same value.
    player.Morale = player.SignDesire = mood;
    player.OfferVeteranRights = player.VeteranRights;
}

void sign(League& league, PlayerRecord& player, const ContractOffer& offer) {
    // The cost has to be taken before the move and the new salary, since it depends on the old
    // team, years and wage. Raising a running contract from 5 to 7 takes 2 from the funds, not 7.
    league.vars.TeamFunds -= offerCost(league, player, offer);
    movePlayer(league, player.PlayerId, league.vars.UserTeamId);
    player.Salary = offer.OfferedWage;
    player.ContractYears = offer.OfferedYears;
    player.OptionStatus = OptionStatus::None; // It told of the contract that this one replaces.
    promise(player, offer, std::min(offer.OfferInterest, 100.0));
    CalculateTeamSal(league, league.vars.UserTeamId);
}

OfferResult answerOffer(League& league, Random& random, PlayerRecord& player,
                        const ContractOffer& offer) {
    int reluctance = random.between(0, maxReluctance);
    // Shifts the draw from 0 to 30 down to -30 to 0, so an interest above 50 is certain to sign in
    // the regular season.
    if (league.vars.SeasonPhase == SeasonPhase::RegularSeason)
        reluctance -= maxReluctance;
    if (offer.OfferInterest > interestNeeded + reluctance) {
        sign(league, player, offer);
        return OfferResult::Signed;
    }
    // One draw of 0 to 29 hits both moods alike.
    const int loss = random.below(30);
    sour(player.SignDesire, loss);
    sour(player.Morale, loss);
    return OfferResult::Refused;
}

OfferResult rebuff(Random& random, PlayerRecord& player, const ContractOffer& offer) {
    for (const Rebuff& rung : rebuffs)
        if (offerShortfall(player, offer) > rung.shortfallAbove) {
            sour(player.SignDesire, random.between(rung.leastLoss, rung.mostLoss));
            return rung.result;
        }
    return OfferResult::JustShort;
}

/// Against a standing offer only the money counts; without one, only his interest.
OfferResult answerBid(League& league, Random& random, PlayerRecord& player,
                      const ContractOffer& offer) {
    // Noted before `placeOffer` runs, so that the result can still tell an outbid from a first
    // offer.
    const bool contested = player.OfferTeam != noTeam;
    if (contested && !beatsOffer(player, offer.OfferedWage, offer.OfferedYears))
        return rebuff(random, player, offer);
    // An interest of 21 or less cannot pass, as 21 + 29 is just 50; one above 50 passes whatever
    // is drawn.
    if (!contested && offer.OfferInterest + random.below(30) <= interestNeeded) {
        sour(player.SignDesire, random.below(10));
        return OfferResult::NotConsidered;
    }
    placeOffer(league, player.PlayerId, league.vars.UserTeamId, offer.OfferedWage,
               offer.OfferedYears);
    player.OfferCount = 1;
    promise(player, offer, offer.OfferInterest);
    return contested ? OfferResult::Outbids : OfferResult::Considered;
}

} // namespace

OfferResult makeOffer(League& league, Random& random, PlayerId id, const ContractOffer& offer) {
    PlayerRecord& player = league.player(id);
    if (answersAtOnce(league, player)) {
        const auto obstacle = checkOffer(league, player, offer);
        return obstacle ? *obstacle : answerOffer(league, random, player, offer);
    }
    const auto obstacle = checkBid(league, player, offer.OfferedWage);
    return obstacle ? *obstacle : answerBid(league, random, player, offer);
}

bool canAfford(const League& league, PlayerId id, const ContractOffer& offer) {
    const auto obstacle = checkOffer(league, league.player(id), offer);
    // An offer below the current wage is affordable even though `makeOffer` turns it down.
    return !obstacle || obstacle == OfferResult::BelowCurrentWage;
}

bool isHardshipSigning(const League& league, PlayerId id, const ContractOffer& offer) {
    const PlayerRecord& player = league.player(id);
    // A player on any team, or one who is collecting bids, does not qualify. This also keeps the
    // exception out of the bidding weeks.
    if (std::ssize(league.userRoster()) >= minPlayersToPlay || player.TeamId != noTeam ||
        !answersAtOnce(league, player))
        return false;
    const double asked = PlayerAskingWage(player.Overall);
    // In cents, as the page shows it: stepping up and down again leaves a remainder.
    return roundToCents(offer.OfferedWage) <= roundToCents(asked) &&
           std::ranges::none_of(league.FreeAgents, [&](PlayerId other) {
               return PlayerAskingWage(league.player(other).Overall) < asked;
           });
}

// Needs a standing offer, whose value is the divisor. A bid worth 80 against one worth 100 gives
// 100 - 80 + 8 = 28, and even an equal bid still falls 8 short.
double offerShortfall(const PlayerRecord& player, const ContractOffer& offer) {
    const double ours = OfferValue(offer.OfferedWage, offer.OfferedYears);
    return 100 - ours / OfferValue(player.OfferSalary, player.OfferYears) * 100 + 8;
}

bool releaseIsFree(const PlayerRecord& player) {
    return player.ContractYears == 1 && player.ContractOption == OptionClause::TeamOption;
}

// The player must be under a running contract with the user. The wage owed is settled first,
// because `releaseIsFree` reads the years that are then set to 0. His willingness to sign follows
// the soured morale, so a return is judged from there.
void releasePlayer(League& league, Random& random, PlayerId id) {
    PlayerRecord& player = league.player(id);
    assert(underUserContract(league, player));
    if (!releaseIsFree(player))
        league.vars.DeadMoney += player.Salary;
    player.ContractYears = 0;
    sour(player.Morale, random.below(35));
    player.SignDesire = player.Morale;
    ResetPlayersVars(league, id);
    movePlayer(league, id, noTeam);
    CalculateTeamSal(league, league.vars.UserTeamId);
}

} // namespace zelvor
