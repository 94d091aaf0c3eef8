// The fixture of game day's tests: a new career at its hub.
#pragma once

#include "driver/screen_test.h"
#include "match/screens/game_day.h"
#include "match/screens/game_marks.h"

#include <fmt/format.h>

namespace zelvor {

class GameDayTest : public ScreenTest {
protected:
    GameDayTest() { startCareer(game); }

    GameDay& day() { return *app().gameDay; }
    Lineup& ownLineup() { return day().match.lineup(*day().match.userSide); }

    // Children of the game screen.
    static std::string onScreen(std::string_view path) {
        return fmt::format("InGameStats.{}", path);
    }
    bool shows(std::string_view path) { return game.shows(onScreen(path)); }
    std::string text(std::string_view path) { return game.text(onScreen(path)); }
    /// Also plays out whatever is simulated after it.
    void press(std::string_view path) {
        game.tap(onScreen(path));
        game.settle();
    }

    void quickSimulate() {
        game.tap("MainTeamMenu.Btn7");
        game.settle();
    }

    /// Presses one of the schedule's commands on the card `ahead` of the next game.
    void runFromSchedule(std::string_view command, int ahead) {
        game.tap("MainTeamMenu.Btn2");
        for (int card = 0; card < ahead; ++card)
            game.tap("ScheduleMC.NextGame");
        game.tap(fmt::format("ScheduleMC.{}", command));
        game.settle();
    }

    /// From the choice to the tip-off, at the fastest speed.
    void watch() {
        press("Watch");
        press("GameSpeedButtons.GameSpeed3");
        press("ApplyCoachingStartGame");
    }

    void watchUntilPlayStops() { game.wait(60s); }

    void watchToTheBuzzer() {
        for (watchUntilPlayStops(); shows("NextQuarterBtnCont"); watchUntilPlayStops())
            press("NextQuarterBtnCont");
    }

    /// The players of the box score on the screen, row by row.
    std::vector<PlayerId> boxRows() {
        std::vector<PlayerId> rows;
        for (std::string row; shows(row = fmt::format("PlayerStatsMC[{}]", rows.size()));)
            rows.push_back(dynamic_cast<ui::Row&>(game.node(onScreen(row))).Ident);
        return rows;
    }

    /// The box score on the screen lists the five on the court, then the bench players who have
    /// played, then some who have not, down to the twelfth row, and its rows add up to its totals
    /// in every column but the fouls, which the totals count for the period. Returns whether it
    /// lists someone past the twelfth place.
    bool expectSoundBoxScore() {
        const Side side = day().DisplayBoxScores;
        SCOPED_TRACE(fmt::format("{} at {}", side == Side::Home ? "home" : "away",
                                 text("DisplayGameTime.DisplayQuarter")));
        const Lineup& lineup = day().match.lineup(side);
        const std::vector<PlayerId> rows = boxRows();
        if (rows.size() < playersOnCourt) {
            ADD_FAILURE() << "the five on the court are not all listed";
            return false;
        }
        EXPECT_EQ(std::vector(rows.begin(), rows.begin() + playersOnCourt),
                  std::vector(lineup.begin(), lineup.begin() + playersOnCourt));
        std::vector<PlayerId> bench, rested;
        for (auto id = lineup.begin() + playersOnCourt; id != lineup.end(); ++id)
            (hasPlayed(league().player(*id)) ? bench : rested).push_back(*id);
        const int twelve = std::min(static_cast<int>(lineup.size()), shownPlaces);
        const int restedRows =
            std::max(0, twelve - playersOnCourt - static_cast<int>(bench.size()));
        bench.insert(bench.end(), rested.begin(), rested.begin() + restedRows);
        EXPECT_EQ(std::vector(rows.begin() + playersOnCourt, rows.end()), bench);

        for (const char* column : {"FGM", "FGA", "THREEPTM", "THREEPTA", "FTM", "FTA", "OREB",
                                   "REB", "AST", "STL", "BLK", "TO", "PTS"}) {
            int sum = 0;
            for (int row = 0; row < std::ssize(rows); ++row)
                sum += std::stoi(text(fmt::format("PlayerStatsMC[{}].{}", row, column)));
            EXPECT_EQ(sum, std::stoi(text(fmt::format("TeamTotalsInGame.{}", column)))) << column;
        }
        return std::ranges::any_of(rows, [&](PlayerId id) {
            return std::ranges::find(lineup, id) >= lineup.begin() + shownPlaces;
        });
    }
};

} // namespace zelvor
