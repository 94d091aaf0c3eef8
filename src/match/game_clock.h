// The period and the time left in it, and how both are written.
#pragma once

#include "league/enums.h"

#include <string>

namespace zelvor {

inline constexpr int minutesPerGame = 48; ///< Without overtime.

/// From this overtime on, far past any that a league of players who can score goes to, the engine
/// ends the game itself (engine/steps.h): the first points win.
inline constexpr int lastResortOvertime = 20;

enum class PeriodName { First, Second, Third, Fourth, Overtime };
constexpr auto textsOf(PeriodName) {
    return textTable("第1节", "第2节", "第3节", "第4节", "OT");
}

/// A period starts at 11 and 60, which is shown as 12:00; an overtime at 4 and 60.
struct GameClock {
    PeriodName gameQuarter = PeriodName::First;
    int OTVariable = 0; ///< The number of the overtime, from 1.
    int gameMins = 11;
    double gameSeconds = 60; ///< Whole until the last minute, which keeps tenths.

    bool inOvertime() const { return gameQuarter == PeriodName::Overtime; }
    /// The game can end with this period.
    bool inLastPeriod() const { return gameQuarter >= PeriodName::Fourth; }
    bool inLastMinuteOfGame() const { return inLastPeriod() && gameMins == 0; }
    bool atPeriodStart() const { return gameSeconds == 60; }
    bool hasRunOut() const { return gameMins == 0 && gameSeconds <= 0; }
    /// The game has gone so long that the engine's last resort ends it.
    bool inLastResort() const { return OTVariable >= lastResortOvertime; }

    /// Takes a step's length off the clock and returns the seconds that count as played: none for
    /// the step that is cut short by the buzzer.
    double run(double seconds);
    /// Ends the period now, as if its time had run out.
    void runOut() {
        gameMins = 0;
        gameSeconds = 0;
    }

    void startNextPeriod();

    bool operator==(const GameClock&) const = default;
};

/// "第1节" to "第4节", then "OT", "OT2" and so on.
std::string DisplayQuarter(const GameClock& clock);
/// "11:", and " :" in the last minute.
std::string DisplayMins(const GameClock& clock);
/// "07", and "07.5" in the last minute.
std::string DisplaySeconds(const GameClock& clock);
/// Minutes and seconds together; ":00" once the clock has run out.
std::string ClockText(const GameClock& clock);

} // namespace zelvor
