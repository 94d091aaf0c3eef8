// The fixture of game day's tests: a new career at its hub.
#pragma once

#include "driver/screen_test.h"
#include "match/screens/game_day.h"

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
};

} // namespace zelvor
