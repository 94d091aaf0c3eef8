// The moment between accepting a team or a city and the first screen of the new career.
#pragma once

#include "platform/scheduler.h"

#include <string>

namespace zelvor {

struct App;

struct Launch {
    explicit Launch(App& app);

    Timer myTimerLaunch;
    std::string clubName; ///< Of a new franchise.
};

} // namespace zelvor
