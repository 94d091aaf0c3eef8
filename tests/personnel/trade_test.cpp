/*
 * Checks how trades are valued, carried out and proposed, on a league whose two trading teams the
 * fixture makes alike, so that one changed number stands out. A proposal names the partner, the
 * cash the user pays (negative when he asks for some), the user's rows and the partner's rows,
 * where rows count through the players and then the picks. The tests alter the league, pass a
 * proposal on, and compare the outcome with worked values or with a copy of the whole league.
 */
#include "league/check.h"
#include "league/moves.h"
#include "personnel/computer_trade.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gmock/gmock.h>

#include <set>

namespace zelvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The user and team 1 have twelve players each, all alike, so rows 12 to 15 are their picks.
struct Trades : testing::Test {
    Trades() {
        for (TeamId team : {0, 1})
            resize(league, team, 12);
        league.team(1).UserRelationship = 50;
    }
    // Players leave from and join at the back, and growing needs enough free agents. Whoever is on
    // the roster afterwards is evened out, so a test must change a player after the resize, not
    // before. Twelve salaries of 2.1 make a payroll of 25.2, summed last.
    static void resize(League& league, TeamId team, int size) {
        while (league.rosterSize(team) > size)
            movePlayer(league, league.roster(team).back(), noTeam);
        while (league.rosterSize(team) < size)
            movePlayer(league, league.FreeAgents.back(), team);
        for (PlayerId id : league.roster(team)) {
            league.player(id).Overall = 60;
            league.player(id).Salary = 2.1;
            league.player(id).ContractYears = 2;
        }
        CalculateTeamSal(league, team);
    }
    PlayerRecord& player(TeamId team, int row) { return league.player(league.roster(team)[row]); }

    League league = sampleLeague();
    Random random{1};
};

TEST_F(Trades, ThePartnerValuesPlayersPicksCashAndTheRelationship) {
    player(0, 0).Overall = 70;
    player(1, 0).Overall = 68;
    const std::pair<TradeProposal, double> cases[] = {
        {{1, 0, {0}, {0}}, 176},   {{1, 10}, 350},
        {{1, -10}, -600},          {{1, 0, {12}}, 4300},
        {{1, 0, {13}}, 1000},      {{1, 0, {14}}, 3800},
        {{1, 0, {15}}, 800},       {{1, 0, {}, {12}}, -5100},
        {{1, 0, {}, {13}}, -1300}, {{1, 0, {}, {14}}, -4300},
        {{1, 0, {}, {15}}, -1000},
    };
    for (const auto& [proposal, desire] : cases)
        EXPECT_EQ(tradeDesire(league, proposal), desire);

    // With no players left the picks move up to rows 0 to 3. The pick that was row 12 rises from
    // 4300 to 4700, and the one that was row 14 from 3800 to 4000.
    resize(league, 0, 0);
    EXPECT_EQ(tradeDesire(league, {1, 0, {0}}), 4700);
    EXPECT_EQ(tradeDesire(league, {1, 0, {2}}), 4000);
}

