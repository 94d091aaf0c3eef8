// Renders pictures at the size they are shown, and keeps the latest. Only the painter includes
// this.
#pragma once

#include "platform/bytes.h"
#include "ui/theme.h"

#include <QCache>
#include <QImage>
#include <QString>

#include <functional>
#include <future>
#include <optional>
#include <string>

namespace zelvor::ui {

/// Each picture comes as large as fits into `pixels` with its proportions kept.
class PictureCache {
public:
    QImage svg(const std::string& name, QSize pixels, std::optional<Color> tint);
    /// Starts to render on another thread what `svg` will be asked for, unless one is under way.
    void prepareSvg(const std::string& name, QSize pixels);
    /// A null image if the bytes are no picture.
    QImage png(const Bytes& file, QSize pixels, std::optional<Color> tint);
    /// The image known by `key`, which `render` makes if there is none.
    QImage remembered(const std::string& key, const std::function<QImage()>& render);

private:
    static constexpr qsizetype budget = 48 << 20; // bytes

    /// Waits for the picture that is being prepared, and keeps it.
    void collectPrepared();

    QCache<QString, QImage> images_{budget};
    std::string preparedKey_;
    std::future<QImage> prepared_;
};

} // namespace zelvor::ui
