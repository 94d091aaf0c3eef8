// The user's three staff posts.
#pragma once

namespace zelvor {

struct App;

void ViewCoaches(App& app);

} // namespace zelvor