TEST_F(Trades, ATradeThatIsNotAllowedChangesNothing) {
    using enum TradeResult;
    struct Case {
        int ours, theirs;
        double cap, funds;
        TradeProposal proposal;
        TradeResult result;
    };
    // Some rows break several rules and so pin the order of the checks: the first lacks cap room,
    // funds and a free place, and cap room is reported. In the fourth the partner takes on 4.2 of
    // salary and sheds 2.1, so 2.5 in cash is too much, while in the last row 2 for a salary of
    // 2.1 passes.
    const Case cases[] = {
        {15, 12, 20, 0, {1, 1, {}, {0}}, NoCapRoom},
        {15, 12, 90, 0.9, {1, 1, {}, {0}}, NoFunds},
        {12, 12, 90, 9, {1, -0.5, {12}}, AsksTooMuchCash},
        {12, 12, 90, 9, {1, -2.5, {0, 1}, {0}}, AsksTooMuchCash},
        {15, 12, 90, 9, {1, 0, {}, {0}}, UserRosterFull},
        {12, 11, 90, 9, {1, 0, {}, {0, 1}}, PartnerRosterShort},
        {12, 15, 90, 9, {1, 0, {0}}, PartnerRosterFull},
        // Just allowed: over the cap or in debt but no worse off, a short partner no shorter.
        {12, 12, 20, -5, {1, 0, {0, 1, 2, 12}, {0, 1, 2}}, Accepted},
        {12, 8, 90, 1, {1, 1, {0}}, Accepted},
        {14, 11, 90, 9, {1, 0, {14}, {0}}, Accepted},
        {12, 14, 90, -5, {1, -2, {0}}, Accepted},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        // A fresh copy for each case, so that an accepted trade cannot reach the next one.
        League before = league;
        resize(before, 0, test.ours);
        resize(before, 1, test.theirs);
        before.vars.SalaryCap = test.cap;
        before.vars.TeamFunds = test.funds;
        League after = before;
        EXPECT_EQ(ExecuteTrade(after, test.proposal), test.result);
        // Comparing whole leagues also catches a rejected trade that had already moved one side.
        EXPECT_EQ(after == before, test.result != Accepted);
    }
}

TEST_F(Trades, AnAcceptedTradeMovesPlayersPicksAndCash) {
    // The ids are taken now because the trade shifts the rows.
    const PlayerId given = league.roster(0)[2], received = league.roster(1)[5];
    league.player(received).Salary = 5.1;
    league.player(received).GamesWithTeam = league.player(given).GamesWithTeam = 9;
    league.team(1).UserRelationship = 95;
    league.vars.TradeDesireBias = 350;
    league.vars.TeamFunds = 20;
    auto roster = league.userRoster();
    // The others keep their order and the newcomer goes last.
    std::erase(roster, given);
    roster.push_back(received);

    // The pick stands ahead of the player on both sides, so moving one must not change what the
    // other row means. Funds fall by 2.5 to 17.5, and the payroll becomes 25.2 - 2.1 + 5.1 = 28.2.
    ASSERT_EQ(ExecuteTrade(league, {1, 2.5, {12, 2}, {15, 5}}), TradeResult::Accepted);
    EXPECT_EQ(league.userRoster(), roster);
    EXPECT_EQ(league.player(given).TeamId, 1);
    EXPECT_EQ(league.player(given).GamesWithTeam + league.player(received).GamesWithTeam, 0);
    // Picks are listed by team number: the user's 0 joins behind the partner's own 1.
    EXPECT_THAT(league.team(1).Picks[PickKind::ThisYearRd1Picks], ElementsAre(1, 0));
    EXPECT_THAT(league.team(0).Picks[PickKind::NextYearRd2Picks], ElementsAre(0, 1));
    EXPECT_EQ(league.vars.TeamFunds, 17.5);
    EXPECT_NEAR(league.userTeam().Payroll, 28.2, 1e-9);
    EXPECT_EQ(league.team(1).UserRelationship, 100);
    EXPECT_EQ(league.vars.TradeDesireBias, 0);
}

TEST_F(Trades, ARefusalCostsOnlyRelationship) {
    // A refusal takes ten points, as from 50 to 40, but 5 ends at 1 instead of falling below zero.
    for (const auto& [from, to] : {std::pair{50, 40}, {10, 0}, {5, 1}}) {
        league.team(1).UserRelationship = from;
        // A point of relationship weighs as much as two of bias, hence biases of 360, 440 and 450.
        league.vars.TradeDesireBias = 460 - 2 * from; // Exactly at the threshold.
        League expected = league;
        expected.team(1).UserRelationship = to;
        EXPECT_EQ(ExecuteTrade(league, {1, 0, {0}, {0}}), TradeResult::Refused);
        EXPECT_TRUE(league == expected);
    }
}

