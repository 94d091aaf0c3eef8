/*
 * Draws the demand for a game, cuts it to the arena's capacity and books what the crowd pays. The
 * stage of the playoffs picks one row of `crowdsByStage`, which sets both the demand and the
 * ticket price. Home demand grows with the user's `Hype`, away demand with the host's record.
 */
#include "match/attendance.h"

#include "development/merchandise.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zelvor {
namespace {

struct StageCrowd {
    double homeBase, homeSpread;
    double awayBase, awaySpread;
    double gateDivisor; ///< The lower, the dearer a ticket.
};

// Indexed by `PlayoffStage`, from `Nope` to `NBAFinals`, so the rows must keep the order of the
// enum.
constexpr std::array<StageCrowd, 5> crowdsByStage{{
    {8500, 2000, 8000, 4000, 15},
    {8000, 1000, 14000, 1000, 13},
    {9000, 1000, 16000, 1000, 12},
    {9000, 1000, 20000, 1000, 11},
    {10000, 1000, 23000, 1000, 10},
}};

constexpr double hypeThatDraws = 35;
constexpr double seasonTickets = 11000; ///< Paid for at each home game, whoever comes.

const StageCrowd& stageCrowd(const League& league) {
    // `EndOfYear` has no row of its own and would index past the end, so it shares that of the
    // finals.
    const PlayoffStage stage = std::min(league.playoffsStarted, PlayoffStage::NBAFinals);
    return crowdsByStage[static_cast<std::size_t>(stage)];
}

double homeDemand(const League& league, Random& random) {
    const StageCrowd& stage = stageCrowd(league);
    const double base = stage.homeBase + stage.homeSpread * random.uniform();
    const double hype = league.userTeam().Hype;
    // The factor starts at 1 when hype is 35, so there is no jump; a hype of 65 doubles the base.
    return hype >= hypeThatDraws ? base * (1 + (hype - hypeThatDraws) / 30) : base;
}

double awayDemand(const League& league, Random& random, const TeamRecord& host) {
    const StageCrowd& stage = stageCrowd(league);
    const double base = stage.awayBase + stage.awaySpread * random.uniform();
    // This also takes in a host that has not played yet. A record of 30 to 20 multiplies the base
    // by 1.5.
    if (host.Wins <= host.Losses)
        return base;
    // Avoids a division by zero: an unbeaten host fills any arena.
    if (host.Losses == 0)
        return std::numeric_limits<double>::infinity();
    return base * (static_cast<double>(host.Wins) / host.Losses);
}

/// A season of any length takes in what one of 80 games would.
void bookGate(League& league, int crowd) {
    GameVariables& vars = league.vars;
    const double divisor = stageCrowd(league).gateDivisor;
    if (league.inPlayoffs()) {
        league.userTeam().PlayoffAttendanceTotal += crowd;
        vars.PlayoffHomeGameSteps += 2;
        // In the finals, 20000 people at 80 games a team bring 2,000,000; at 40 games a team,
        // twice that.
        vars.PlayoffRevenue += crowd * 100.0 * 10 / divisor * 80 / vars.GamesPerTeam;
    } else {
        vars.SeasonHomeAttendance += crowd;
        vars.HomeGamesCounted += 1;
        // With 19000 people, a divisor of 15 and 40 home games this is 30000 * 32000 / 15 / 40 =
        // 1,600,000. The lower bound of 1 prevents a division by zero.
        vars.TicketRevenue +=
            (seasonTickets + crowd) * 80 * 5 * 80 / divisor / std::max(vars.UserHomeGames, 1);
    }
}

} // namespace

void ProvideAttendance(League& league, Random& random, Match& match) {
    const TeamRecord& host = league.team(match.todaysGames[Side::Home]);
    const double demand = std::floor(match.youAreAtHome() ? homeDemand(league, random)
                                                          : awayDemand(league, random, host));
    const bool soldOut = demand > host.ArenaCapacity;
    // The demand may be infinite, so it is compared as a double and converted only when it fits
    // the arena. Demand equal to the capacity is not a sell-out.
    const int crowd = soldOut ? host.ArenaCapacity : static_cast<int>(demand);
    match.Attendance = Crowd{crowd, soldOut};

    if (match.youAreAtHome())
        bookGate(league, crowd);
    // Merchandise sells at away games too, unlike the gate.
    for (PlayerId id : league.userRoster())
        FncSellMerchandise(league, random, id, crowd);
}

} // namespace zelvor
