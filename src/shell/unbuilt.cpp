// Entries whose screens do not exist yet. A real definition takes the place of its line here.
#include "shell/routes.h"

namespace zelvor {
// clang-format off


// editor
[[gnu::weak]] void CustomizeGame(App&) {}
[[gnu::weak]] void ShowPlayerProfileCustomize(App&) {}
[[gnu::weak]] void ShowRookiesProfileCustomize(App&) {}

// clang-format on
} // namespace zelvor