TEST_F(Trades, ASideHoldsFourRowsAndNoExpiredContract) {
    player(0, 1).ContractYears = 0;
    std::vector<int> selection;
    // Row 1 is turned away for its expired contract, and 0, 2, 12 and 3 fill the side. Row 4 then
    // finds no place, the second 2 takes that row out again, and 5 gets the place at the end.
    for (int row : {0, 1, 2, 12, 3, 4, 2, 5})
        toggleTradeRow(league, 0, selection, row);
    EXPECT_THAT(selection, ElementsAre(0, 12, 3, 5));
}

TEST_F(Trades, ThePartnersGoRoundWithoutTheUser) {
    // Stepping back from 1 meets the user at 0 and so wraps on to 29. A user numbered 30 is
    // outside the round, so nobody is skipped.
    for (const auto& [user, from, step, to] : {std::array{0, 1, -1, 29},
                                               {0, 29, 1, 1},
                                               {29, 28, 1, 0},
                                               {29, 0, -1, 28},
                                               {30, 29, 1, 0}}) {
        league.vars.UserTeamId = user;
        EXPECT_EQ(nextPartner(league, from, step), to);
    }
}

TEST_F(Trades, ProposalsComeNowAndThenUntilTheDeadline) {
    const auto inAThousand = [&](int games, int played) {
        league.vars.GamesPerTeam = games;
        league.userTeam().Losses = played;
        int count = 0;
        for (int entry = 0; entry < 1000; ++entry)
            count += computerWantsTrade(league, random);
        return count;
    };
    // The counts fit a chance of four in the number of games: 4000 / 30 is about 133, and 4000 /
    // 80 is 50. Proposals still come at 70 percent of the season, 21 of 30, and have stopped at 57
    // of 80, just over 71 percent.
    EXPECT_NEAR(inAThousand(30, 21), 133, 30);
    EXPECT_NEAR(inAThousand(80, 56), 50, 20);
    EXPECT_EQ(inAThousand(30, 22) + inAThousand(60, 43) + inAThousand(80, 57), 0);
}

TEST_F(Trades, ATeamWithoutPlayersGetsNoProposal) {
    resize(league, 0, 0);
    // Set beforehand, so that the draw itself has to clear it.
    league.TradesPossible = true;
    EXPECT_FALSE(drawComputerProposal(league, random));
    EXPECT_FALSE(league.TradesPossible);
    EXPECT_EQ(league.vars.TradeDesireBias, 0);

    resize(league, 0, 12);
    for (TeamId team = 1; team < league.teamCount(); ++team)
        resize(league, team, 0);
    EXPECT_FALSE(drawComputerProposal(league, random));
}

TEST_F(Trades, APartnerNeverRefusesHisOwnProposalAndTheLeagueStaysSound) {
    league = sampleLeague({.userTeam = 7});
    int accepted = 0;
    for (int round = 0; round < 300; ++round) {
        auto proposal = drawComputerProposal(league, random);
        if (!proposal)
            continue;
        ASSERT_NE(proposal->partner, 7);
        EXPECT_LE(tradeDesire(league, *proposal), 500);
        // A row named twice would hand over the same player or pick twice.
        for (const auto& rows : {proposal->UsToTrade, proposal->ThemToTrade})
            EXPECT_EQ(std::set(rows.begin(), rows.end()).size(), rows.size());
        const TradeResult result = ExecuteTrade(league, *proposal);
        // Cap, cash and roster rules may still turn the proposal down.
        EXPECT_NE(result, TradeResult::Refused);
        accepted += result == TradeResult::Accepted;

        // Drawn after the first trade, which may have changed the length of either list.
        const auto anyRow = [&](TeamId team) {
            return random.below(std::ssize(tradeList(league, team)));
        };
        ExecuteTrade(league, {proposal->partner, 0, {anyRow(7)}, {anyRow(proposal->partner)}});
        ASSERT_THAT(checkLeague(league), IsEmpty());
    }
    // Keeps the loop from passing with hardly a trade made.
    EXPECT_GT(accepted, 20);
}

} // namespace
} // namespace zelvor
