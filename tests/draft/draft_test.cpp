/*
 * Runs the draft from the order of the slots to the signing of the rookies and the turn of the
 * year. The constructor gives the teams distinct records, so the slots follow the team ids unless
 * a test changes them. beginDraft sets up the order, after which stepDraft makes the computer
 * teams' picks and draftForUser the user's. Other tests call the parts of a computer pick
 * directly, from a team's needs to the final choice.
 */
#include "draft/computer_pick.h"
#include "draft/draft.h"
#include "draft/rollover.h"
#include "league/check.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <span>

namespace zelvor {
namespace {

using enum CourtPosition;
using enum PickKind;
using testing::ElementsAre;
using testing::IsEmpty;

struct Draft : testing::Test {
    League league = sampleLeague({.userTeam = 29});
    Random random{1};

    /// Team 0 has the worst record, team 29 the best.
    Draft() {
        for (TeamRecord& team : league.TeamInfo) {
            // Wins equal the team id, and each team has 30 games in all.
            team.Wins = team.TeamId;
            team.Losses = 30 - team.TeamId;
        }
    }

    void trade(PickKind kind, TeamId from, TeamId to) {
        // Picks are listed under their holder by the id of the team they came from. This moves a
        // team's own pick; if it no longer held that pick, nothing would be erased and the pick
        // would exist twice.
        std::erase(league.team(from).Picks[kind], from);
        league.team(to).Picks[kind].push_back(from);
    }

    /// The user takes the best rookie left.
    void runDraft() {
        DraftOrder order = beginDraft(league, random);
        // A complete draft has 60 picks. The limit of 100 keeps a draft that never ends from
        // hanging the test, and the check below then reports it.
        for (int step = 0; step < 100 && !draftIsOver(league); ++step) {
            if (league.vars.UserOnClock)
                draftForUser(league, order,
                             std::ranges::find_if(league.Rookies, isUndrafted)->PlayerId);
            else
                stepDraft(league, order, random);
        }
        ASSERT_TRUE(draftIsOver(league));
    }

    TeamId pickedBy(int round, int pick) const {
        for (const PlayerRecord& rookie : league.Rookies)
            if (rookie.DraftRound == round && rookie.DraftPick == pick)
                return rookie.TeamId;
        return noTeam;
    }
};

TEST_F(Draft, TheWorstRecordPicksFirstAndTiesGoToTheLowerId) {
    // Teams 0, 4 and 9 are now level without a win.
    league.team(9).Wins = league.team(4).Wins = 0;
    const std::vector<TeamId> slots = beginDraft(league, random).slots;
    EXPECT_THAT(std::span(slots).first(5), ElementsAre(0, 4, 9, 1, 2));
    EXPECT_EQ(slots.back(), 29);
}

TEST_F(Draft, ANewFranchiseTakesOneOfTheFirstEightSlotsOfItsFirstDraftOnly) {
    // The new league replaces the records set by the constructor.
    league = sampleLeague({.userTeam = newFranchiseId});
    std::set<long> places;
    for (int draft = 0; draft < 100; ++draft) {
        const std::vector<TeamId> slots = beginDraft(league, random).slots;
        // The franchise has to be fitted in without dropping or doubling any of the 31 teams.
        ASSERT_EQ(std::set(slots.begin(), slots.end()).size(), 31u);
        places.insert(std::ranges::find(slots, newFranchiseId) - slots.begin());
        // Team 22 is last exactly when the franchise picks first.
        ASSERT_EQ(slots.back() == 22, slots.front() == newFranchiseId);
    }
    EXPECT_THAT(places, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));

