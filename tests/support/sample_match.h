// A league with one game in play, for tests of the match rules. The user has team 0.
#pragma once

#include "match/engine.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <gtest/gtest.h>

namespace zelvor {

class SampleMatch : public testing::Test {
protected:
    /// Makes this pairing the next row of the schedule, and sets it up.
    void setUp(TeamId home, TeamId away) {
        league.Schedule.at(league.vars.NextGameIndex) = {home, away};
        ASSERT_EQ(setUpGame(league, random, match), SetUpResult::Ready);
    }

    void tipOff(TeamId home, TeamId away, RunMode mode = RunMode::SimulateAll) {
        league.vars.RunMode = mode;
        setUp(home, away);
        startGame(league, random, match);
    }

    /// Sounds the buzzer of `period` at once.
    void finish(PeriodName period) {
        match.clock.gameQuarter = period;
        match.stage = MatchStage::PeriodOver;
        endPeriod(league, random, match);
    }

    PlayerRecord& at(Side side, int slot) { return league.player(match.lineup(side).at(slot)); }
    TeamRecord& teamOf(Side side) { return league.team(match.todaysGames[side]); }

    void forAll(Side side, auto change) {
        for (PlayerId id : match.lineup(side))
            change(league.player(id));
    }
    void forAll(auto change) {
        for (Side side : bothSides)
            forAll(side, change);
    }

    League league = sampleLeague();
    Random random{7};
    Match match;
};

} // namespace zelvor
