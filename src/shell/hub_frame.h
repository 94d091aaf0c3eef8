// The frame around the season's lists: backgrounds, the header bar and the bottom menus.
#pragma once

#include "ui/symbol.h"

#include <span>

namespace zelvor {

struct App;

void LoadBackgroundImage(App& app);  ///< Plain, for most lists and tables.
void LoadBackgroundImage2(App& app); ///< The hub's, with the user's logo.
void LoadBackgroundImage9(App& app); ///< The team pages'.

void LoadHeaderDisplay(App& app);
// Each of the two menus notes in `SeasonPhase` that it is the one on show.
void LoadMenu(App& app);
void LoadPersonelMenu(App& app);
/// The header and the menu that `SeasonPhase` calls for, in or out of the season.
void loadHeaderAndMenu(App& app);

/// The roster; in the season, over the personnel menu.
void FncMMBtn1(App& app);

struct MenuEntry {
    const char* name;
    std::string_view caption, icon;
    void (*pressed)(App&);
    ui::ButtonStyle style = theme::button;
};

/// A row of icon buttons along the bottom of the screen.
struct BottomMenu : ui::Symbol {
    BottomMenu(App& app, std::string name, std::span<const MenuEntry> entries);
};

} // namespace zelvor
