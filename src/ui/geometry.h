// Places and sizes on the canvas. y grows downward.
#pragma once

namespace zelvor::ui {

struct Point {
    double x = 0, y = 0;

    constexpr Point() = default;
    constexpr Point(auto left, auto top) : x(left), y(top) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;

    constexpr Rect() = default;
    /// Takes whole numbers and reals alike.
    constexpr Rect(auto left, auto top, auto width, auto height)
        : x(left), y(top), w(width), h(height) {}

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }

    constexpr bool contains(Point p) const {
        return x <= p.x && p.x < right() && y <= p.y && p.y < bottom();
    }
    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, w, h}; }
    /// Smaller on every side; larger for negative amounts.
    constexpr Rect inset(double across, double down) const {
        return {x + across, y + down, w - 2 * across, h - 2 * down};
    }
    /// The common area, which may be empty.
    constexpr Rect operator&(const Rect& other) const {
        const double left = x > other.x ? x : other.x;
        const double top = y > other.y ? y : other.y;
        return {left, top, (right() < other.right() ? right() : other.right()) - left,
                (bottom() < other.bottom() ? bottom() : other.bottom()) - top};
    }
    /// One of `count` equal cells side by side, `gap` apart.
    constexpr Rect column(int index, int count, double gap = 0) const {
        const double width = (w - gap * (count - 1)) / count;
        return {x + index * (width + gap), y, width, h};
    }
    /// One of `count` equal cells from top to bottom, `gap` apart.
    constexpr Rect row(int index, int count, double gap = 0) const {
        const double height = (h - gap * (count - 1)) / count;
        return {x, y + index * (height + gap), w, height};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Everything is laid out on this; the window scales it.
inline constexpr Rect canvas{0, 0, 960, 640};

} // namespace zelvor::ui
