// The profile sheet of a rookie or a prospect, on which only what the scout has found out shows.
#pragma once

#include "draft/scouting.h"
#include "shell/bio_sheet.h"

#include <vector>

namespace zelvor {

/// His stat line as an amateur, the scout's verdict, and the buttons that spend the scout's time.
struct AmateurStats : BioPanel {
    AmateurStats();

    /// The middle of the row of buttons, for the one that acts on the player.
    static constexpr ui::Rect actionBox{158, 388, 280, 50};

    std::vector<ui::Text*> figures;
    ui::Text& League = text("League", {24, 8, 540, 24}, theme::body.sized(15).bold());
    ui::Symbol& grade = group("", {14, 236, 184, 106});
    ui::Text& Potential =
        grade.figure("Potential", {8, 10, 168, 84}, "潜力", theme::headline.centred());
    ui::Symbol& report = group("", {206, 236, 376, 106});
    ui::Text& Projection = report.entry("Projection", {16, 12, 344, 28}, "选秀前景");
    ui::Text& KnownCount = report.entry("KnownCount", {16, 46, 344, 28}, "已了解的项目");
    ui::Bar& KnownBar = report.bar("KnownBar", {16, 80, 344, 8}, theme::good);

    ui::Text& ScoutingText = text("ScoutingText", {14, 352, 568, 28}, theme::body.centred());
    ui::Text& DraftText = text("DraftText", ScoutingText.box(), theme::body.centred());
    ui::Button& CyclePlayersMinus =
        button("CyclePlayersMinus", {14, 388, 136, 50}, "上一位").withIcon("left");
    ui::Button& Offer = button("Offer", actionBox, "侦察1小时", theme::accentButton);
    ui::Button& CyclePlayersPlus =
        button("CyclePlayersPlus", {446, 388, 136, 50}, "下一位").withIcon("right");
};

/// Where the user asks a prospect to enter the coming draft.
struct JoinDraftPage : BioPanel {
    JoinDraftPage();

    ui::Symbol& scout = group("", {14, 140, 568, 100});
    ui::Text& Persuasion =
        scout.figure("Persuasion", {16, 14, 152, 72}, "球探的说服力", theme::figure.sized(32));
    ui::Bar& Bar1 = scout.bar("Bar1", {210, 45, 300, 10});
    ui::Symbol& time = group("", {14, 248, 280, 100});
    ui::Text& Time =
        time.figure("Time", {16, 14, 248, 72}, "剩余侦察时间 (小时)", theme::figure.sized(32));
    ui::Symbol& invites = group("", {302, 248, 280, 100});
    ui::Text& Adds =
        invites.figure("Adds", {16, 14, 248, 72}, "已加入选秀的人数", theme::figure.sized(32));
    ui::Button& Offer =
        button("Offer", AmateurStats::actionBox, "邀请参加选秀", theme::accentButton);
};

struct AmateurBio : BioSheet {
    explicit AmateurBio(Pool shownPool);

    /// Everything that depends on the player and the scout; not the draft's button and line.
    void fill(const League& league, int id);
    void showJoinPage(bool shown);

    const Pool pool;
    ui::Button& Btn1 = add<ui::Button>("Btn1", pool == Pool::Rookies ? tabs : tabs.column(0, 2, 6),
                                       "数据", theme::button, "StatsBtn");
    ui::Button& Btn5 =
        add<ui::Button>("Btn5", tabs.column(1, 2, 6), "加入选秀", theme::button, "ContractBtn");
    AmateurStats& Stats = add<AmateurStats>();
    JoinDraftPage& ContractPage = add<JoinDraftPage>();
    ui::Symbol& DraftBtn = group("DraftBtn", AmateurStats::actionBox.moved(page.origin()));
    ui::Button& Btn2 =
        DraftBtn.button("Btn2", DraftBtn.area(), "选择这名新秀", theme::accentButton);

private:
    void fillBars(const PlayerRecord& player);
    void fillStats(const PlayerRecord& player);
    void fillScouting(const League& league);
};

} // namespace zelvor
