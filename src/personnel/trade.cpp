/*
 * Prices, previews and carries out trades. A proposal holds only row numbers, which each `Deal`
 * looks up afresh through `tradeList`, so a change to either team's roster or picks makes old
 * selections point elsewhere. `ExecuteTrade` first looks for an obstacle, then asks for the
 * partner's valuation, and only then moves anything. It works out both itself and does not rely on
 * the figures noted for the screen.
 */
#include "personnel/trade.h"

#include "data/numbers.h"
#include "league/moves.h"
#include "league/roster_order.h"
#include "personnel/team_change.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr double cashStep = 0.5, maxCash = 10;
constexpr int minPartnerRoster = 10;
constexpr int relationshipStep = 10, bestRelationship = 100;

// The partner's valuation, in which a player is worth the square of his overall.
constexpr double reluctance = 200;
// Cash asked for weighs more than cash paid: paying 2 million adds 90, asking for 2 takes off 100.
constexpr double perMillionPaid = 45, perMillionAsked = 50;
constexpr double perRelationshipPoint = 2;

using PickPrices = EnumArray<PickKind, double>;
// On the scale of squared overalls, 4400 is a little more than a player rated 66, who counts 4356.
constexpr PickPrices userPickPrices{{4400, 1100, 3900, 900}};
constexpr PickPrices emptyTeamPickPrices{{4800, 1100, 4100, 900}};
// No lower than the user's prices for the same kind, so swapping like for like never gains him
// desire.
constexpr PickPrices partnerPickPrices{{5000, 1200, 4200, 900}};

/// What one team puts into a trade.
struct Package {
    std::vector<TradeAsset> assets;
    int players = 0;
    double wages = 0, worth = 0;
};

Package packageOf(const League& league, TeamId team, const std::vector<int>& rows,
                  const PickPrices& prices) {
    const std::vector<TradeAsset> list = tradeList(league, team);
    Package package;
    for (int row : rows) {
        // `at` throws if a row lies beyond the list.
        const TradeAsset& asset = package.assets.emplace_back(list.at(row));
        // A pick adds worth, but no wage and no place on the roster.
        if (asset.pick) {
            package.worth += prices[*asset.pick];
            continue;
        }
        const PlayerRecord& player = league.player(asset.id);
        ++package.players;
        package.wages += player.Salary;
        package.worth += player.Overall * player.Overall;
    }
    return package;
}

/// A proposal with its rows looked up, from the user's point of view.
struct Deal {
    Deal(const League& league, const TradeProposal& proposal)
        : given(packageOf(league, league.vars.UserTeamId, proposal.UsToTrade,
                          league.userRoster().empty() ? emptyTeamPickPrices : userPickPrices)),
          received(packageOf(league, proposal.partner, proposal.ThemToTrade, partnerPickPrices)),
          payrollAfter(league.userTeam().Payroll - given.wages + received.wages),
          fundsAfter(league.vars.TeamFunds - proposal.cash) {}

    // Members are initialised in this order, and `payrollAfter` is computed from both packages, so
    // they must stay declared before it.
    Package given, received;
    double payrollAfter, fundsAfter;
};

/// Sums of wages that are equal on paper may differ in their last bits.
bool exceeds(double amount, double limit) {
    return amount > limit + 1e-9;
}

// The first obstacle found is the one reported, so the order of the tests decides what the user is
// told.
std::optional<TradeResult> obstacle(const League& league, const TradeProposal& proposal,
                                    const Deal& deal) {
    // A team over the cap may still trade if its payroll does not rise: with a cap of 100 and a
    // payroll of 110, up to 110 is allowed.
    if (exceeds(deal.payrollAfter, std::max(league.vars.SalaryCap, league.userTeam().Payroll)))
        return TradeResult::NoCapRoom;
    if (proposal.cash > 0 && exceeds(proposal.cash, league.vars.TeamFunds))
        return TradeResult::NoFunds;
    // Cash is negative here, so subtracting it adds the sum asked for: 2 million on top of
    // incoming wages of 10 needs outgoing wages of at least 12.
    if (proposal.cash < 0 && exceeds(deal.received.wages - proposal.cash, deal.given.wages))
        return TradeResult::AsksTooMuchCash;

    const int gained = deal.received.players - deal.given.players;
    if (league.rosterSize(league.vars.UserTeamId) + gained > maxRosterSize)
        return TradeResult::UserRosterFull;
    const int partnerKeeps = league.rosterSize(proposal.partner) - gained;
    // Applies only if the partner loses players. With 10 men he can't give two for one, but can
    // swap one for one.
    if (partnerKeeps < minPartnerRoster && gained > 0)
        return TradeResult::PartnerRosterShort;
    if (partnerKeeps > maxRosterSize)
        return TradeResult::PartnerRosterFull;
    return std::nullopt;
}

