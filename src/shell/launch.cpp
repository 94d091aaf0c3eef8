/*
 * Sets up the new career when a one-shot timer fires, 50 milliseconds after a `Launch` is made,
 * and opens its first screen.
 */
#include "shell/launch.h"

#include "league/new_game.h"
#include "shell/app.h"
#include "shell/routes.h"
#include "shell/saving.h"

namespace zelvor {
namespace {

void FncmyTimerLaunch(App& app) {
    StartNewSeason(app.league, app.defaults, app.names, app.random);
    // A new franchise is founded on top of the season just started, then goes to the preseason
    // without the save below. `clubName` is read only now, so it must be filled in before the
    // timer fires.
    if (app.league.isUser(newFranchiseId)) {
        foundFranchise(app.league, app.defaults, app.random, app.selection.homeCity,
                       app.launch->clubName);
        return StartPreSeason(app);
    }
    saveData(app);
    MainGame(app);
}

} // namespace

Launch::Launch(App& app)
    : myTimerLaunch(app.scheduler, std::chrono::milliseconds(50), Timer::Kind::OneTick,
                    [&app] { FncmyTimerLaunch(app); }) {}

} // namespace zelvor
