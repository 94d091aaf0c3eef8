// The two reports between the champion and the off-season: how players, then staff, have changed.
#pragma once

namespace zelvor {

struct App;

void ShowPlayerProgression(App& app);

} // namespace zelvor
