/*
 * Runs the way into the hub and draws the roster there. `MainGame` settles leftovers from play,
 * then either hands over to the year's end or draws the roster. `ViewCurrentRosters` sets the
 * selection and `ScreenMode` before it builds the screen, and `RefreshPlayerDisplay` later reads
 * that mode to draw the right list again.
 */
#include "shell/hub.h"

#include "league/roster_order.h"
#include "season/hype.h"
#include "shell/app.h"
#include "shell/hub_frame.h"
#include "shell/person_rows.h"
#include "shell/routes.h"
#include "shell/saving.h"
#include "shell/side_panel.h"

namespace zelvor {

void MainGame(App& app) {
    League& league = app.league;
    league.vars.RookieLeadersOnly = false;
    for (const auto& roster : league.Roster)
        for (const PlayerId id : roster)
            league.player(id).GameFouls = 0;
    // The phase moves on before the save, so the next pass through here doesn't save again.
    if (league.vars.SeasonPhase == SeasonPhase::SaveSeason) {
        league.vars.SeasonPhase = SeasonPhase::RegularSeason;
        saveData(app);
    }
    UpdateHype(league);
    if (league.playoffsStarted == PlayoffStage::EndOfYear)
        return EndSeasonResetStats(app);

    // Must precede `ViewCurrentRosters`, which ends up choosing the bottom menu by this phase.
    league.vars.SeasonPhase = SeasonPhase::RegularSeason;
    ViewCurrentRosters(app);
    app.screen.MoveFGImageToFront();
    prepareWorldMap(app);
    if (league.TradesPossible)
        CheckCPUTrade(app);
}

void ViewCurrentRosters(App& app) {
    const auto& roster = app.league.userRoster();
    app.selection.AllPlayerSorter = {};
    // An empty roster has no front player, so the list then starts with nobody selected.
    app.selection.startList(PersonKind::Player,
                            roster.empty() ? std::nullopt : std::optional(roster.front()));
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
        // Roster order alone decides who is marked: the first rows, as many as there are
        // `starterPositions`.
        if (place++ < std::ssize(starterPositions))
            row.markStarter();
    }
    if (roster.empty())
        addEmptyListNote(app, "球队还没有球员");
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
