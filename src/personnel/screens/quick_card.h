// The read-only profile that opens over the trade desk.
#pragma once

#include "league/ids.h"

namespace zelvor {

struct App;

/// For a player who has a team. He becomes `PID`.
void LoadSimpleBio(App& app, PlayerId id);

} // namespace zelvor
