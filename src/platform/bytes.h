// Raw bytes: a PNG file, an encoded value.
#pragma once

#include <cstdint>
#include <vector>

namespace zelvor {

using Bytes = std::vector<std::uint8_t>;

} // namespace zelvor
