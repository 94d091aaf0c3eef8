// Fits texts into their boxes and remembers the result. Only the painter's side includes this.
#pragma once

#include "ui/geometry.h"
#include "ui/theme.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>

#include <string>
#include <unordered_map>
#include <vector>

namespace zelvor::ui {

QFont gameFont(int pixelSize, bool bold);

/// The lines into which `text` falls in such a box, each as it reads.
std::vector<std::string> lineTexts(const std::string& text, Rect box, const TextStyle& style);

class TextCache {
public:
    /// The glyphs of `text`, placed from the top left of a box of that size.
    const QList<QGlyphRun>& glyphs(const std::string& text, Rect box, const TextStyle& style);

private:
    std::unordered_map<std::string, QList<QGlyphRun>> shaped_;
};

} // namespace zelvor::ui
