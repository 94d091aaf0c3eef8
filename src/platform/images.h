// Turns picture files from outside into PNG bytes, within bounds.
#pragma once

#include "platform/bytes.h"

#include <cstddef>
#include <optional>

namespace zelvor {

inline constexpr std::size_t maxImageBytes = 4 << 20;
inline constexpr int maxImageSide = 2048; // pixels

/// Whether `file` is a PNG, JPEG, GIF or BMP picture within the bounds above.
bool isImage(const Bytes& file);

/// Such a picture as a PNG with an alpha channel: at its own size when no side is longer than
/// `fit` pixels, and otherwise smoothly scaled down, in its proportions, until the longer one is.
/// Nothing for anything else.
std::optional<Bytes> toPng(const Bytes& file, int fit);

} // namespace zelvor
