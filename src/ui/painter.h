// Draws shapes, text and pictures in canvas units, sharp at any scale.
#pragma once

#include "platform/bytes.h"
#include "ui/geometry.h"
#include "ui/theme.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

class QPainter;

namespace zelvor::ui {

class PictureCache;
class TextCache;

class Painter {
public:
    /// What one frame keeps for the next: shaped texts and rendered pictures.
    struct Caches {
        Caches();
        ~Caches();

        std::unique_ptr<TextCache> texts;
        std::unique_ptr<PictureCache> pictures;
    };

    Painter(QPainter& device, Caches& caches);

    void fill(Rect box, Color color, double radius = 0);
    void outline(Rect box, Color color, double radius = 0, double width = 1);
    void circle(Point centre, double radius, Color color);
    void polyline(std::span<const Point> points, Color color, double width = 1);
    void text(const std::string& text, Rect box, const TextStyle& style);
    /// Where `text` would begin to draw it.
    double leftOfText(const std::string& text, Rect box, const TextStyle& style);
    /// A file of assets/, as large as fits in the middle of `box`; with a tint, in that one colour.
    void svg(const std::string& asset, Rect box, std::optional<Color> tint = {});
    /// Draws nothing, but has a picture that is slow to render ready for a later `svg` of its size.
    void prepareSvg(const std::string& asset, Rect box);
    /// Bytes that are no picture draw nothing.
    void png(const Bytes& file, Rect box, std::optional<Color> tint = {});

    /// Puts down what `draw` paints within `box`. It runs once for each `key` and size.
    void stamp(const std::string& key, Rect box, const std::function<void(Painter&)>& draw);

    /// Runs `draw` with the origin moved, the opacity scaled and, given before the move, a mask.
    void within(Point origin, double alpha, const std::optional<Rect>& mask,
                const std::function<void()>& draw);

private:
    QPainter& device_;
    Caches& caches_;
};

} // namespace zelvor::ui
