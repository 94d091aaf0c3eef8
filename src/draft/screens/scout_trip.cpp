/*
 * Drives the two screens of a scouting trip: the choice of a country on the map, and the list of
 * prospects found there. Choosing a row stores the country in the league's variables, moves the
 * map and refreshes the panel. Explore hands over to exploreCountry, whose result leads to the
 * prospect list, a message or nothing. The trip lives in GameVariables and not in the screens, so
 * the second screen can rebuild map and panel from it. In both, the map is put up first and the
 * options panel last.
 */
#include "draft/screens/scout_trip.h"

#include "data/numbers.h"
#include "draft/screens/rookie_rows.h"
#include "draft/screens/world_map.h"
#include "draft/world_scouting.h"
#include "league/person_text.h"
#include "shell/app.h"
#include "shell/hub_frame.h"
#include "shell/jump_slider.h"
#include "shell/message_box.h"
#include "shell/routes.h"
#include "shell/side_panel.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

constexpr double panelTop = 574;
constexpr ui::ScrollBand countryBand{{70, 100, 240, 474}, 105, 520, 55, panelTop};

struct ScrollBackground : ui::Symbol {
    ScrollBackground() : Symbol("ScrollBackground", {0, 0, 318, panelTop}) {
        setBackground(theme::ground, 0);
        plate({box().w - 1, 0, 1, panelTop}, theme::line, 0);
        label("国家或地区", {91, 74, 200, 24});
    }
};

/// The bars above and below the map.
struct ScoutOptions : ui::Symbol {
    ScoutOptions() : Symbol("FASortOptions") { Scout.setBackground(theme::panel, 0); }

    ui::Plate& band = headerBand(theme::slimHeaderHeight);
    ui::Text& title = label("全球球探", {20, 4, 300, 34}, theme::title);
    ui::Text& hint = label("", {20, 37, 540, 20}, theme::caption.sized(14));
    ui::Text& ScoutName = figure("ScoutName", {578, 6, 240, 50}, "球探", theme::strong.right());

    ui::Symbol& Scout = group("Scout", {0, panelTop, ui::canvas.w, ui::canvas.h - panelTop});
    ui::Text& Destination =
        Scout.figure("Destination", {20, 7, 270, 52}, "目的地", theme::title.sized(23));
    ui::Text& Talent = Scout.figure("Talent", {300, 7, 130, 52}, "人才储备");
    ui::Text& etime = Scout.figure("etime", {450, 7, 110, 52}, "行程耗时");
    ui::Text& stime = Scout.figure("stime", {580, 7, 120, 52}, "剩余时间");
    ui::Button& Explore =
        Scout.button("Explore", {750, 8, 200, 50}, "探索", theme::accentButton).withIcon("plane");
    // Coordinates are relative to Scout, whose top is at panelTop. Taking panelTop off again puts
    // the button at y = 7 on the canvas, in the upper bar.
    ui::Button& Btn5 = Scout.button("Btn5", {838, 7 - panelTop, 112, 48}, "返回").withIcon("back");
};

// Declared ahead because the calls form a ring: addOptions binds this function to a button, and it
// reaches addOptions again through showProspects.
void FncScoutExplore(App& app);

ExtendedWorldMap& beginScreen(App& app, ScreenMode mode) {
    app.league.vars.ScreenMode = mode;
    app.screen.ClearScreen();
    LoadBackgroundImage(app);
    return app.screen.FGImage.put<ExtendedWorldMap>();
}

void addOptions(App& app, std::string_view hint) {
    auto& options = app.screen.SplashPage2.put<ScoutOptions>();
    options.hint.set(hint);
    options.Explore.onPress([&app] { FncScoutExplore(app); });
    options.Btn5.onPress([&app] { RefreshPlayerDisplay(app); });
    // Needs the panel to be in SplashPage2 already, since updateScoutPanel looks it up there and
    // returns if it finds none.
    updateScoutPanel(app);
}

