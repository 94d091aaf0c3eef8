// Renders pictures at the size they are shown, and keeps the latest. Only the painter includes
// this.
#pragma once

#include "platform/bytes.h"
#include "ui/theme.h"

#include <QCache>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace zelvor::ui {

/// Each picture comes as large as fits into `pixels` with its proportions kept.
class PictureCache {
public:
    QImage svg(const std::string& name, QSize pixels, std::optional<Color> tint);
    /// A null image if the bytes are no picture.
    QImage png(const Bytes& file, QSize pixels);

private:
    static constexpr qsizetype budget = 48 << 20; // bytes

    QImage remembered(const std::string& key, const std::function<QImage()>& render);

    QCache<QString, QImage> images_{budget};
};

} // namespace zelvor::ui
