// The season hub and its home screen, the user's roster.
#include "season/hype.h"
#include "shell/app.h"
#include "shell/hub_frame.h"
#include "shell/message_box.h"
#include "shell/person_rows.h"
#include "shell/routes.h"
#include "shell/side_panel.h"

namespace zelvor {

void MainGame(App& app) {
    League& league = app.league;
    league.vars.RookieLeadersOnly = false;
    for (const auto& roster : league.Roster)
        for (const PlayerId id : roster)
            league.player(id).GameFouls = 0;
    if (league.vars.SeasonPhase == SeasonPhase::SaveSeason) {
        league.vars.SeasonPhase = SeasonPhase::RegularSeason;
        saveData(app);
    }
    UpdateHype(league);
    if (league.playoffsStarted == PlayoffStage::EndOfYear)
        return EndSeasonResetStats(app);

    league.vars.SeasonPhase = SeasonPhase::RegularSeason;
    ViewCurrentRosters(app);
    app.screen.MoveFGImageToFront();
    if (league.TradesPossible)
        CheckCPUTrade(app);
}

void ViewCurrentRosters(App& app) {
    constexpr int starters = 5;
    const auto& roster = app.league.userRoster();
    app.selection.CoachOrplayer = PersonKind::Player;
    app.selection.AllPlayerSorter = {};
    app.selection.PID = roster.empty() ? std::nullopt : std::optional(roster.front());
    app.selection.row = 0;
    app.league.vars.ScreenMode = ScreenMode::DisplayRoster;

    app.screen.ClearScreen();
    if (inSeason(app.league.vars.SeasonPhase))
        LoadBackgroundImage2(app);
    else
        LoadBackgroundImage(app);
    addSidePanel(app);
    addRowCaptions(app);
    for (int place = 0; const PlayerId id : roster) {
        RosterPlayerDisp& row = DisplayPlayer(app, id);
        if (place++ < starters)
            row.markStarter();
    }
    if (roster.empty())
        app.screen.stage.add<ui::Text>("", ui::Rect{10, 280, 650, 40},
                                       theme::strong.in(theme::dim).centred(), "球队还没有球员");
    app.screen.ArrayDisp1.highlight(0);
    UpdateSideBarPresentation(app, app.selection.PID);
    loadHeaderAndMenu(app);
    app.screen.mainScroller.layStrip(bands::DisplayPlayerDragListen);
}

void RefreshPlayerDisplay(App& app) {
    switch (app.league.vars.ScreenMode) {
    case ScreenMode::DisplayRoster:
    case ScreenMode::WorldScout:
    case ScreenMode::ProspectList:
        return ViewCurrentRosters(app);
    case ScreenMode::FreeAgentList:
        return ViewFreeAgentList(app);
    default:
        return FncCurrentTaskFnc(app);
    }
}

} // namespace zelvor
