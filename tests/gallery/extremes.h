// Data that tries a layout harder than the built-in league does.
#pragma once

#include "shell/app.h"

namespace zelvor {

/// A PNG file; `hue` is in degrees.
Bytes roundLogo(int hue);

/// What an import might bring: a logo for each club, and the pools' longest names for everybody.
void stretchDefaults(App& app);

} // namespace zelvor
