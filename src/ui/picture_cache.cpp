/*
 * Renders pictures to images of the requested size and keeps them in one QCache, which
 * `remembered` reads and fills. SVGs are rendered on the global thread pool: `svg` waits for the
 * result, while `prepareSvg` leaves a single future pending, named by `preparedKey_`. That picture
 * enters the cache when `svg` asks for its key or a later `prepareSvg` finds it done. The pool
 * task only renders; the calling thread does the caching.
 */
#include "ui/picture_cache.h"

#include "platform/assets.h"
#include "platform/images.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace zelvor::ui {
namespace {

// No tint is written as -1, which keeps it apart from black, 0. The tint's alpha is left out
// because `tinted` ignores it.
std::string keyOf(const auto& name, QSize pixels, std::optional<Color> tint) {
    return fmt::format("{} {}x{} {}", name, pixels.width(), pixels.height(),
                       tint ? static_cast<int>(tint->rgb) : -1);
}

QImage tinted(QImage image, std::optional<Color> tint) {
    if (!tint)
        return image;
    // SourceIn keeps the picture's alpha and replaces its colour, so the format needs an alpha
    // channel.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor::fromRgb(tint->rgb));
    painter.end();
    return image;
}

QImage renderSvg(std::string_view file, QSize pixels, std::optional<Color> tint) {
    QSvgRenderer renderer(QByteArray::fromRawData(file.data(), std::ssize(file)));
    QImage image(renderer.viewBoxF().size().scaled(pixels, Qt::KeepAspectRatio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    // A very flat picture can round away: a 200 by 1 view box in 50 by 50 pixels becomes 50 by
    // 0.25, hence no rows.
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return tinted(std::move(image), tint);
}

/// From any other thread, the toolkit deals every blended shape out to its pool and waits for it,
/// which costs more than it saves. So even a picture that is needed at once is rendered there.
std::future<QImage> renderInPool(const std::string& name, QSize pixels, std::optional<Color> tint) {
    // The pool takes a copyable function, but a packaged task can only be moved, so it is shared.
    const auto task = std::make_shared<std::packaged_task<QImage()>>(
        std::bind_front(renderSvg, asset(name), pixels, tint));
    std::future<QImage> image = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return image;
}

} // namespace

QImage PictureCache::svg(const std::string& name, QSize pixels, std::optional<Color> tint) {
    const std::string key = keyOf(name, pixels, tint);
    // Collecting first lets the lookup below hit, and waits for a render under way instead of
    // starting a second one.
    if (key == preparedKey_)
        collectPrepared();
    return remembered(key, [&] { return renderInPool(name, pixels, tint).get(); });
}

void PictureCache::prepareSvg(const std::string& name, QSize pixels) {
    if (prepared_.valid()) {
        // This only polls. While a render is still running the new request is dropped, so the
        // caller has to ask again.
        if (prepared_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        collectPrepared();
    }
    const std::string key = keyOf(name, pixels, {});
    if (images_.contains(QString::fromStdString(key)))
        return;
    preparedKey_ = key;
    prepared_ = renderInPool(name, pixels, {});
}

void PictureCache::collectPrepared() {
    remembered(std::exchange(preparedKey_, {}), [image = prepared_.get()] { return image; });
}

QImage PictureCache::png(const Bytes& file, QSize pixels, std::optional<Color> tint) {
    return remembered(keyOf(qHashBits(file.data(), file.size()), pixels, tint), [&] {
        const QImage image = isImage(file) ? QImage::fromData(QByteArrayView(file)) : QImage();
        return image.isNull()
                   ? image
                   : tinted(image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                            tint);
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
