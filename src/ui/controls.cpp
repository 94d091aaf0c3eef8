/*
 * Builds compound controls from simple nodes, dividing the given box among them, and turns presses
 * into an index or a step for the owner's handler. A tab bar marks the pressed tab itself, but a
 * stepper leaves its value for the handler to write. Setting a handler again replaces the one
 * before.
 */
#include "ui/controls.h"

#include <fmt/format.h>

#include <cmath>

namespace zelvor::ui {

TabBar::TabBar(Rect box, const std::vector<Tab>& tabs) : Symbol("", box) {
    const int count = static_cast<int>(tabs.size());
    for (int index = 0; const Tab& tab : tabs) {
        // With three tabs in a bar 312 wide, the gaps take 12 and each tab is 100 wide, at 0, 106
        // and 212.
        Button& made = button(tab.name, area().column(index++, count, 6), tab.caption);
        buttons_.push_back(tab.icon.empty() ? &made : &made.withIcon(tab.icon));
    }
}

void TabBar::select(int index) {
    // Every tab is restyled, so the one marked before loses its mark.
    for (int place = 0; Button * tab : buttons_)
        tab->setStyle(place++ == index ? theme::selectedTab : theme::button);
}

void TabBar::onSelect(const std::function<void(int)>& handler) {
    for (int index = 0; index < std::ssize(buttons_); ++index)
        buttons_[index]->onPress([this, handler, index] {
            // Marked first, so a handler that calls select itself has the last word.
            select(index);
            handler(index);
        });
}

Stepper::Stepper(Rect box, Names names, Look look, std::string_view caption)
    : Symbol("", box), less(button(std::move(names.less), {0, 0, box.h, box.h})
                                .withIcon(look == Look::Arrows ? "left" : "minus")),
      value(text(std::move(names.value), area().inset(box.h + 4, 0), theme::strong.centred())),
      more(button(std::move(names.more), {box.w - box.h, 0, box.h, box.h})
               .withIcon(look == Look::Arrows ? "right" : "plus")) {
    if (caption.empty())
        return;
    // The caption takes the top 18 units and the value the rest: 26 in a stepper 44 high.
    const Rect middle = value.box();
    label(caption, {middle.x, 0, middle.w, 18}, theme::caption.centred());
    value.setBox({middle.x, 18, middle.w, middle.h - 18});
}

void Stepper::onStep(const std::function<void(int)>& handler) {
    less.onPress([handler] { handler(-1); });
    more.onPress([handler] { handler(+1); });
}

LabelledBar::LabelledBar(Rect box, Names names, std::string_view captionText, double labelWidth,
                         double valueWidth, Color color)
    : Symbol("", box), caption(text(std::move(names.label), {0, 0, labelWidth - 4, box.h},
                                    theme::caption.sized(15), captionText)),
      meter(bar(std::move(names.bar),
                {labelWidth, box.h / 2 - 4, box.w - labelWidth - valueWidth, 8}, color)),
      value(text(std::move(names.value), {box.w - valueWidth, 0, valueWidth, box.h},
                 theme::body.right())) {
    // Without a width the number is hidden, yet setRating can still write to it.
    value.show(valueWidth > 0);
}

void LabelledBar::setRating(double rating) {
    meter.setShare(rating / 100);
    // Halves go up: 62.5 shows as 63, where the format alone would round to the even 62. The bar
    // keeps the unrounded rating.
    value.set(fmt::format("{:.0f}", std::floor(rating + 0.5)));
}

Dialog::Dialog(std::string name, double width, double height)
    : Symbol(std::move(name)),
      sheet(group("", canvas.inset((canvas.w - width) / 2, (canvas.h - height) / 2))) {
    setBackground(theme::shade, 0);
    // One unit larger on each side and placed under the panel, so that only its rim shows, as a
    // border.
    sheet.plate(sheet.area().inset(-1, -1), theme::line, 13);
    sheet.plate(sheet.area(), theme::panel, 12);
}

} // namespace zelvor::ui
