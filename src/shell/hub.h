// The hub's home screen, the user's roster. The way into the hub is `MainGame` (shell/routes.h).
#pragma once

namespace zelvor {

struct App;

void ViewCurrentRosters(App& app);

} // namespace zelvor
