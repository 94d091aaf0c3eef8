/*
 * Taps the way from the main menu, which must be showing, into a new or a saved career.
 */
#include "driver/openings.h"

#include <fmt/format.h>

namespace zelvor {

void startCareer(Driver& game, const CareerOptions& options) {
    const bool newFranchise = options.team == newFranchiseId;
    game.tap(newFranchise ? "MainMenuImg.Btn2" : "MainMenuImg.Btn3");
    game.tap("MainMenuImg.MMInfo.Btn0");
    // 30 needs no tap; any length but 30 and 60 picks Long.
    if (options.gamesPerTeam != 30)
        game.tap(options.gamesPerTeam == 60 ? "MainMenuImg.GameSelection.Med"
                                            : "MainMenuImg.GameSelection.Long");
    game.tap(fmt::format("MainMenuImg.Slot{}", options.slot));
    if (newFranchise) {
        game.type("CitySelectionDisplay.Custom.CustomName", "新星");
    } else {
        // The team id serves as the row's index, so rows must lie in id order.
        const std::string row = fmt::format("TeamSelection[{}]", options.team);
        game.scrollTo(row);
        game.tap(row);
    }
    game.tap("CitySelection.Accept");
    game.wait(std::chrono::milliseconds(50));
}

void continueCareer(Driver& game, int slot) {
    game.tap("MainMenuImg.Btn4");
    game.tap("MainMenuImg.MMInfo.Btn0");
    game.tap(fmt::format("MainMenuImg.Slot{}", slot));
}

} // namespace zelvor
