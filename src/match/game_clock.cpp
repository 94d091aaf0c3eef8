/*
 * Counts a period down and writes what is left as text. `run` takes each step's length off
 * `gameMins` and `gameSeconds`, and `startNextPeriod` refills both. The display functions only
 * read the clock and treat 60 seconds as the mark of an untouched period.
 */
#include "match/game_clock.h"

#include "data/numbers.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

constexpr int quarterMinutes = 12;
constexpr int overtimeMinutes = 5;

} // namespace

double GameClock::run(double seconds) {
    if (gameMins > 0) {
        // Only one minute is borrowed, so a step must not exceed `gameSeconds` by more than 60.
        // From 5:03, 14 seconds give -11, hence 4:49.
        gameSeconds = roundHalfUp(gameSeconds - seconds);
        if (gameSeconds < 0) {
            gameSeconds += 60;
            --gameMins;
        }
        return seconds;
    }
    // With 3.2 left, a step of 5 empties the clock and counts 0, while a step of exactly 3.2
    // counts in full.
    if (seconds > gameSeconds) {
        gameSeconds = 0;
        return 0;
    }
    gameSeconds = roundToTenths(gameSeconds - seconds);
    return seconds;
}

void GameClock::startNextPeriod() {
    if (!inOvertime())
        gameQuarter = static_cast<PeriodName>(static_cast<int>(gameQuarter) + 1);
    // Tested again because the step from the fourth period has just entered overtime, which must
    // then be number 1.
    if (inOvertime())
        ++OTVariable;
    gameMins = (inOvertime() ? overtimeMinutes : quarterMinutes) - 1;
    gameSeconds = 60;
}

std::string DisplayQuarter(const GameClock& clock) {
    std::string name(textOf(clock.gameQuarter));
    return clock.OTVariable > 1 ? name + std::to_string(clock.OTVariable) : name;
}

std::string DisplayMins(const GameClock& clock) {
    if (clock.gameMins == 0)
        return " :";
    return fmt::format("{}:", clock.gameMins + (clock.atPeriodStart() ? 1 : 0));
}

std::string DisplaySeconds(const GameClock& clock) {
    if (clock.atPeriodStart() || clock.gameSeconds <= 0)
        return "00";
    return clock.gameMins == 0 ? fmt::format("{:04.1f}", clock.gameSeconds)
                               : fmt::format("{:02.0f}", clock.gameSeconds);
}

std::string ClockText(const GameClock& clock) {
    return clock.hasRunOut() ? ":00" : DisplayMins(clock) + DisplaySeconds(clock);
}

} // namespace zelvor
