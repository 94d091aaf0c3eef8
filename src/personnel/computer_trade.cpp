/*
 * Finds a trade for a computer team to put to the user by drawing players at random until the
 * terms fit a narrow range. `computerWantsTrade` only rolls the chance and changes nothing;
 * `drawComputerProposal` sets `TradeDesireBias` and then searches. A found proposal leaves the
 * bias in place, while a failed search clears it and switches trades off.
 */
#include "personnel/computer_trade.h"

#include "platform/random.h"

#include <algorithm>

namespace zelvor {
namespace {

// Divided by the games per team: at 80 games, each roll succeeds 5 percent of the time.
constexpr double percentPerSeason = 400;
constexpr int proposerBias = 350;
constexpr int maxPlayersProposed = 3, maxDraws = 99;
constexpr double lowestDesire = acceptedDesire + 1, highestDesire = 500;

/// Distinct rows of a team's players; none if it has fewer than the number drawn.
std::vector<int> drawPlayerRows(const League& league, Random& random, TeamId team) {
    const int count = random.between(1, maxPlayersProposed);
    std::vector<int> rows;
    // Besides refusing small teams, this keeps the loop below finite, since it needs `count`
    // different rows.
    if (count > league.rosterSize(team))
        return rows;
    while (std::ssize(rows) < count)
        if (const int row = random.below(league.rosterSize(team)); !std::ranges::count(rows, row))
            rows.push_back(row);
    return rows;
}

std::optional<TradeProposal> searchProposal(const League& league, Random& random) {
    TradeProposal proposal;
    do
        proposal.partner = random.below(defaultTeamCount);
    while (league.isUser(proposal.partner));

    proposal.UsToTrade = drawPlayerRows(league, random, league.vars.UserTeamId);
    if (proposal.UsToTrade.empty())
        return std::nullopt;
    // The user's side stays as first drawn; only the partner's side is drawn again.
    for (int draw = 0; draw < maxDraws; ++draw) {
        proposal.ThemToTrade = drawPlayerRows(league, random, proposal.partner);
        if (proposal.ThemToTrade.empty())
            break;
        const double desire = tradeDesire(league, proposal);
        if (lowestDesire <= desire && desire <= highestDesire)
            return proposal;
    }
    return std::nullopt;
}

} // namespace

bool computerWantsTrade(const League& league, Random& random) {
    return !tradeDeadlinePassed(league) &&
           random.real(0, 100) < percentPerSeason / league.vars.GamesPerTeam;
}

std::optional<TradeProposal> drawComputerProposal(League& league, Random& random) {
    league.vars.TradeDesireBias = proposerBias;
    auto proposal = searchProposal(league, random);
    if (!proposal) {
        league.vars.TradeDesireBias = 0;
        league.TradesPossible = false;
    }
    return proposal;
}

} // namespace zelvor
