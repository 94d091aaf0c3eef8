// All the state of the running game. Screens are functions that are handed this.
#pragma once

#include "data/names.h"
#include "league/league.h"
#include "league/saves.h"
#include "platform/downloads.h"
#include "platform/links.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/store.h"
#include "shell/screen.h"
#include "shell/selection.h"

#include <filesystem>
#include <memory>

namespace zelvor {

// What each group of screens keeps while the program runs. Only its own folder sees inside.
struct GameDay;
struct DraftRoom;
struct Editor;
struct Launch;

struct App {
    /// Opens the store in `dataFolder`, loads or builds the default league and shows the menu.
    App(const std::filesystem::path& dataFolder, Random source);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Random random;
    Scheduler scheduler;
    Downloads downloads;
    std::function<void(std::string_view)> linkOpener = openLink;
    Store Quarnet;

    League league;
    DefaultLeague defaults;
    NamePools names;
    Saves saves{Quarnet, league, defaults, names};

    Selection selection;
    Screen screen{scheduler};

    std::unique_ptr<GameDay> gameDay;
    std::unique_ptr<DraftRoom> draftRoom;
    std::unique_ptr<Editor> editor;
    std::unique_ptr<Launch> launch;
};

} // namespace zelvor
