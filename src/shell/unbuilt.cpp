// Entries whose screens do not exist yet. A real definition takes the place of its line here.
#include "shell/routes.h"

namespace zelvor {
// clang-format off

// clang-format on
} // namespace zelvor