void handOver(League& league, const Package& package, TeamId from, TeamId to) {
    for (const TradeAsset& asset : package.assets) {
        if (asset.pick) {
            // Erased by value, not by row, so earlier removals can't shift what is handed over
            // next.
            std::erase(league.team(from).Picks[*asset.pick], asset.id);
            league.team(to).Picks[*asset.pick].push_back(asset.id);
        } else {
            // Moved first, then reset, so his fresh start belongs to the new team.
            movePlayer(league, asset.id, to);
            ResetPlayersVars(league, asset.id);
        }
    }
}

void carryOut(League& league, TeamId partner, const Deal& deal) {
    handOver(league, deal.received, partner, league.vars.UserTeamId);
    handOver(league, deal.given, league.vars.UserTeamId, partner);
    league.vars.TeamFunds = deal.fundsAfter;
    AutoReorderRostersPlaya(league, partner);
    // Must follow both handovers, as the wages have changed sides by then.
    calculateAllPayrolls(league);
    league.vars.TradeDesireBias = 0;
    league.TradesPossible = false;
}

} // namespace

// This order gives the row numbers their meaning: with 12 players, row 12 is the first pick.
std::vector<TradeAsset> tradeList(const League& league, TeamId team) {
    std::vector<TradeAsset> list;
    for (PlayerId id : league.roster(team))
        list.push_back({std::nullopt, id});
    for (PickKind kind : allOf<PickKind>())
        for (TeamId origin : league.team(team).Picks[kind])
            list.push_back({kind, origin});
    return list;
}

void TradeProposal::stepCash(int direction) {
    // Halves are exact in binary, so stepping up and back returns to exactly 0. At 10, a further
    // step up changes nothing.
    cash = std::clamp(cash + direction * cashStep, -maxCash, maxCash);
}

TeamId nextPartner(const League& league, TeamId partner, int direction) {
    // Steps at least once, then once more if it lands on the user's team.
    do
        partner = wrapped(partner + direction, defaultTeamCount);
    while (league.isUser(partner));
    return partner;
}

TeamId firstPartner(const League& league) {
    return league.isUser(0) ? 1 : 0;
}

void toggleTradeRow(const League& league, TeamId team, std::vector<int>& selection, int row) {
    // Erasing comes before the limit is tested, so a chosen row can be dropped from a full
    // selection.
    if (std::erase(selection, row) > 0 || std::ssize(selection) >= maxTradeRows)
        return;
    const TradeAsset asset = tradeList(league, team).at(row);
    if (asset.pick || league.player(asset.id).ContractYears > 0)
        selection.push_back(row);
}

bool tradeDeadlinePassed(const League& league) {
    // Over 82 games the limit is 574: after 57 games (570) trading is open, after 58 (580) it has
    // ended.
    return league.userTeam().gamesPlayed() * 10 > league.vars.GamesPerTeam * 7;
}

// Giving an 80 for a 78 brings 6400 - 6084 = 316. A relationship of 50 adds 100 and the reluctance
// takes 200, leaving 216 without bias: refused. Paying 1 million makes it 261, just enough.
double tradeDesire(const League& league, const TradeProposal& proposal) {
    const Deal deal(league, proposal);
    return league.vars.TradeDesireBias + deal.given.worth - deal.received.worth +
           proposal.cash * (proposal.cash > 0 ? perMillionPaid : perMillionAsked) +
           perRelationshipPoint * league.team(proposal.partner).UserRelationship - reluctance;
}

void UpdateTradeDesire(League& league, const TradeProposal& proposal) {
    league.vars.TradeDesire = tradeDesire(league, proposal);
}

void CalcTradeFigures(League& league, const TradeProposal& proposal) {
    const Deal deal(league, proposal);
    league.vars.PayrollAfterTrade = deal.payrollAfter;
    league.vars.TradeOutgoingWages = deal.given.wages;
    league.vars.TradeIncomingWages = deal.received.wages;
    league.vars.FundsAfterTrade = deal.fundsAfter;
}

TradeResult ExecuteTrade(League& league, const TradeProposal& proposal) {
    // Taken before anything moves, as it holds ids and sums that the handover would otherwise
    // disturb.
    const Deal deal(league, proposal);
    if (const auto reason = obstacle(league, proposal, deal))
        return *reason;

    int& relationship = league.team(proposal.partner).UserRelationship;
    // Valued before the relationship changes, since that is part of the valuation.
    if (tradeDesire(league, proposal) <= acceptedDesire) {
        relationship = relationship < relationshipStep ? 1 : relationship - relationshipStep;
        return TradeResult::Refused;
    }
    relationship = std::min(relationship + relationshipStep, bestRelationship);
    carryOut(league, proposal.partner, deal);
    return TradeResult::Accepted;
}

} // namespace zelvor
