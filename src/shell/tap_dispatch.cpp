// What a tap on a row of the main list does, by the `ScreenMode` of the list on show.
#include "shell/app.h"
#include "shell/chooser.h"
#include "shell/person_rows.h"
#include "shell/routes.h"
#include "shell/side_panel.h"

namespace zelvor {
namespace {

void selectPerson(App& app, int row) {
    // A row of another kind makes the cast null, and the tap then leaves PID and the panel alone;
    // updateSelection has stored selection.row by then.
    const auto* person = dynamic_cast<const RosterPlayerDisp*>(&app.screen.ArrayDisp1[row]);
    if (!person)
        return;
    app.selection.PID = person->Ident;
    // Must be set before the panel is painted, which goes by it to take the id for a coach's or a
    // player's.
    app.selection.CoachOrplayer = isStaffRow(*person) ? PersonKind::Coach : PersonKind::Player;
    app.league.vars.EditRowIndex = row;
    UpdateSideBarPresentation(app, person->Ident);
}

} // namespace

void updateSelection(App& app, int row) {
    GameVariables& vars = app.league.vars;
    const int ident = app.screen.ArrayDisp1[row].Ident;
    app.selection.row = row;

    switch (vars.ScreenMode) {
    case ScreenMode::TeamSelect:
        return chooseOnMap(app, ident);
    case ScreenMode::Customise:
        app.selection.PID = ident;
        vars.EditRowIndex = row;
        // The player is looked up in the defaults, not in the league being played.
        vars.EditTeamId = app.defaults.player(ident).TeamId;
        app.screen.ClearTouchListen();
        return ShowPlayerProfileCustomize(app);
    case ScreenMode::CustomiseDraft:
        app.selection.PID = ident;
        vars.EditRowIndex = row;
        app.screen.ClearTouchListen();
        return ShowRookiesProfileCustomize(app);
    case ScreenMode::Staff:
    case ScreenMode::UnemployedCoaches:
        app.selection.PID = ident;
        // A row marked noCoach has nobody to show, so the tap opens the unemployed list instead,
        // with the row number set back to 0 first.
        if (ident != noCoach)
            return UpdateSideBarPresentation(app, ident);
        app.selection.row = 0;
        return ViewUnemployedList(app);
    case ScreenMode::Scouting:
    case ScreenMode::ViewingRookies:
    case ScreenMode::DraftRoom:
        app.selection.PID = ident;
        return UpdateSideBarPresentationRookies(app, ident);
    case ScreenMode::GamePlan:
        app.selection.PID = ident;
        return SwapThisPlayerSubs(app);
    case ScreenMode::WorldScout:
        // The country follows from the row's place in the list, not from its Ident.
        return chooseScoutCountry(app, row);
    case ScreenMode::ProspectList:
        vars.CountryExplored = false;
        app.selection.PID = ident;
        return UpdateSideBarPresentationProspects(app, ident);
    case ScreenMode::DoubleTeams:
    case ScreenMode::NoSelection:
        return;
    // selectPerson checks the kind of row itself, so a list may mix people with other rows.
    default:
        return selectPerson(app, row);
    }
}

} // namespace zelvor
