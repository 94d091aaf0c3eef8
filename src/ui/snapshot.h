// Paints the stage without a window.
#pragma once

#include "ui/painter.h"
#include "ui/stage.h"

#include <filesystem>

class QImage;

namespace zelvor::ui {

/// A picture that the stage can be painted into, frame after frame.
class Snapshot {
public:
    /// `scale` pixels to each unit of the canvas.
    explicit Snapshot(double scale = 1);
    ~Snapshot();

    void paint(Stage& stage);
    [[nodiscard]] bool savePng(const std::filesystem::path& file) const;
    /// The colour at a point of the canvas.
    Color colorAt(Point at) const;

private:
    double scale_;
    std::unique_ptr<QImage> image_;
    Painter::Caches caches_;
};

} // namespace zelvor::ui
