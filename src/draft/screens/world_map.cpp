/*
 * Draws the world map and slides it so that a chosen place comes to a fixed point on the canvas.
 * onMap turns degrees into points of the picture, and the land, home, flight and marker share
 * those coordinates, so moving the symbol moves them together.
 */
#include "draft/screens/world_map.h"

#include "draft/world_scouting.h"
#include "shell/app.h"
#include "shell/map_marker.h"
#include "shell/routes.h"

#include <cmath>

namespace zelvor {
namespace {

/// The picture's box round the point 0 N 0 E.
constexpr ui::Rect mapBox{-1000, -387, 2000, 774};
constexpr ui::Point startingOrigin{1110, 550};
/// Where the chosen country stands on the canvas.
constexpr ui::Point focus{650, 320};

constexpr ui::Point onMap(double latitude, double longitude) {
    // Latitude is negated because y grows downwards. 0 N 0 E gives (1000, 387), the middle of the
    // picture.
    return ui::Point{longitude * 5.55555, latitude * -4.3} - mapBox.origin();
}

constexpr ui::Point home = onMap(homeLatitude, homeLongitude);

void paintHome(ui::Painter& painter, ui::Rect) {
    painter.circle(home, 15, theme::data);
    painter.svg("icons/home.svg", {home.x - 9, home.y - 9, 18, 18}, theme::ground);
}

/// A dotted arc, like a line of flight.
void paintFlight(ui::Painter& painter, ui::Point to) {
    constexpr double dotSpacing = 14, bow = 0.5;
    const ui::Point way = to - home;
    const double length = std::hypot(way.x, way.y);
    for (double gone = 0; gone < length; gone += dotSpacing) {
        const double share = gone / length;
        // Zero at both ends and highest halfway, at an eighth of the horizontal distance: 50 for a
        // way 400 wide. A way due north or south stays straight.
        const double lift = bow * std::abs(way.x) * share * (1 - share);
        painter.circle(home + ui::Point{way.x * share, way.y * share - lift}, 2.5, theme::accent);
    }
}

} // namespace

void prepareWorldMap(App& app) {
    app.screen.stage.add<ui::Drawing>("", ui::Rect{}, [](ui::Painter& painter, ui::Rect) {
        painter.prepareSvg(ExtendedWorldMap::landAsset, mapBox);
    });
}

ExtendedWorldMap::ExtendedWorldMap() : Symbol("ExtendedWorldMap", mapBox.moved(startingOrigin)) {
    route.set(paintHome);
}

void ExtendedWorldMap::MoveWorldMap(double latitude, double longitude) {
    const ui::Point place = onMap(latitude, longitude);
    moveTo(focus - place);
    // The place is captured by value, since painting happens after this method has returned. The
    // flight is painted first, so home and marker cover its ends.
    route.set([place](ui::Painter& painter, ui::Rect area) {
        paintFlight(painter, place);
        paintHome(painter, area);
        paintMapMarker(painter, place);
    });
}

} // namespace zelvor
