// The profile of a rookie or a prospect over its list: scouting, inviting, drafting and leafing.
#pragma once

namespace zelvor {

struct App;

/// Opens the profile of the prospect `PID`.
void ShowProspectsProfile(App& app);

/// Brings the open profile, if there is one, up to date with `PID` and with the draft.
void updateAmateurProfile(App& app);

} // namespace zelvor
