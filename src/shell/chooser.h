// The map on which a new career's team, or a new franchise's home city, is chosen.
#pragma once

namespace zelvor {

struct App;

void ExistingFranchise(App& app);
void StartNewFranchise(App& app);
/// Has the map rendered while the current screen is up.
void prepareChooserMap(App& app);

/// Makes a team id, or for a new franchise a row of `USCities`, the choice on show.
void chooseOnMap(App& app, int ident);

} // namespace zelvor
