/*
 * Fills symbols with children: each maker passes a name, a box and a look to add, or to another
 * maker, and hands back a reference through which the caller can change the child later. A button
 * is a symbol around one caption, and its style colours that caption as well as its icon, whether
 * the icon is a child or is drawn in paint.
 */
#include "ui/symbol.h"

#include "ui/painter.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor::ui {
namespace {

constexpr double iconSide = 24, iconGap = 7;

std::string iconAsset(std::string_view icon) {
    return fmt::format("icons/{}.svg", icon);
}

} // namespace

void Symbol::setBackground(Color color, double radius) {
    background_ = color;
    radius_ = radius;
    changed();
}

void Symbol::paint(Painter& painter) const {
    // What is chosen stands out from its panel.
    const bool lifted = glowing() && background_ == theme::panel;
    // Only the exact panel colour is raised while the symbol glows; one with another background,
    // or none, looks the same either way.
    painter.fill(area(), lifted ? theme::raised : background_, radius_);
}

Text& Symbol::text(std::string name, Rect box, TextStyle style, std::string_view content) {
    return add<Text>(std::move(name), box, style, content);
}

Text& Symbol::label(std::string_view content, Rect box, TextStyle style) {
    return text("", box, style, content);
}

// The caption takes the lowest 20 of the box and the figure the rest, so a box 50 high leaves the
// figure 30.
Text& Symbol::figure(std::string name, Rect box, std::string_view caption, TextStyle style) {
    constexpr double captionHeight = 20;
    label(caption, {box.x, box.bottom() - captionHeight, box.w, captionHeight},
          theme::caption.aligned(style.align));
    return text(std::move(name), {box.x, box.y, box.w, box.h - captionHeight}, style);
}

Text& Symbol::entry(std::string name, Rect box, std::string_view caption, TextStyle style) {
    // The caption is 2 smaller than its value but never below 13: a size of 16 gives 14, and 14
    // gives 13.
    label(caption, box.column(0, 2), theme::caption.sized(std::max(13, style.size - 2)));
    return text(std::move(name), box.column(1, 2), style.right());
}

Plate& Symbol::plate(Rect box, Color color, double radius) {
    return add<Plate>("", box, color, radius);
}

Plate& Symbol::rule(Point from, double width) {
    return plate({from.x, from.y, width, 1}, theme::line, 0);
}

Plate& Symbol::headerBand(double height) {
    plate({0, height - 2, canvas.w, 2}, theme::accent, 0);
    return plate({0, 0, canvas.w, height - 2}, theme::panel, 0);
}

Text& Symbol::headerTitle(std::string name, double width, std::string_view content) {
    return text(std::move(name), {20, 8, width, 34}, theme::title, content);
}

Text& Symbol::headerNote(std::string name, double width, std::string_view content) {
    return text(std::move(name), {20, 42, width, 20}, theme::caption.sized(14), content);
}

Bar& Symbol::bar(std::string name, Rect box, Color color, Color track) {
    return add<Bar>(std::move(name), box, color, track);
}

Picture& Symbol::picture(std::string name, Rect box, std::string_view asset) {
    return add<Picture>(std::move(name), box, asset);
}

Picture& Symbol::icon(std::string name, Rect box, std::string_view icon, Color tint) {
    return add<Picture>(std::move(name), box, iconAsset(icon), tint);
}

Button& Symbol::button(std::string name, Rect box, std::string_view caption, ButtonStyle style) {
    return add<Button>(std::move(name), box, caption, style);
}

TextInput& Symbol::input(std::string name, Rect box, TextStyle style) {
    return add<TextInput>(std::move(name), box, style);
}

Symbol& Symbol::group(std::string name, Rect box) {
    return add<Symbol>(std::move(name), box);
}

Button::Button(std::string name, Rect box, std::string_view caption, ButtonStyle style,
               std::string captionName)
    : Symbol(std::move(name), box),
      caption_(text(std::move(captionName), area().inset(6, 0), theme::body, caption)) {
    setStyle(style);
}

// The caption's content at the time of this call decides where the icon goes, so a caption filled
// later does not move it.
Button& Button::withIcon(std::string_view icon) {
    constexpr double tallFrom = 64, edge = 12;
    const Rect whole = area();
    Rect place{(whole.w - iconSide) / 2, (whole.h - iconSide) / 2, iconSide, iconSide};
    if (!content().empty() && whole.h >= tallFrom) {
        place = place.inset(-2, -2).moved({0, -13});
        // In the lowest tall button, 64 high, the caption runs from 37 to 63 and so still fits.
        caption_.setBox({6, whole.h / 2 + 5, whole.w - 12, 26});
    } else if (!content().empty() && (icon == "left" || icon == "right")) {
        place.x = icon == "left" ? edge : whole.w - edge - iconSide;
    } else if (!content().empty()) {
        constexpr double indent = iconSide + iconGap;
        // The caption starts at 35 and ends 6 before the right edge. No child is made for this
        // icon, because its place depends on where the text begins; paint works that out afresh
        // each time.
        caption_.setBox({indent + 4, 0, whole.w - indent - 10, whole.h});
        leadingIcon_ = iconAsset(icon);
        return *this;
    }
    // The parameter hides the method of the same name, hence the qualifier.
    icon_ = &Symbol::icon("", place, icon, style_.ink);
    return *this;
}

void Button::setStyle(ButtonStyle style) {
    style_ = style;
    caption_.setStyle(theme::strong.centred().sized(style.textSize).in(style.ink));
    if (icon_)
        icon_->setTint(style.ink);
}

void Button::paint(Painter& painter) const {
    painter.fill(area(), pressed() ? style_.pressedFill : style_.fill, theme::corner);
    if (leadingIcon_.empty())
        return;
    // A caption as wide as its box starts at 35, which puts the icon at 35 - 7 - 24 = 4, still
    // inside the button.
    const double left = painter.leftOfText(content(), caption_.box(), caption_.style());
    painter.svg(leadingIcon_,
                {left - iconGap - iconSide, (box().h - iconSide) / 2, iconSide, iconSide},
                style_.ink);
}

} // namespace zelvor::ui
