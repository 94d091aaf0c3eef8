/*
 * Gives the team pages their common frame. A view calls LoadTeamAndNewsPage with its own function,
 * which clears the screen and marks the tab, and only then adds its content; views that page
 * through something add a CycleMenu to the frame.
 */
#include "season/screens/team_pages.h"

#include "shell/app.h"
#include "shell/hub_frame.h"
#include "shell/routes.h"

namespace zelvor {
namespace {

constexpr PageTab tabs[] = {{"Facilities", "球队设施", "building", ViewTeam},
                            {"TeamStats", "球队数据", "chart", FncTeamStats},
                            {"Standings", "联盟排名", "list", FncStandings},
                            {"TeamHistory", "球队历史", "trophy", FncTeamHistory},
                            {"PlayerHistory", "退役球员", "book", FncPlayerHistory}};

} // namespace

PageFrame& LoadTeamAndNewsPage(App& app, void (*view)(App&)) {
    app.screen.ClearScreen();
    LoadBackgroundImage9(app);
    auto& frame = app.screen.MGImage.put<PageFrame>(app, "FacilitiesMC", "球队", tabs, "Btn5");
    frame.markTab(view);
    return frame;
}

ui::Symbol& addCycleMenu(PageFrame& frame, std::string_view shown,
                         const std::function<void(int)>& step) {
    ui::Symbol& menu = frame.group("CycleMenu", controlLine);
    // Placed from 0, 0 because the box is relative to the menu, which already stands at
    // `controlLine`.
    auto& arrows = menu.add<ui::Stepper>(ui::Rect{0, 0, 300, controlLine.h},
                                         ui::Stepper::Names{"Prev", "DisplayText", "Next"},
                                         ui::Stepper::Look::Arrows);
    arrows.value.set(shown);
    // `step` gets the direction of the arrow; the view works out what comes next and redraws
    // itself.
    arrows.onStep(step);
    return menu;
}

} // namespace zelvor
