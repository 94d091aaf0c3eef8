/*
 * Shows a map with a list beside it, where the user picks an existing club or a home city for a
 * new one. Both entry points set UserTeamId before building the screen, and that id is also the
 * mode: newFranchiseId means the rows are cities, anything else means teams. chooseOnMap updates
 * the marker and the panel for a chosen row. Accepting stores the typed name and starts the launch
 * timer.
 */
#include "shell/chooser.h"

#include "data/cities.h"
#include "shell/app.h"
#include "shell/jump_slider.h"
#include "shell/launch.h"
#include "shell/map_marker.h"

namespace zelvor {
namespace {

constexpr ui::ScrollBand chooserBand{{70, 100, 240, 540}, 105, 585, 55};
constexpr int longestClubName = 16;

// West longitude is positive and y grows downwards, so both are subtracted. A city at 100 west and
// 40 north lands at 1618 - 1020 = 598 and 700 - 408 = 292.
ui::Point onMap(const USCityRecord& city) {
    return {1618 - city.LongitudeWest * 10.2, 700 - city.LatitudeNorth * 10.2};
}

constexpr const char* mapAsset = "maps/north-america.svg";

struct CitySelection : ui::Symbol {
    CitySelection() : Symbol("CitySelection") {}

    ui::Picture& map = picture("", area(), mapAsset);
    ui::Plate& listBacking = plate({0, 0, 318, ui::canvas.h}, theme::ground.faded(0.85), 0);
    ui::Text& title = label("", {20, 22, 290, 34}, theme::title);
    ui::Text& hint = label("拖动列表，点选一座城市", {20, 56, 290, 20}, theme::caption.sized(14));
    // The marker is painted at the drawing's own origin, so moving the drawing to a point puts the
    // marker there.
    ui::Drawing& Target = add<ui::Drawing>(
        "Target", ui::Rect{}, [](ui::Painter& painter, ui::Rect) { paintMapMarker(painter, {}); });
    ui::Button& Accept =
        button("Accept", {730, 570, 216, 56}, "开始游戏", theme::accentButton.sized(20));
};

struct CitySelectionDisplay : ui::Symbol {
    CitySelectionDisplay() : Symbol("CitySelectionDisplay", {330, 14, 616, 104}) {
        setBackground(theme::panel, 12);
        LogoMC1.setGlow(true);
        CustomName.setHint("输入球队名称");
        CustomName.setMaxLength(longestClubName);
    }

    ui::Text& cityCaption = label("主场", {22, 16, 240, 24}, theme::caption.sized(15));
    ui::Text& City = text("City", {22, 44, 240, 46}, theme::title.sized(23));
    ui::Symbol& Display = group("Display", {276, 16, 230, 74});
    ui::Text& clubCaption = Display.label("球队", {0, 0, 230, 24}, theme::caption.sized(15));
    ui::Text& TeamNameDisp =
        Display.text("TeamNameDisp", {0, 28, 230, 46}, theme::headline.sized(32).in(theme::accent));
    // Shares the box of Display, so just one of the two may be shown at a time; showChooser sees
    // to that.
    ui::Symbol& Custom = group("Custom", Display.box());
    ui::Text& nameCaption = Custom.label("球队名称", {0, 0, 230, 24}, theme::caption.sized(15));
    ui::TextInput& CustomName = Custom.input("CustomName", {0, 28, 230, 46}, theme::strong);
    ui::Picture& LogoMC1 = picture("LogoMC1", {520, 12, 80, 80});
};

void FncAcceptTeamSelection(App& app, const CitySelectionDisplay& display) {
    // The name is read before the screen is cleared, because display is part of that screen and
    // must not be used afterwards. For an existing club the input is hidden, and its content is
    // stored all the same.
    app.launch->clubName = display.CustomName.content();
    app.screen.ClearScreen();
    app.launch->myTimerLaunch.start();
}

/// Row k stands for team k or for city k.
void showChooser(App& app, const auto& places) {
    Screen& screen = app.screen;
    app.league.vars.ScreenMode = ScreenMode::TeamSelect;
    screen.ClearScreen();
    auto& map = screen.BGImage.put<CitySelection>();
    screen.stage.add<TouchSlider>(screen);
    for (int index = 0; index < std::ssize(places); ++index)
        screen.ArrayDisp1.add<PlaceRow>("TeamSelection", index, places[index].CityName);
    // Matches the choice of row 0 at the end of this function.
    screen.ArrayDisp1.highlight(0);
    screen.mainScroller.layStrip(chooserBand);

    auto& display = screen.FGImage.put<CitySelectionDisplay>();
    // Read from UserTeamId, so the entry points have to set it before they call this.
    const bool newFranchise = app.league.isUser(newFranchiseId);
    map.title.set(newFranchise ? "选择主场城市" : "选择你的球队");
    display.Custom.show(newFranchise);
    display.Display.show(!newFranchise);
    // Holds display by reference, which works because the button and the panel are put up together
    // and cleared together.
    map.Accept.onRelease([&app, &display] { FncAcceptTeamSelection(app, display); });
    // Has to come last: it looks up the map and the panel on the screen and does nothing if either
    // is absent.
    chooseOnMap(app, 0);
}

} // namespace

void prepareChooserMap(App& app) {
    // The map can be prepared only with a painter at hand, so an empty drawing is added whose sole
    // task is to do it when painted.
    app.screen.stage.add<ui::Drawing>("", ui::Rect{}, [](ui::Painter& painter, ui::Rect) {
        painter.prepareSvg(mapAsset, ui::canvas);
    });
}

void ExistingFranchise(App& app) {
    // Any team's id would do to leave the new-franchise mode; 0 is also the row chosen first.
    app.league.vars.UserTeamId = 0;
    showChooser(app, app.league.TeamInfo);
}

void StartNewFranchise(App& app) {
    app.league.vars.UserTeamId = newFranchiseId;
    showChooser(app, USCities());
}

// The row number is used directly as an index, so it must belong to the list now on show. Without
// the chooser on screen the call changes nothing.
void chooseOnMap(App& app, int ident) {
    auto* map = app.screen.BGImage.shown<CitySelection>();
    auto* display = app.screen.FGImage.shown<CitySelectionDisplay>();
    if (!map || !display)
        return;

    if (app.league.isUser(newFranchiseId)) {
        const USCityRecord& city = USCities()[ident];
        // UserTeamId stays at newFranchiseId here, which keeps later taps in this mode; the city
        // is remembered in the selection instead.
        app.selection.homeCity = ident;
        display->City.set(city.CityName + ", " + city.Region);
        display->LogoMC1.setPng(app.defaults.NewFranchiseLogo);
        map->Target.moveTo(onMap(city));
    } else {
        const TeamRecord& team = app.league.team(ident);
        // Each tap makes that team the user's at once, so accepting needs no further step to
        // record it.
        app.league.vars.UserTeamId = ident;
        display->City.set(team.LocationText);
        display->TeamNameDisp.set(team.ClubName);
        display->LogoMC1.setPng(team.LogoImage);
        // A team carries its position in map units already, so it skips the conversion that cities
        // need.
        map->Target.moveTo({team.MapPosition.MapX, team.MapPosition.MapY});
    }
}

} // namespace zelvor
