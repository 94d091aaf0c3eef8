#include "data/cities.h"
#include "gallery/tours.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

int rowOfLongestCity(const auto& places) {
    const auto length = [](const auto& place) { return place.CityName.size(); };
    return std::ranges::max_element(places, {}, length) - places.begin();
}

} // namespace

void tourMainMenu(Album& album) {
    album.shoot("menu");
    album.tour({{"MainMenuImg.Btn6", "menu-reset"},
                {"MainMenuImg.Btn2", "menu-new-franchise"},
                {"MainMenuImg.MMInfo.Btn0", "menu-set-up"},
                {"MainMenuImg.Btn4"},
                {"MainMenuImg.MMInfo.Btn0", "menu-continue"}});
}

void tourEditor(Album& album) {
    album.tour({{"MainMenuImg.Btn5"},
                {"MainMenuImg.MMInfo.Btn0", "editor"},
                {"RosterPlayerDisp[0]", "editor-player"},
                {"PlayerBioCustom.Close"},
                {"EditTeams.Draft", "editor-draft-class"},
                {"RosterPlayerDisp[0]", "editor-rookie"},
                {"PlayerBioCustom.Close"},
                {"EditTeams.Import", "editor-import"},
                {"EditTeams.Done"}});
}

void tourChooser(Album& album, bool newFranchise) {
    Driver& game = album.game;
    album.tour({{newFranchise ? "MainMenuImg.Btn2" : "MainMenuImg.Btn3"},
                {"MainMenuImg.MMInfo.Btn0"},
                {"MainMenuImg.Slot1"}});
    const std::string row = fmt::format(
        "TeamSelection[{}]",
        newFranchise ? rowOfLongestCity(USCities()) : rowOfLongestCity(game.app().league.TeamInfo));
    game.scrollTo(row);
    game.tap(row);
    if (newFranchise)
        game.type("CitySelectionDisplay.Custom.CustomName", "Mountain Wolves!");
    album.shoot("chooser");
    game.tap("CitySelection.Accept");
    game.wait(std::chrono::milliseconds(50));
    album.shoot("first-screen");
}

} // namespace zelvor
