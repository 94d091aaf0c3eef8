/*
 * Turns requests in canvas units into calls on a borrowed QPainter. Shapes go to the device
 * directly, and glyph runs come from the text cache. SVGs, PNGs and stamps share one path:
 * `pixelSize` measures the box in device pixels under the current transform, the picture cache
 * returns an image for that size, and `blit` centres it unscaled. A box that covers a different
 * number of pixels therefore gets its own cache entry, not a stretched picture.
 */
#include "ui/painter.h"

#include "ui/picture_cache.h"
#include "ui/text_cache.h"

#include <QPainter>
#include <fmt/format.h>

#include <algorithm>

namespace zelvor::ui {
namespace {

QRectF qt(Rect box) {
    return {box.x, box.y, box.w, box.h};
}

QColor qt(Color color) {
    QColor result = QColor::fromRgb(color.rgb);
    result.setAlphaF(static_cast<float>(color.alpha));
    return result;
}

QPolygonF qt(std::span<const Point> points) {
    QPolygonF result;
    for (const Point point : points)
        result.append({point.x, point.y});
    return result;
}

QPen roundPen(Color color, double width) {
    return {qt(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QSize pixelSize(const QPainter& device, Rect box) {
    return device.deviceTransform().mapRect(qt(box)).size().toSize();
}

/// Runs `draw` with the screen's pixels for units, which opens the toolkit's fastest paths.
void inPixels(QPainter& device, const auto& draw) {
    const QTransform units = device.worldTransform();
    // The device transform is the world transform followed by the viewport part, so its inverse
    // times the world transform leaves the inverse of the viewport part. That cancels the
    // viewport, and one unit becomes one device pixel.
    device.setWorldTransform(device.deviceTransform().inverted() * units);
    draw();
    device.setWorldTransform(units);
}

/// Fills whole pixels, in strips too low for the toolkit to wake its threads for them.
void blendRectangle(QPainter& device, Rect box, Color color) {
    constexpr int stripHeight = 64;
    const QRectF exact = device.deviceTransform().mapRect(qt(box));
    // The edges are rounded, not the size, so neighbours that share an edge round it to the same
    // pixel. An extent from 10.4 to 20.6 covers 10 to 21, and one from 10.2 to 10.4 still gets a
    // pixel.
    const int left = qRound(exact.left()), top = qRound(exact.top());
    const int width = std::max(1, qRound(exact.right()) - left);
    const int bottom = std::max(top + 1, qRound(exact.bottom()));
    inPixels(device, [&] {
        for (int y = top; y < bottom; y += stripHeight)
            device.fillRect(left, y, width, std::min(stripHeight, bottom - y), qt(color));
    });
}

/// Puts the image in the middle of `box`, one of its pixels on each of the screen's.
void blit(QPainter& device, const QImage& image, Rect box) {
    const QPointF middle = device.deviceTransform().map(qt(box).center());
    const QPoint corner = (middle - QPointF(image.width(), image.height()) / 2).toPoint();
    inPixels(device, [&] { device.drawImage(corner, image); });
}

} // namespace

Painter::Caches::Caches()
    : texts(std::make_unique<TextCache>()), pictures(std::make_unique<PictureCache>()) {}

Painter::Caches::~Caches() = default;

Painter::Painter(QPainter& device, Caches& caches) : device_(device), caches_(caches) {
    device_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

void Painter::fill(Rect box, Color color, double radius) {
    if (color.alpha <= 0 || box.empty())
        return;
    // Only the colour's own alpha counts here: an opaque colour on a faded device still takes the
    // plain `fillRect` below.
    if (radius <= 0 && color.alpha < 1)
        return blendRectangle(device_, box, color);
    if (radius <= 0)
        return device_.fillRect(qt(box), qt(color));
    // A 40 by 20 box with radius 15 gets 10, so its short sides become half circles.
    radius = std::min({radius, box.w / 2, box.h / 2});
    device_.setPen(Qt::NoPen);
    device_.setBrush(qt(color));
    device_.drawRoundedRect(qt(box), radius, radius);
}

void Painter::outline(Rect box, Color color, double radius, double width) {
    device_.setPen(roundPen(color, width));
    device_.setBrush(Qt::NoBrush);
    device_.drawRoundedRect(qt(box), radius, radius);
}

void Painter::circle(Point centre, double radius, Color color) {
    fill(Rect{centre.x, centre.y, 0, 0}.inset(-radius, -radius), color, radius);
}

void Painter::polyline(std::span<const Point> points, Color color, double width) {
    device_.setPen(roundPen(color, width));
    device_.drawPolyline(qt(points));
}

void Painter::text(const std::string& text, Rect box, const TextStyle& style) {
    if (text.empty() || box.empty())
        return;
    // A faded pen is quick, but through a faded device each glyph waits for the toolkit's threads.
    const double opacity = device_.opacity();
    device_.setOpacity(1);
    device_.setPen(qt(style.color.faded(opacity)));
    for (const QGlyphRun& run : caches_.texts->glyphs(text, box, style))
        device_.drawGlyphRun({box.x, box.y}, run);
    device_.setOpacity(opacity);
}

double Painter::leftOfText(const std::string& text, Rect box, const TextStyle& style) {
    // Starting from the box's width means that text without glyphs reports the right edge.
    // Positions count from the box's left: x 20 with glyphs at 12 and 19 gives 32.
    double left = box.w;
    for (const QGlyphRun& run : caches_.texts->glyphs(text, box, style))
        for (const QPointF glyph : run.positions())
            left = std::min(left, glyph.x());
    return box.x + left;
}

void Painter::svg(const std::string& asset, Rect box, std::optional<Color> tint) {
    blit(device_, caches_.pictures->svg(asset, pixelSize(device_, box), tint), box);
}

void Painter::prepareSvg(const std::string& asset, Rect box) {
    caches_.pictures->prepareSvg(asset, pixelSize(device_, box));
}

void Painter::png(const Bytes& file, Rect box, std::optional<Color> tint) {
    blit(device_, caches_.pictures->png(file, pixelSize(device_, box), tint), box);
}

void Painter::stamp(const std::string& key, Rect box, const std::function<void(Painter&)>& draw) {
    const QSize pixels = pixelSize(device_, box);
    if (pixels.isEmpty())
        return;
    const auto render = [&] {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter device(&image);
        // Rounding makes this scale differ slightly from the device's: a box 33.4 wide at 1.5
        // becomes 50 pixels, so 50 / 33.4 is used and the box fills the image exactly.
        device.scale(pixels.width() / box.w, pixels.height() / box.h);
        device.translate(-box.x, -box.y);
        Painter painter(device, caches_);
        draw(painter);
        device.end();
        return image;
    };
    // Neither position nor colour is part of the key, so what `draw` paints must not depend on
    // anything that `key` leaves out.
    const std::string sized = fmt::format("{} {}x{}", key, pixels.width(), pixels.height());
    blit(device_, caches_.pictures->remembered(sized, render), box);
}

void Painter::within(Point origin, double alpha, const std::optional<Rect>& mask,
                     const std::function<void()>& draw) {
    device_.save();
    // The mask is set before the translation because it is in the caller's coordinates.
    // Intersecting means that nested calls can only narrow it.
    if (mask)
        device_.setClipRect(qt(*mask), Qt::IntersectClip);
    device_.translate(origin.x, origin.y);
    device_.setOpacity(device_.opacity() * alpha);
    draw();
    device_.restore();
}

} // namespace zelvor::ui
