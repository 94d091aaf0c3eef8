/*
 * Runs the bidding for free agents week by week. In each round a computer team finds its weakest
 * position, picks a candidate within its budget and either makes a first offer or tries to beat
 * the standing one. The offer is kept on the player, while `LeadingOfferPlayerId` on the team
 * remembers whom it leads for; `placeBid` and `signStandingOffer` keep the two in step. Offers age
 * through `OfferWeeks` until they are signed.
 */
#include "personnel/market.h"

#include "league/moves.h"
#include "league/person_text.h"
#include "league/values.h"
#include "personnel/rankings.h"
#include "personnel/standing_offer.h"
#include "personnel/team_change.h"
#include "platform/random.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

constexpr int weeksToSign = 2;
constexpr int overbidTries = 8;

// A team keeps money back for each place that it still has to fill.
constexpr int plannedRosterSize = 12;
constexpr double reservePerPlace = 1.5;
constexpr double maxBudget = 20;

// A rich team that finds few players in its price range goes for the best ones.
constexpr double richBudget = 10;
constexpr std::size_t fewCandidates = 3;
constexpr std::size_t bestCandidates = 5;

/// The position whose best player is weakest.
CourtPosition neededPosition(const League& league, TeamId team) {
    using enum CourtPosition;
    // On equal strength the position listed first here wins, so this order is a preference and not
    // just a list.
    constexpr std::array tieOrder{SF, SG, PG, C, PF};
    EnumArray<CourtPosition, double> best;
    for (PlayerId id : league.roster(team)) {
        const PlayerRecord& player = league.player(id);
        best[player.Position] = std::max(best[player.Position], player.Overall);
    }
    return std::ranges::min(tieOrder, {}, [&](CourtPosition position) { return best[position]; });
}

std::vector<PlayerId> candidatesFor(const League& league, CourtPosition need, double budget) {
    std::vector<PlayerId> candidates;
    for (PlayerId id : league.FreeAgents) {
        const PlayerRecord& player = league.player(id);
        // Quality must be worth the money and the last salary within reach: a budget of 10 admits
        // players above 30 overall who earned less than 13.
        if (player.Position == need && player.Overall > 3 * budget && player.Salary < 1.3 * budget)
            candidates.push_back(id);
    }
    // The price filter is dropped here: the list is replaced by up to five of the position's best
    // by overall value, including players who failed the test above.
    if (candidates.size() < fewCandidates && budget > richBudget) {
        candidates = FASort(league, need, freeAgentKeys.front());
        candidates.resize(std::min(candidates.size(), bestCandidates));
    }
    return candidates;
}

// Clears a player from every team, so that at most one team counts as leading for him.
void forgetLeadingOffers(League& league, PlayerId id) {
    for (TeamRecord& team : league.TeamInfo)
        if (team.LeadingOfferPlayerId == id)
            team.LeadingOfferPlayerId = noPlayer;
}

struct Bid {
    int years = 0;
    double wage = 0;
};

Bid drawBid(const PlayerRecord& player, Random& random) {
    return {random.between(1, maxContractYears), CpuOfferWage(player.Overall, random)};
}

void placeBid(League& league, TeamId team, PlayerId id, Bid bid) {
    placeOffer(league, id, team, bid.wage, bid.years);
    ++league.player(id).OfferCount;
    // Has to come before the next line, or it would also erase the lead just won.
    forgetLeadingOffers(league, id);
    league.team(team).LeadingOfferPlayerId = id;
}

/// Each failed try turns to another candidate, and must beat the last terms he was offered even
/// if they no longer stand.
void tryToOverbid(League& league, Random& random, TeamId team, PlayerId id,
                  const std::vector<PlayerId>& candidates) {
    // The first try is for the player already picked. Later picks may repeat a candidate, and
    // after eight failures the team makes no bid this round. `candidates` must not be empty.
    for (int attempt = 0; attempt < overbidTries; ++attempt) {
        const PlayerRecord& player = league.player(id);
        const Bid bid = drawBid(player, random);
        if (beatsOffer(player, bid.wage, bid.years)) {
            // Written before the bid is placed, while `OfferTeam` still names the team being
            // outbid.
            addNews(league,
                    fmt::format("{} 增加报价 {}", league.team(team).CityName, shortName(player)),
                    player.OfferTeam, player.TeamId);
            return placeBid(league, team, id, bid);
        }
        id = random.pick(candidates);
    }
}

