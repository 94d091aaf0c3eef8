// Opens a web address outside the game.
#pragma once

#include <string_view>

namespace zelvor {

void openLink(std::string_view url);

} // namespace zelvor
