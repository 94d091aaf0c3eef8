/*
 * Lays out table lines from a list of columns. Header and rows both take their boxes from cellBox,
 * so captions stand over their values as long as the lines are equally wide and start at the same
 * x.
 */
#include "ui/table.h"

#include <algorithm>
#include <stdexcept>

namespace zelvor::ui {

Rect cellBox(Columns columns, int index, Rect line) {
    constexpr double margin = 10, gap = 2;
    line = line.inset(margin, 0);
    double spare = line.w;
    int sharers = 0;
    for (const Column& column : columns) {
        spare -= column.width;
        sharers += column.width == 0;
    }
    const auto widthOf = [&](const Column& column) {
        // Only a column of width 0 divides, and then sharers is at least 1.
        return column.width == 0 ? spare / sharers : column.width;
    };
    // With 300 left inside the margins and widths 60, 0 and 0, the last two get 120 each, and the
    // third starts 180 in.
    for (const Column& column : columns.first(index))
        line.x += widthOf(column);
    line.w = widthOf(columns[index]);
    return line.inset(gap, 0);
}

TableHeader::TableHeader(Rect box, Columns columns) : Symbol("", box) {
    for (int index = 0; const Column& column : columns)
        label(column.caption, cellBox(columns, index++, area()),
              theme::caption.aligned(column.align));
}

TableRow::TableRow(std::string name, Rect box, Columns columns, int index, TextStyle style)
    : Row(std::move(name), box) {
    if (index % 2 == 0)
        setBackground(theme::panel, 4);
    for (int place = 0; const Column& column : columns)
        cells_.push_back(&text(std::string(column.name), cellBox(columns, place++, area()),
                               style.aligned(column.align)));
}

Text& TableRow::cell(std::string_view columnName) {
    const auto found = std::ranges::find(cells_, columnName, &Text::name);
    if (found == cells_.end())
        throw std::logic_error("no column " + std::string(columnName));
    return **found;
}

// Too few texts leave the remaining cells as they were; one too many throws from at(), after the
// others are set.
void TableRow::set(const std::vector<std::string>& texts) {
    for (int index = 0; const std::string& content : texts)
        cell(index++).set(content);
}

void TableRow::setColor(Color color) {
    for (Text* shown : cells_)
        shown->setColor(color);
}

} // namespace zelvor::ui
