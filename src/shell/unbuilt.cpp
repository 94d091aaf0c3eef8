// Entries whose screens do not exist yet. A real definition takes the place of its line here.
#include "shell/routes.h"

namespace zelvor {
// clang-format off

// draft
[[gnu::weak]] void FncFASortBtn3(App&) {}
[[gnu::weak]] void FncFASortBtn4(App&) {}
[[gnu::weak]] void UpdateViewingRookiesInSeason(App&) {}
[[gnu::weak]] void DraftScoutingDispRookies(App&) {}
[[gnu::weak]] void RookieDraft(App&) {}
[[gnu::weak]] void UpdateDraftListofplayers(App&) {}
[[gnu::weak]] void ShowRookiesProfile(App&) {}
[[gnu::weak]] void chooseScoutCountry(App&, int) {}
[[gnu::weak]] void UpdateSideBarPresentationProspects(App&, int) {}

// editor
[[gnu::weak]] void CustomizeGame(App&) {}
[[gnu::weak]] void ShowPlayerProfileCustomize(App&) {}
[[gnu::weak]] void ShowRookiesProfileCustomize(App&) {}

// clang-format on
} // namespace zelvor
