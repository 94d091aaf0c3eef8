// What the statistics, team and finance pages share: a header of tabs, and tables that fit a page.
#pragma once

#include "season/statistics.h"
#include "ui/controls.h"
#include "ui/slots.h"
#include "ui/table.h"

#include <span>

namespace zelvor {

struct App;

/// Everything under the header; and the same, divided into a line of controls and the rest.
inline constexpr ui::Rect pageBody{10, 82, 940, 548};
inline constexpr ui::Rect controlLine{10, 80, 940, 44}, belowControls{10, 130, 940, 500};

struct PageTab {
    const char* name;
    std::string_view caption, icon;
    void (*open)(App&);
};

/// The header: a title, the tabs and the way back.
struct PageFrame : ui::Symbol {
    PageFrame(App& app, std::string name, std::string_view title, std::span<const PageTab> tabs,
              std::string closeName);

    /// Marks the tab that `open` serves.
    void markTab(void (*open)(App&));

private:
    std::span<const PageTab> tabs_;
    ui::TabBar* bar_;
};

/// Where a table stands: its captions, and under them room for `lines` rows.
struct PageTable {
    ui::Rect box;
    ui::Columns columns;
    int lines;
    double captionHeight = 26;

    ui::Rect captionBox() const { return {box.x, box.y, box.w, captionHeight}; }
    ui::Rect lineBox(int index) const;

    /// With them come faint stripes, so that a table with few rows still fills its page.
    void addCaptions(ui::Node& parent) const;
    ui::TableRow& addRow(ui::RowList& rows, std::string name,
                         const std::vector<std::string>& texts) const;
};

/// Says, in the middle of `box`, why a list has no rows.
ui::Symbol& addEmptyNote(ui::Symbol& parent, ui::Rect box, std::string_view icon,
                         std::string_view note);

std::string_view captionOf(SeasonPart part);

} // namespace zelvor
