/*
 * Builds the running app: the screen groups' state first, then the tap handler, then the saved
 * data and the menu.
 */
#include "shell/app.h"

#include "draft/screens/draft_room.h"
#include "editor/screens/editor.h"
#include "match/screens/game_day.h"
#include "shell/launch.h"
#include "shell/routes.h"
#include "shell/saving.h"

namespace zelvor {

App::App(const std::filesystem::path& dataFolder, Random source)
    : random(source), Quarnet(dataFolder) {
    gameDay = std::make_unique<GameDay>(*this);
    draftRoom = std::make_unique<DraftRoom>(*this);
    editor = std::make_unique<Editor>();
    launch = std::make_unique<Launch>(*this);

    screen.mainScroller.onTap([this](int row) { updateSelection(*this, row); });
    // Loading comes before the menu, and its report is kept until the menu is up.
    const StartUpReport report = saves.startUp(random);
    MainMenu(*this);
    reportStartUp(*this, report);
}

// Defined here because the header only declares the screen groups, and unique_ptr needs their full
// types to delete them.
App::~App() = default;

} // namespace zelvor
