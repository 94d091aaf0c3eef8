// Trades of players, draft picks and cash between the user and one computer team.
#pragma once

#include "league/league.h"

namespace zelvor {

inline constexpr int maxTradeRows = 4; ///< On each side.
/// The partner accepts a `TradeDesire` above this.
inline constexpr double acceptedDesire = 260;

/// A row of a team's trade list.
struct TradeAsset {
    std::optional<PickKind> pick; ///< None for a player.
    int id = 0;                   ///< The player, or the team that the pick came from.
};

/// A team's players in roster order, then its picks kind by kind.
std::vector<TradeAsset> tradeList(const League& league, TeamId team);

struct TradeProposal {
    TeamId partner = 0;
    double cash = 0; ///< Millions that the user pays; below 0, that he asks for.
    std::vector<int> UsToTrade = {}, ThemToTrade = {}; ///< Rows of the two trade lists.

    /// Half a million more (+1) or less (-1), within 10 million either way.
    void stepCash(int direction);

    bool operator==(const TradeProposal&) const = default;
};

/// The next (+1) or previous (-1) partner. A new franchise and the user's team are never one.
TeamId nextPartner(const League& league, TeamId partner, int direction);
TeamId firstPartner(const League& league);

/// Takes a row of `team`'s list into a selection, or out again. A full selection takes no more,
/// and a player whose contract has run out is not for trade.
void toggleTradeRow(const League& league, TeamId team, std::vector<int>& selection, int row);

/// In the season, trading ends after seven tenths of the user's games.
bool tradeDeadlinePassed(const League& league);

/// What the proposal is worth to the partner, with the league's `TradeDesireBias`.
double tradeDesire(const League& league, const TradeProposal& proposal);

// These note a proposal's valuation and its money figures in the league's variables.
void UpdateTradeDesire(League& league, const TradeProposal& proposal);
void CalcTradeFigures(League& league, const TradeProposal& proposal);

enum class TradeResult {
    // Not allowed: nothing changes.
    NoCapRoom,
    NoFunds,
    AsksTooMuchCash,
    UserRosterFull,
    PartnerRosterShort,
    PartnerRosterFull,

    // The partner's answer, which moves his relationship with the user.
    Accepted,
    Refused,
};
template <>
inline constexpr std::size_t enumCount<TradeResult> = 8;

TradeResult ExecuteTrade(League& league, const TradeProposal& proposal);

} // namespace zelvor
