// The box that tells the news of a week of free agency.
#pragma once

namespace zelvor {

struct App;

/// Pages through `LeagueNews`, which it consumes.
void AddAlertList(App& app);

} // namespace zelvor
