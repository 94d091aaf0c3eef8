// The screen of a run of games: the scoreboard, the run's buttons and the panel under them.
// It keeps no state of its own, and is drawn from `GameDay`.
#pragma once

namespace zelvor {

struct App;

/// Builds it once for all the games of a run.
void openGameScreen(App& app);

void drawGameScreen(App& app);
/// Only the names, the score, the clock and the last play: all that a simulated game changes.
void drawScoreboard(App& app);

} // namespace zelvor
