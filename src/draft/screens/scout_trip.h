// World scouting: a country is chosen on the map, and the trip there lists its prospects.
#pragma once

namespace zelvor {

struct App;

/// Brings the scout's panel, if it is on display, up to date with the trip and his hours.
void updateScoutPanel(App& app);

} // namespace zelvor
