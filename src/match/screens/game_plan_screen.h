// The game plan: the lineup and the coaching page, from the hub or over the user's game.
#pragma once

namespace zelvor {

struct App;

/// Puts the screen over whatever is shown, with neither of its views.
void AddGamePlan(App& app);
/// Opens the coaching page. Play goes on under it.
void FncCoachingButton(App& app);
void removeGamePlan(App& app);

bool SubsScreenUp(const App& app);

/// Keeps an open game plan in step with the game under it: the score, and the way to the lineup.
void followGameInPlan(App& app);

} // namespace zelvor