void ScoutExplore(App& app) {
    Screen& screen = app.screen;
    // Done before the panel is built, so that it opens with dashes for the country and with
    // Explore active.
    planNewTrip(app.league.vars);
    beginScreen(app, ScreenMode::WorldScout);
    screen.MGImage.put<ScrollBackground>();
    screen.SplashPage3.put<TouchSlider>(screen);
    // Rows are numbered from 0 in the order of worldCountries, and chooseScoutCountry uses the row
    // number as an index into it. Sorting or filtering one without the other would choose the
    // wrong country.
    for (const Country& country : worldCountries())
        screen.ArrayDisp1.add<PlaceRow>("WorldSelection", screen.ArrayDisp1.size(), country.Name);
    screen.mainScroller.layStrip(countryBand);
    addOptions(app, "选择一个国家, 派球探去寻找年轻球员");
}

void showProspects(App& app) {
    const GameVariables& vars = app.league.vars;
    ExtendedWorldMap& map = beginScreen(app, ScreenMode::ProspectList);
    // beginScreen has just made a new map at its starting place, so it is moved again to the
    // country kept from the trip.
    map.MoveWorldMap(vars.ScoutCountryLatitude, vars.ScoutCountryLongitude);
    map.route.hide();
    map.setAlpha(0.2);
    listProspects(app, bands::DisplayPlayerDragListenScout);
    addOptions(app, "打开球员资料来侦察或邀请他; 离开后, 未加入选秀的球员不再保留");
}

void FncScoutExplore(App& app) {
    switch (exploreCountry(app.league, app.names, app.random)) {
    case TripResult::Explored:
        return showProspects(app);
    // The Explore button is only drawn as inert after a trip and still responds to a press, which
    // ends here without effect.
    case TripResult::AlreadyExplored:
        return;
    case TripResult::NoScout:
        return AddAlertPage(app, "Missing Scout", "你必须有一名球探来探索其他地区.");
    case TripResult::NoCountry:
        return AddAlertPage(app, "Missing Location", "你必须选择要探索的位置.");
    case TripResult::NoTime:
        return AddAlertPage(app, "More time needed", "你没有足够时间去侦查这个地区.");
    }
}

} // namespace

void FncFASortBtn4(App& app) {
    ScoutExplore(app);
}

// Expects a row number from the country list and the map on display. The country is stored before
// the panel is refreshed, as the panel reads it from the variables.
void chooseScoutCountry(App& app, int row) {
    const Country& country = worldCountries()[row];
    chooseCountry(app.league.vars, country);
    app.screen.FGImage.shown<ExtendedWorldMap>()->MoveWorldMap(country.North, country.East);
    updateScoutPanel(app);
}

void UpdateSideBarPresentationProspects(App& app, int prospect) {
    showScoutedOnSidePanel(app, youngPlayer(app.league, Pool::Prospects, prospect));
    updateScoutPanel(app); // A tap on a prospect allows another trip.
}

void updateScoutPanel(App& app) {
    auto* options = app.screen.SplashPage2.shown<ScoutOptions>();
    if (!options)
        return;
    const GameVariables& vars = app.league.vars;
    const CoachRecord* scout = app.league.userStaff(StaffRole::Scout);
    options->ScoutName.set(scout ? fullName(*scout) : "---");
    options->stime.set(scout ? fmt::format("{}小时", vars.ScoutHours) : "No Scout");

    // An empty name is what marks "no country": planNewTrip clears the name alone, so the
    // coordinates, city count and trip hours may still be those of the previous choice and are
    // shown only when this holds.
    const bool chosen = !vars.ScoutCountryName.empty();
    // Compares the unrounded hours, as exploreCountry does. Once explored, the trip is already
    // paid for: a trip of 10 hours out of 12 leaves 2, and without the CountryExplored test it
    // would then turn red.
    const bool tooFar = chosen && !vars.CountryExplored && vars.ScoutTripHours > vars.ScoutHours;
    options->Destination.set(chosen ? vars.ScoutCountryName : "---");
    options->Talent.set(chosen ? talentOf(vars.ScoutCountryCityCount).label : "---");
    // Rounded for display only. A trip of 9.4 hours reads "9 Hrs", yet is marked as too far when 9
    // hours are left.
    options->etime.set(chosen ? fixed(roundHalfUp(vars.ScoutTripHours), 0) + " Hrs" : "---",
                       tooFar ? theme::bad : theme::ink);
    options->Explore.caption().set(vars.ScreenMode == ScreenMode::WorldScout ? "探索" : "再次探索");
    options->Explore.setStyle(vars.CountryExplored ? theme::button : theme::accentButton);
    options->Explore.setAlpha(vars.CountryExplored ? theme::inertAlpha : 1);
}

} // namespace zelvor
