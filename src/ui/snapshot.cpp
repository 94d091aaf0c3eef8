/*
 * Paints the stage into an off-screen image, with caches that last from frame to frame, and saves
 * it or reads single colours back.
 */
#include "ui/snapshot.h"

#include <QImage>
#include <QPainter>

namespace zelvor::ui {

Snapshot::Snapshot(double scale)
    : scale_(scale), image_(std::make_unique<QImage>((QSizeF(canvas.w, canvas.h) * scale).toSize(),
                                                     QImage::Format_RGB32)) {}

Snapshot::~Snapshot() = default;

void Snapshot::paint(Stage& stage) {
    QPainter device(image_.get());
    device.scale(scale_, scale_);
    Painter painter(device, caches_);
    stage.paintFrame(painter);
}

bool Snapshot::savePng(const std::filesystem::path& file) const {
    return image_->save(QString::fromStdString(file.string()), "PNG");
}

Color Snapshot::colorAt(Point at) const {
    // `pixel` returns alpha in the top byte; the mask leaves 0xRRGGBB.
    return {image_->pixel((QPointF(at.x, at.y) * scale_).toPoint()) & 0xFFFFFF};
}

} // namespace zelvor::ui
