/*
 * Builds the header of tabs and the striped tables that the season pages are made of. PageFrame
 * turns a span of PageTab into a TabBar whose choice calls the tab's `open`; the page so opened
 * calls markTab with that same function to mark its own tab. PageTable does the geometry: stripes
 * and rows both take their place from lineBox, so they fall on the same lines.
 */
#include "season/screens/page_frame.h"

#include "shell/app.h"
#include "shell/routes.h"

#include <algorithm>

namespace zelvor {
namespace {

// The phase is read at the press, not when the page is built.
void FncStatClose(App& app) {
    if (app.league.vars.SeasonPhase == SeasonPhase::RegularSeason)
        MainGame(app);
    else
        FncCurrentTaskFnc(app);
}

} // namespace

PageFrame::PageFrame(App& app, std::string name, std::string_view title,
                     std::span<const PageTab> tabs, std::string closeName)
    : Symbol(std::move(name)), tabs_(tabs) {
    // The band is added before the title, tabs and button that stand on it.
    headerBand();
    label(title, {20, 12, 80, 48}, theme::title);

    std::vector<ui::TabBar::Tab> buttons;
    for (const PageTab& tab : tabs)
        buttons.push_back({tab.name, tab.caption, tab.icon});
    // Each tab takes 142, less 6 at the end: five tabs give 704, so the bar runs from 104 to 808.
    bar_ = &add<ui::TabBar>(ui::Rect{104, 12, 142 * std::ssize(tabs) - 6, 48}, buttons);
    // Only the span is copied, so the array behind it must outlive the frame, as a constexpr array
    // at namespace scope does.
    bar_->onSelect([&app, tabs](int index) { tabs[index].open(app); });

    button(std::move(closeName), ui::headerCorner, "返回", theme::accentButton)
        .withIcon("back")
        .onPress([&app] { FncStatClose(app); });
}

void PageFrame::markTab(void (*open)(App&)) {
    // `open` must belong to one of the tabs: for any other function the index is the number of
    // tabs, one past the last.
    bar_->select(std::ranges::find(tabs_, open, &PageTab::open) - tabs_.begin());
}

ui::Rect PageTable::lineBox(int index) const {
    // With the default caption height a table in pageBody keeps 548 - 26 = 522 for its rows, from
    // y 108 down.
    const ui::Rect body{box.x, box.y + captionHeight, box.w, box.h - captionHeight};
    return body.row(index, lines);
}

void PageTable::addCaptions(ui::Node& parent) const {
    parent.add<ui::TableHeader>(captionBox(), columns);
    for (int index = 0; index < lines; index += 2)
        parent.add<ui::Plate>("", lineBox(index), theme::vacant, 4);
}

ui::TableRow& PageTable::addRow(ui::RowList& rows, std::string name,
                                const std::vector<std::string>& texts) const {
    // The list's length before the add is the new row's line, so the list must hold nothing but
    // this table's rows.
    const int index = rows.size();
    auto& row = rows.add<ui::TableRow>(std::move(name), lineBox(index), columns, index);
    row.set(texts);
    return row;
}

ui::Symbol& addEmptyNote(ui::Symbol& parent, ui::Rect box, std::string_view icon,
                         std::string_view note) {
    ui::Symbol& made = parent.group("EmptyNote", box);
    const ui::Point middle = made.area().centre();
    made.plate({middle.x - 180, middle.y - 102, 360, 160}, theme::panel, 12);
    made.icon("", {middle.x - 32, middle.y - 72, 64, 64}, icon, theme::dim);
    made.label(note, {0, middle.y, box.w, 32}, theme::strong.in(theme::dim).centred());
    return made;
}

std::string_view captionOf(SeasonPart part) {
    return part == SeasonPart::Playoffs ? "季后赛" : "常规赛";
}

} // namespace zelvor
