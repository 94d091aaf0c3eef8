// The map of the world behind the scout's screens, which slides to bring a country into view.
#pragma once

#include "ui/symbol.h"

namespace zelvor {

struct ExtendedWorldMap : ui::Symbol {
    /// Starts on the scout's home.
    ExtendedWorldMap();

    /// Brings a place, in degrees north and east, to the middle and draws the way there.
    void MoveWorldMap(double latitude, double longitude);

    static constexpr const char* landAsset = "maps/world.svg";

    ui::Picture& land = picture("", area(), landAsset);
    ui::Drawing& route = add<ui::Drawing>("", area());
};

} // namespace zelvor
