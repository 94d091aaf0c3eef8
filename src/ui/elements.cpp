/*
 * Holds what the leaves of the display show and paints it. The setters here store a value and ask
 * for a new frame; the paint methods later read it and draw in the node's own coordinates. A
 * picture has either an asset or PNG bytes, so setting one clears the other. Text set by the
 * program does not call a text box's handler, while typing does.
 */
#include "ui/elements.h"

#include "platform/images.h"
#include "ui/painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvor::ui {
namespace {

// Cuts before the first character beyond `count`, never inside one, because UTF-8 continuation
// bytes (binary 10xxxxxx) are not counted. For "aé中" and a count of 2, the third beginning byte is
// at offset 3, so "aé" is returned. A shorter text comes back whole.
std::string_view firstCharacters(std::string_view utf8, int count) {
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const bool beginsCharacter = (utf8[at] & 0xC0) != 0x80;
        if (beginsCharacter && count-- == 0)
            return utf8.substr(0, at);
    }
    return utf8;
}

} // namespace

void Text::set(std::string_view text) {
    text_ = text;
    changed();
}

void Text::set(std::string_view text, Color color) {
    set(text);
    setColor(color);
}

void Text::setStyle(TextStyle style) {
    style_ = style;
    changed();
}

void Text::setPlate(Color plate) {
    plate_ = plate;
    changed();
}

void Text::paint(Painter& painter) const {
    // The plate goes too, so a chip vanishes with its text.
    if (text_.empty())
        return;
    painter.fill(area(), plate_, 6);
    painter.text(text_, plate_.alpha > 0 ? area().inset(4, 0) : area(), style_);
}

void Plate::paint(Painter& painter) const {
    painter.fill(area(), color_, radius_);
}

void Bar::setLength(double pixels) {
    // On a track 100 wide, 130 becomes 100 and -5 becomes 0; without a track both stay as they
    // are.
    length_ = track_.alpha > 0 ? std::clamp(pixels, 0.0, box().w) : pixels;
    changed();
}

void Bar::setColor(Color color) {
    color_ = color;
    changed();
}

std::string Bar::content() const {
    return fmt::format("{:.0f}", length_);
}

void Bar::paint(Painter& painter) const {
    const double radius = box().h / 2;
    painter.fill(area(), track_, radius);
    // A length of -30 is drawn from -30 to 0, since a rectangle needs a positive width. NaN or
    // infinity draws no bar.
    if (std::isfinite(length_))
        painter.fill({std::min(length_, 0.0), 0, std::abs(length_), box().h}, color_, radius);
}

void Picture::setAsset(std::string_view asset, std::optional<Color> tint) {
    // setTint passes a view of asset_ itself, so the copy is complete before asset_ is
    // overwritten.
    asset_ = std::string(asset);
    tint_ = tint;
    png_.clear();
    changed();
}

void Picture::setPng(const std::optional<Bytes>& file) {
    asset_.clear();
    // Bytes that are no image count as no file; the node is then hidden, as its asset is gone as
    // well.
    png_ = file && isImage(*file) ? *file : Bytes{};
    show(!png_.empty());
}

void Picture::paint(Painter& painter) const {
    paintIn(painter, tint_);
}

void Picture::paintGlow(Painter& painter, Color color) const {
    constexpr int rays = 8;
    constexpr double strength = 0.09;
    if (tint_) { // A halo would blur an icon's thin lines.
        const Rect ring = area().inset(-3, -3);
        return painter.stamp(fmt::format("ring {}", color.rgb), ring.inset(-2, -2),
                             [&](Painter& sheet) {
                                 sheet.outline(ring, color.faded(0.15), ring.w / 2, 3);
                                 sheet.outline(ring, color.faded(0.6), ring.w / 2, 1);
                             });
    }
    // Sixteen faint copies, eight every 45 degrees at each of two distances, overlap into a halo
    // of the picture's shape.
    for (const double reach : {1.3, 2.6})
        for (int ray = 0; ray < rays; ++ray) {
            const double angle = 2 * std::numbers::pi * ray / rays;
            painter.within({reach * std::cos(angle), reach * std::sin(angle)}, strength, {},
                           [&] { paintIn(painter, color); });
        }
    // The glow is drawn after the picture, so the picture is painted again to lie above its halo.
    paint(painter);
}

void Picture::paintIn(Painter& painter, std::optional<Color> tint) const {
    if (!asset_.empty())
        painter.svg(asset_, area(), tint);
    else if (!png_.empty())
        painter.png(png_, area(), tint);
}

void Drawing::set(Draw draw) {
    draw_ = std::move(draw);
    changed();
}

void Drawing::paint(Painter& painter) const {
    // Calling an empty std::function would throw, so a drawing without a function stays blank.
    if (draw_)
        draw_(painter, area());
}

void TextInput::set(std::string_view text) {
    text_ = text;
    changed();
}

void TextInput::edit(std::string_view text) {
    set(firstCharacters(text, maxLength_));
    // Runs a copy, so the handler may replace itself through onEdit without destroying the
    // function being run.
    if (const Handler handler = edited_)
        handler();
}

void TextInput::paint(Painter& painter) const {
    painter.fill(area(), theme::ground, theme::corner);
    painter.outline(area().inset(0.5, 0.5), theme::line, theme::corner, 1.5);
    painter.text(text_.empty() ? hint_ : text_, area().inset(padding, 0),
                 text_.empty() ? style_.in(theme::dim) : style_);
}

} // namespace zelvor::ui
