// What the trade desk is made of: its panel, its two kinds of rows and its confirmation box.
#pragma once

#include "personnel/trade.h"
#include "shell/marks.h"
#include "shell/message_box.h"
#include "ui/controls.h"
#include "ui/scroller.h"

namespace zelvor {

/// A list's strip lies over the left of its rows, and leaves their buttons free.
constexpr ui::ScrollBand tradeBand(double left) {
    return {{left, 90, 290, 474}, 90, 505, 60, 564};
}
inline constexpr ui::ScrollBand userTradeBand = tradeBand(10), partnerTradeBand = tradeBand(495);

/// The bands above and below the two lists.
struct TradePanel : ui::Symbol {
    TradePanel();

    /// Shows a proposal with the figures that were last noted for it.
    void fill(const League& league, const TradeProposal& proposal);

    ui::Plate& band = headerBand(theme::slimHeaderHeight);
    ui::Text& Title = text("Title", {20, 7, 110, 48}, theme::title, "交易");
    ui::Text& Sal = figure("Sal", {130, 6, 112, 50}, "交易后工资", theme::figure.sized(20));
    ui::Text& Cap = figure("Cap", {242, 6, 112, 50}, "交易后工资空间", theme::figure.sized(20));
    ui::Text& Funds = figure("Funds", {354, 6, 112, 50}, "交易后资金", theme::figure.sized(20));
    ui::Stepper& partnerStepper =
        add<ui::Stepper>(ui::Rect{495, 7, 290, 48}, ui::Stepper::Names{"minus1", "Team", "plus1"},
                         ui::Stepper::Look::Arrows, "交易对象");
    ui::Button& Btn5 = button("Btn5", {838, 7, 112, 48}, "返回").withIcon("back");

    ui::Plate& footer = plate({0, 564, 960, 76}, theme::panel, 0);
    ui::Stepper& cashStepper = add<ui::Stepper>(ui::Rect{10, 577, 250, 50},
                                                ui::Stepper::Names{"minus2", "GiveFunds", "plus2"},
                                                ui::Stepper::Look::MinusPlus, "现金");
    ui::Bar& Bar1 = bar("Bar1", {390, 580, 300, 8});
    ui::Bar& Bar2 = bar("Bar2", {390, 606, 300, 8}, theme::accent);
    ui::Button& Submit = button("Submit", {750, 574, 200, 56}, "提交交易", theme::accentButton);

    // Each side's selection in words, as its rows may be scrolled out of sight.
    ui::Text& Given = text("Given", {userTradeBand.strip.x + 10, 66, 440, 20}, theme::caption);
    ui::Text& Received =
        text("Received", {partnerTradeBand.strip.x + 10, 66, 440, 20}, theme::caption);
};

struct TradeRow : ui::Row {
    TradeRow(std::string name, const ui::ScrollBand& list, int index);
};

struct TradePlayerScroll : TradeRow {
    /// Lighter than other buttons, to stand out from a selected row too.
    static constexpr ui::ButtonStyle bioButton{theme::line, theme::button.pressedFill, theme::ink,
                                               16};

    TradePlayerScroll(const ui::ScrollBand& list, int index, const PlayerRecord& player);

    ui::Text& Position = addPositionChip(*this);
    ui::Text& Name = text("Name", {66, 3, 158, 28}, theme::strong);
    ui::Picture& Injured = icon("Injured", {228, 7, 20, 20}, "injury", theme::bad);
    ui::Bar& Value = bar("Value", {98, 36, 150, 8}, theme::accent);
    ui::Text& Age = text("Age", {254, 3, 36, 28}, theme::body.centred());
    ui::Button& Bio = button("Bio", {298, 5, 152, 44}, "球员资料", bioButton);
};

struct TradePlayerScrollDraftpicks : TradeRow {
    TradePlayerScrollDraftpicks(const ui::ScrollBand& list, int index, const League& league,
                                const TradeAsset& asset);

    ui::Text& Name = text("Name", {66, 3, 224, 28}, theme::strong);
    ui::Text& Team = text("Team", {66, 30, 224, 20}, theme::caption.sized(14));
    ui::Plate& yearPlate = plate({298, 4, 152, 46}, theme::ground);
    ui::Text& Year = figure("Year", {298, 4, 152, 46}, "选秀年份", theme::figure.sized(18));
};

struct AlertPageTrade : AlertPage {
    AlertPageTrade();

    ui::Button& Cancel = sheet.button("Cancel", {48, 218, 200, 52}, "取消");
};

} // namespace zelvor
