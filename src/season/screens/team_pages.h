// The team pages: five views under one frame.
#pragma once

#include "season/screens/page_frame.h"

namespace zelvor {

/// Clears the screen and builds the frame, with the tab of `view` marked.
PageFrame& LoadTeamAndNewsPage(App& app, void (*view)(App&));

/// Two arrows around what a view shows: a team, a conference or a year.
ui::Symbol& addCycleMenu(PageFrame& frame, std::string_view shown,
                         const std::function<void(int)>& step);

// The views beside `ViewTeam`, which shows the facilities.
void FncTeamStats(App& app);
void FncStandings(App& app);
void FncTeamHistory(App& app);
void FncPlayerHistory(App& app);

} // namespace zelvor