void bidForNeed(League& league, Random& random, TeamId team) {
    const CourtPosition need = neededPosition(league, team);
    // Stored even if the team then makes no bid.
    league.team(team).FreeAgentNeedPosition = need;

    // A team leading for a player at this position waits on him instead of bidding for a second;
    // if its need has moved elsewhere, it bids again.
    const PlayerId courted = league.team(team).LeadingOfferPlayerId;
    if (courted != noPlayer && league.player(courted).Position == need)
        return;
    const std::vector<PlayerId> candidates = candidatesFor(league, need, BidBudget(league, team));
    if (candidates.empty())
        return;

    const PlayerId id = random.pick(candidates);
    if (league.player(id).OfferTeam == noTeam) {
        // Only a first offer is raised to the minimum: an overbid keeps the wage it was drawn at.
        Bid bid = drawBid(league.player(id), random);
        bid.wage = std::max(bid.wage, minimumWage);
        placeBid(league, team, id, bid);
    } else {
        tryToOverbid(league, random, team, id, candidates);
    }
}

void signStandingOffer(League& league, PlayerId id, std::string_view verb) {
    PlayerRecord& player = league.player(id);
    // Copied because it is needed to the end, after the move and `ResetPlayersVars`.
    const TeamId team = player.OfferTeam;
    forgetLeadingOffers(league, id);
    movePlayer(league, id, team);
    player.Expectation = player.Overall;
    player.Salary = player.OfferSalary;
    player.ContractYears = player.OfferYears;
    if (league.isUser(team)) {
        // The wage turns from a pledge into an expense. With funds of 30, pledges of 10 and a
        // salary of 4, they become 26 and 6, so the 20 left for new bids stays the same.
        league.vars.TeamFunds -= player.Salary;
        league.vars.PendingOfferWages -= player.Salary;
    } else {
        // Only the user grants options; one may be left over from a bid that he lost.
        player.ContractOption = OptionClause::None;
        player.OfferVeteranRights = false;
    }
    ResetPlayersVars(league, id);
    addNews(league, fmt::format("{} {} {}", shortName(player), verb, league.team(team).CityName),
            team, team);
}

} // namespace

// With cap room 20 and nine players, three places hold back 4.5 and leave 15.5. Players beyond
// twelve turn the reserve into an addition. Below 1 the team can still bid the minimum wage, and
// 20 is the ceiling.
double BidBudget(const League& league, TeamId team) {
    const double budget =
        capRoom(league, team) - (plannedRosterSize - league.rosterSize(team)) * reservePerPlace;
    return budget < 1 ? minimumWage : std::min(budget, maxBudget);
}

void UpdateContractOffers(League& league, Random& random) {
    // Teams bid in order of their ids, so a later team faces the offers that earlier ones made in
    // the same round.
    for (TeamId team = 0; team < league.teamCount(); ++team)
        if (!league.isUser(team))
            bidForNeed(league, random, team);
}

void FAIncrementWeek(League& league) {
    // A negative count marks no running offer and stays as it is.
    for (PlayerId id : league.FreeAgents)
        if (int& weeks = league.player(id).OfferWeeks; weeks >= 0)
            ++weeks;
}

void FASignPlayers(League& league) {
    // Loops over a copy, because signing takes players out of `FreeAgents`.
    for (PlayerId id : std::vector(league.FreeAgents))
        if (league.player(id).OfferTeam != noTeam && league.player(id).OfferWeeks >= weeksToSign)
            signStandingOffer(league, id, "接受合同");
}

void FASignPlayersFinal(League& league) {
    for (PlayerId id : std::vector(league.FreeAgents))
        if (league.player(id).OfferTeam != noTeam)
            signStandingOffer(league, id, "接受报价");
    // Done once after all the moves instead of for each signing.
    calculateAllPayrolls(league);
}

void ResetOffersMadeLimit(League& league) {
    for (PlayerId id : league.FreeAgents) {
        league.player(id).OfferCount = 0;
        // -1 keeps `FAIncrementWeek` from ageing a player without an offer.
        league.player(id).OfferWeeks = -1;
    }
    for (TeamRecord& team : league.TeamInfo)
        team.LeadingOfferPlayerId = team.SecondOfferPlayerId = noPlayer;
}

} // namespace zelvor
