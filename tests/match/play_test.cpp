/*
 * Checks the game clock's arithmetic and its text, then the sentences that describe a play. Both
 * tests are tables of cases, each run on values built for it, with nothing carried from one to the
 * next.
 */
#include "match/play.h"
#include "support/sample_league.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

TEST(GameClock, BorrowsMinutesAndKeepsTenthsInTheLastOne) {
    struct Case {
        int mins;
        double seconds, step, played;
        std::string_view text;
    };
    // From 11:05, nine seconds borrow a minute and give 10:56. Whole seconds are rounded, so 59.7
    // shows as 12:00, and tenths appear once under a minute remains. A step longer than the time
    // left empties the clock and reports 0 played.
    for (const Case& c : {Case{11, 60, 12, 12, "11:48"},
                          {11, 60, 0.3, 0.3, "12:00"},
                          {11, 5, 9, 9, "10:56"},
                          {3, 12, 4.6, 4.6, "3:07"},
                          {1, 9, 9, 9, "1:00"},
                          {1, 5, 9, 9, " :56.0"},
                          {0, 12.1, 4.6, 4.6, " :07.5"},
                          {0, 4, 4, 4, ":00"},
                          {0, 4, 9, 0, ":00"}}) {
        GameClock clock{.gameMins = c.mins, .gameSeconds = c.seconds};
        EXPECT_EQ(clock.run(c.step), c.played) << c.text;
        EXPECT_EQ(ClockText(clock), c.text);
    }
}

TEST(PlayText, NamesWhoDidWhat) {
    League league = sampleLeague();
    league.player(0).LastName = "Ames";
    // Braces in a name must come out as they are and not be read as a placeholder.
    league.player(1).LastName = "{Bell}";
    league.player(2).LastName = "Cole";
    using enum PlayKind;
    // The first id is the player the play happens to, so in a steal he loses the ball and the
    // second takes it. For a foul the second is the fouler, and noPlayer fills the passer's place
    // so that the last number is the team's fouls.
    const std::pair<Play, std::string_view> cases[] = {
        {{Steal, Side::Home, 0, 1}, "{Bell} 抢断了 Ames"},
        {{TwoMissed, Side::Home, 0}, "Ames 2分不中"},
        {{ThreeMade, Side::Home, 0, 1, 2, 4},
         "Ames 投中3分. 造成 {Bell}.投篮犯规 球队犯规: 4, 传球来自 Cole"},
        {{FoulBeforeShot, Side::Home, 0, 2, noPlayer, 1}, "  Cole防守犯规. 球队犯规: 1"},
        {{FoulBeforeShot, Side::Away, 0, 2, noPlayer, 1}, "  Cole.防守犯规 球队犯规: 1"},
        {{.kind = FreeThrowMissed, .player = 0, .throwNumber = 2, .throwsAwarded = 3},
         "Ames 罚丢第 2 球 ，共3"},
    };
    for (const auto& [play, text] : cases)
        EXPECT_EQ(PlayText(league, play), text);
}

} // namespace
} // namespace zelvor
