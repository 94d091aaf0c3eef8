// The files of assets/, which are compiled into the program.
#pragma once

#include <string_view>

namespace zelvor {

/// The bytes of a file such as "icons/calendar.svg". Throws std::logic_error if there is none.
std::string_view asset(std::string_view name);

} // namespace zelvor
