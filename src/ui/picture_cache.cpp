#include "ui/picture_cache.h"

#include "platform/assets.h"
#include "platform/images.h"

#include <QPainter>
#include <QSvgRenderer>
#include <fmt/format.h>

#include <algorithm>

namespace zelvor::ui {

QImage PictureCache::svg(const std::string& name, QSize pixels, std::optional<Color> tint) {
    const auto key = fmt::format("{} {}x{} {}", name, pixels.width(), pixels.height(),
                                 tint ? static_cast<int>(tint->rgb) : -1);
    return remembered(key, [&] {
        const std::string_view file = asset(name);
        QSvgRenderer renderer(QByteArray::fromRawData(file.data(), std::ssize(file)));
        QImage image(renderer.viewBoxF().size().scaled(pixels, Qt::KeepAspectRatio).toSize(),
                     QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return image;
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        if (tint) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), QColor::fromRgb(tint->rgb));
        }
        painter.end();
        return image;
    });
}

QImage PictureCache::png(const Bytes& file, QSize pixels) {
    const auto key = fmt::format("{} {}x{}", qHashBits(file.data(), file.size()), pixels.width(),
                                 pixels.height());
    return remembered(key, [&] {
        const QImage image = isImage(file) ? QImage::fromData(QByteArrayView(file)) : QImage();
        return image.isNull() ? image
                              : image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    });
}

QImage PictureCache::remembered(const std::string& key, const std::function<QImage()>& render) {
    const QString name = QString::fromStdString(key);
    if (const QImage* known = images_.object(name))
        return *known;
    QImage image = render();
    // A map on a very large screen may exceed the budget, but must not be rendered every frame.
    images_.insert(name, new QImage(image), std::min(image.sizeInBytes() + 1, budget / 2));
    return image;
}

} // namespace zelvor::ui
