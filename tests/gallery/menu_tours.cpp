/*
 * Walks the main menu, the editor with its roster import, and the chooser that starts a career.
 * Most of it is lists of taps, each naming a picture where one is wanted. The import runs against
 * a server inside this process, so its refusal and its success can both be staged.
 */
#include "data/cities.h"
#include "gallery/extremes.h"
#include "gallery/tours.h"
#include "support/loopback_server.h"
#include "support/roster_lines.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

// The first of several equally long names wins, and length counts bytes. The index serves as the
// row number in the chooser, so the chooser must list the places in this same order.
int rowOfLongestCity(const auto& places) {
    const auto length = [](const auto& place) { return place.CityName.size(); };
    return std::ranges::max_element(places, {}, length) - places.begin();
}

void tourImport(Album& album) {
    Driver& game = album.game;
    const auto submit = [&](const std::string& url, std::string_view picture) {
        game.type("ImportTxt.URLVar", url);
        game.tap("ImportTxt.SubmitBtn");
        // The import does not finish within the tap, so the picture waits for text in the records
        // and for the editor to show.
        game.waitUntil([&] {
            return !game.text("ImportTxt.ImportRecords").empty() && game.shows("EditTeams");
        });
        album.shoot(picture);
    };
    // Must live until the second import is done, since the roster's own lines point back to it for
    // the logo. Nothing is served at /absent.csv, which makes the first import fail.
    LoopbackServer server;
    submit(server.url("/absent.csv"), "editor-import-refused");

    // One line repeated for half the clubs, so the logo is drawn and served once.
    std::vector lines(defaultTeamCount / 2,
                      teamLine("Gales", server.serve("/logo.png", roundLogo(0))));
    lines.push_back(playerLine());
    submit(server.serve("/roster.csv", rosterText(lines)), "editor-import-logos");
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
                {"RosterPlayerDisp[0]", "editor-player"}});
    // Forty steals a game would leave some five of the league hardly a chance to score.
    album.game.type("PlayerBioCustom.VarInputs.VarInputs",
                    "0,40,4,10,0,0,0,0,0,0,0,1,6,0,4,2,40,0");
    // The refusal opens an AlertPage, which is dismissed before the player's page is closed.
    album.tour({{"PlayerBioCustom.VarInputs.VarInputsSubmit", "editor-player-refused"},
                {"AlertPage.Done"},
                {"PlayerBioCustom.Close"},
                {"EditTeams.Draft", "editor-draft-class"},
                {"RosterPlayerDisp[0]", "editor-rookie"},
                {"PlayerBioCustom.Close"},
                {"EditTeams.Import", "editor-import"}});
    tourImport(album);
    album.game.tap("EditTeams.Done");
}

void tourChooser(Album& album, bool newFranchise) {
    Driver& game = album.game;
    album.tour({{newFranchise ? "MainMenuImg.Btn2" : "MainMenuImg.Btn3"},
                {"MainMenuImg.MMInfo.Btn0"},
                {"MainMenuImg.Slot1"}});
    const std::string row = fmt::format(
        "TeamSelection[{}]",
        newFranchise ? rowOfLongestCity(USCities()) : rowOfLongestCity(game.app().league.TeamInfo));
    // The longest name may stand anywhere in the list, so its row is brought into view before the
    // tap.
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