    // A year later its record counts like any other, and one win is enough to place it last.
    ++league.vars.SeasonYear;
    league.userTeam().Wins = 1;
    EXPECT_EQ(beginDraft(league, random).slots.back(), newFranchiseId);
}

TEST_F(Draft, EachRoundHonoursItsOwnTrades) {
    trade(ThisYearRd1Picks, 0, 5);
    trade(ThisYearRd2Picks, 1, 6);
    trade(ThisYearRd1Picks, 2, 7);
    trade(ThisYearRd2Picks, 2, 8);
    // Team 5 made the first pick of round one in place of team 0. Had round two started from that
    // holder, this trade would send its first pick to team 9 and not to team 0.
    trade(ThisYearRd2Picks, 5, 9);
    runDraft();
    EXPECT_THAT((std::array{pickedBy(1, 1), pickedBy(1, 2), pickedBy(1, 3)}), ElementsAre(5, 1, 7));
    EXPECT_THAT((std::array{pickedBy(2, 1), pickedBy(2, 2), pickedBy(2, 3)}), ElementsAre(0, 6, 8));
    EXPECT_EQ(pickedBy(2, 30), 29);
    EXPECT_EQ(std::ranges::count_if(league.Rookies, std::not_fn(isUndrafted)), 60);
    for (const PlayerRecord& rookie : league.Rookies)
        EXPECT_EQ(rookie.DraftTeamCityName,
                  isUndrafted(rookie) ? "" : league.team(rookie.TeamId).CityName);
}

TEST_F(Draft, WaitsForTheUserThroughPicksInARowAndKeepsWhatHeScouted) {
    // The user now owns the first two picks, one straight after the other.
    trade(ThisYearRd1Picks, 0, 29);
    trade(ThisYearRd1Picks, 1, 29);
    league.rookie(8).Known[Scouted::Potential] = true;
    DraftOrder order = beginDraft(league, random);
    // The user owns the pick, but he may not choose until a step has put him on the clock.
    EXPECT_FALSE(userMayDraft(league, 8));
    EXPECT_EQ(stepDraft(league, order, random), std::nullopt);

    draftForUser(league, order, 8);
    // Rookie 8 is already taken, so the repeat must neither use the second pick nor overwrite the
    // number of the first.
    draftForUser(league, order, 8);
    EXPECT_EQ(league.rookie(8).DraftPick, 1);
    EXPECT_EQ(league.rookie(8).DraftYear, 2016);
    EXPECT_TRUE(league.rookie(8).Known[Scouted::Potential]);
    EXPECT_TRUE(league.vars.UserOnClock);

    draftForUser(league, order, 9);
    EXPECT_FALSE(league.vars.UserOnClock);
    EXPECT_EQ(teamOnClock(league, order), 2);
}

TEST_F(Draft, AShortClassIsTakenToTheLastRookieAndEndsTheDraft) {
    const League start = league;
    // The sizes cover an empty class, one that ends early in round one, and one that ends midway
    // through round two.
    for (int size : {0, 3, 29, 45}) { // 29 runs out just before the user's slot.
        league = start;
        league.Rookies.resize(size);
        runDraft();
        EXPECT_TRUE(std::ranges::none_of(league.Rookies, isUndrafted)) << size;
        EXPECT_FALSE(league.vars.UserOnClock);
    }
}

TEST_F(Draft, ATeamNeedsTwoAtEachPositionCountingItsPicks) {
    for (PlayerId id : league.roster(3))
        league.player(id).Position = SF;
    league.player(league.roster(3)[0]).Position = PG;
    league.player(league.roster(3)[1]).Position = C;
    // With his picks counted the team has two PG, one PF, one C and no SG. A position is listed
    // once, even when both places are open.
    league.team(3).DraftedPositions = {PG, PF};
    DraftFinderPosition(league, 3);
    EXPECT_THAT(league.team(3).DraftNeedPositions, ElementsAre(SG, PF, C));
}

TEST_F(Draft, ANeedierTeamLooksLessFarDownTheClass) {
    for (PlayerRecord& rookie : league.Rookies)
        rookie.Position = PG;
    // Rookie 0 is taken, so he may not appear in any of the lists below.
    league.rookie(0).TeamId = 4;
    league.rookie(8).Position = league.rookie(15).Position = league.rookie(16).Position = C;

    // With one need the search reaches rookie 15 but not 16. A second need shortens it, so 15
    // drops out as well.
    EXPECT_THAT(draftCandidates(league, {C}), ElementsAre(8, 15));
    EXPECT_THAT(draftCandidates(league, {PF, C}), ElementsAre(8));
    EXPECT_THAT(draftCandidates(league, {PG}), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(draftCandidates(league, {PG, SG, SF, PF, C}), ElementsAre(1, 2, 3));
    // When nobody within reach fits, or nothing is needed, the first seven left are the
    // candidates.
    EXPECT_THAT(draftCandidates(league, {SF}), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(draftCandidates(league, {}), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(Draft, TheFirstOfSevenCandidatesIsTakenMostOften) {
    std::array<int, 7> taken{};
    for (int draw = 0; draw < 20'000; ++draw)
        ++taken[chooseCandidate({0, 1, 2, 3, 4, 5, 6}, random)];
    EXPECT_NEAR(taken[0] / 20'000.0, 0.37, 0.015);
    EXPECT_NEAR(taken[6] / 20'000.0, 0.07, 0.01);
}

TEST_F(Draft, ItsEndSignsTheDraftedAndTurnsTheYear) {
    trade(NextYearRd1Picks, 3, 4);
    // These figures are set to something other than zero so that the reset at the end can be seen.
    league.vars.DraftInvitesUsed = 5;
    league.vars.TicketRevenue = 1e6;
    league.team(3).Season.Points = league.team(3).Finals.Wins = 4;
    // Rookies join the league's players at the end and in order, so this size plus a rookie's id
    // finds him there.
    const int firstId = static_cast<int>(league.players.size());
    for (PlayerRecord& rookie : league.Rookies)
        rookie.Known[Scouted::Potential] = true;
    runDraft();
    closeDraft(league);

    EXPECT_THAT(checkLeague(league), IsEmpty());
    for (const PlayerRecord& rookie : league.Rookies) {
        const PlayerRecord& player = league.player(firstId + rookie.PlayerId);
        EXPECT_EQ(player.TeamId, rookie.TeamId);
        EXPECT_EQ(player.DraftTeamCityName, rookie.DraftTeamCityName);
        // A drafted player's new record forgets what was scouted, an undrafted one keeps it, and
        // the rookie's own record is unchanged in both cases.
        EXPECT_EQ(player.Known[Scouted::Potential], isUndrafted(rookie));
        EXPECT_TRUE(rookie.Known[Scouted::Potential]);
        EXPECT_EQ(player.Salary, rookie.Salary);
        EXPECT_EQ(player.ContractYears, isUndrafted(rookie) ? 0 : 2);
        EXPECT_EQ(player.DraftRound > 0, !isUndrafted(rookie));
    }
    const TeamRecord& team = league.team(3);
    EXPECT_EQ(team.gamesPlayed() + team.Season.Points + team.Finals.Wins, 0);
    EXPECT_THAT(team.DraftedPositions, IsEmpty());
    // Next year's picks have become this year's: team 3 had traded its pick away and has none,
    // while team 4 holds both. Each team then gets a new pick of its own for the year after.
    EXPECT_THAT(team.Picks[ThisYearRd1Picks], IsEmpty());
    EXPECT_THAT(team.Picks[NextYearRd1Picks], ElementsAre(3));
    EXPECT_THAT(league.team(4).Picks[ThisYearRd1Picks], ElementsAre(4, 3));
    EXPECT_EQ(league.vars.SeasonYear, 2017);
    EXPECT_EQ(league.vars.SeasonPhase, SeasonPhase::FreeAgencyWeek1);
    EXPECT_EQ(league.vars.DraftInvitesUsed + league.vars.TicketRevenue, 0);
}

} // namespace
} // namespace zelvor
