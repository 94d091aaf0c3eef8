// What the editor keeps while the program runs, and the pages that its screens lead to.
#pragma once

#include "league/ids.h"
#include "platform/downloads.h"
#include "platform/images.h"
#include "ui/symbol.h"

#include <string>

namespace zelvor {

struct App;

struct Editor {
    TeamId page = 0; ///< The last list of players on show; `noTeam` for the free agents.
    std::string NewFrachinseLogoImporter; ///< The address that the last roster file gave for it.
    DownloadLimits logoLimits{.maxBytes = maxImageBytes, .timeOut = std::chrono::seconds(15)};
    DownloadLimits rosterLimits{.maxBytes = 1 << 20}; ///< Ten times a full league.
};

/// The longest side of an imported logo, in pixels. Shown at 96 units at most, a logo this large
/// stays sharp in a window three times as wide as the canvas; a larger one only fills the store.
inline constexpr int logoSide = 288;

/// Where a page's content lies; the header stands to the right of it.
inline constexpr ui::Rect editorPage{10, 10, 700, 620};

void CustomizeHomeScreen(App& app); ///< The players of `Editor::page`.
void DraftClassCustom(App& app);
void LoadImportScreen(App& app);

enum class EditorPage { Players, DraftClass, Import };

/// Puts the header into `MGImage`.
void CustomizeMenu(App& app, EditorPage page);

} // namespace zelvor
