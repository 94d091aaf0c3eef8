// Tables: one list of columns lays out the captions and every row.
#pragma once

#include "ui/symbol.h"

#include <span>
#include <string_view>

namespace zelvor::ui {

struct Column {
    std::string_view name; ///< of its text in a row
    std::string_view caption;
    double width = 0; ///< columns of width 0 share what the others leave
    Align align = Align::Centre;
};

using Columns = std::span<const Column>;

/// The box of one column in a table line that fills `line`.
Rect cellBox(Columns columns, int index, Rect line);

struct TableHeader : Symbol {
    TableHeader(Rect box, Columns columns);
};

class TableRow : public Row {
public:
    /// Lines of even `index` are striped.
    TableRow(std::string name, Rect box, Columns columns, int index, TextStyle style = theme::body);

    Text& cell(int index) { return *cells_.at(index); }
    Text& cell(std::string_view columnName);
    /// Fills the cells from the left.
    void set(const std::vector<std::string>& texts);
    void setColor(Color color);

private:
    std::vector<Text*> cells_;
};

} // namespace zelvor::ui
