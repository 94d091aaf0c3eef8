// The first of the team pages: the hype with its reasons, and the three facilities.
#include "data/numbers.h"
#include "season/purchases.h"
#include "season/screens/team_pages.h"
#include "shell/app.h"
#include "shell/message_box.h"
#include "shell/routes.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace zelvor {
namespace {

constexpr int listedHypeItems = 13;
// Scales of the two kinds of bar. A level of 3 is 90 pixels long; a hype of 100 is 475, which
// fills the 503 wide hype card but for 14 on either side.
constexpr double pixelsPerLevel = 30, pixelsPerHypePoint = 4.75;

// addHypeRows gives its cells in this order and finds the points again by the name "Rating", so
// both must change together.
constexpr ui::Column hypeColumns[] = {{"Trait", "热度来源", 170, ui::Align::Left},
                                      {"Name", "球员", 0, ui::Align::Left},
                                      {"Rating", "加成", 80, ui::Align::Right}};

struct FacilityTexts {
    std::string_view title, icon, effect, refusal;
};

// Indexed by Facility, so the rows must stand in the order of that enum.
constexpr EnumArray<Facility, FacilityTexts> facilityTexts{{{
    {"球馆", "building", " 座位", "你没有进行这次升级所需的资金"},
    {"医疗", "heart", " 阻止 & 恢复", "你没有进行这次升级所需足够的资金"},
    {"训练", "dumbbell", " 体力 & 士气", "你没有进行这次升级所需足够的资金"},
}}};

// A successful upgrade rebuilds the whole page through ViewTeam, which brings the level, the next
// fee and the funds up to date together. Any result but these two leaves the page as it is.
void FncTeamBtn(App& app, Facility facility) {
    const UpgradeResult result = upgradeFacility(app.league, facility);
    if (result == UpgradeResult::Upgraded)
        ViewTeam(app);
    else if (result == UpgradeResult::NoFunds)
        AddAlertPage(app, "Need more Funds", facilityTexts[facility].refusal);
}

void addFacilityCard(App& app, ui::Symbol& panel, Facility facility) {
    constexpr ui::Rect cards{523, 142, 427, 488};
    const int index = static_cast<int>(facility);
    // Names the card's parts from 1 although the enum counts from 0: the first facility has
    // Stats1, Bar1 and Btn1.
    const auto numbered = [index](std::string_view name) {
        return fmt::format("{}{}", name, index + 1);
    };
    const FacilityTexts& texts = facilityTexts[facility];
    const int level = facilityLevel(app.league, facility);
    // Empty when there is no further level to buy; the fee then reads as the maximum and the
    // button is dimmed.
    const std::optional<double> fee = upgradeFee(app.league, facility);

    ui::Symbol& card = panel.group("", cards.row(index, enumCount<Facility>, 10));
    card.setBackground(theme::panel);
    card.icon("", {16, 16, 30, 30}, texts.icon, theme::accent);
    card.label(texts.title, {56, 12, 80, 38}, theme::title.sized(21));
    // The arena shows its number of seats, taken from the team's record, while the other two show
    // their level as a bonus, such as +3.
    card.text(numbered("Stats"), {136, 12, 180, 38}, theme::body.right(),
              facility == Facility::Arena
                  ? fmt::format("{}{}", app.league.userTeam().ArenaCapacity, texts.effect)
                  : fmt::format("+{}{}", level, texts.effect));
    card.bar(numbered("Bar"), {16, 62, topFacilityLevel * pixelsPerLevel, 10})
        .setLength(level * pixelsPerLevel);
    card.figure(numbered("Rating"), {331, 14, 80, 62}, "等级", theme::figure.sized(32)).set(level);
    card.figure(numbered("Fee"), {16, 90, 200, 52}, "升级费用",
                theme::figure.aligned(ui::Align::Left))
        .set(fee ? millions(*fee, 1) : "最大");
    ui::Button& upgrade = card.button(numbered("Btn"), {281, 92, 130, 48}, "升级").withIcon("up");
    // The facility is captured by value, since this function's parameter is gone by the time of
    // the press.
    upgrade.onPress([&app, facility] { FncTeamBtn(app, facility); });
    // This changes the look alone: the handler stays connected, and upgradeFacility decides what a
    // press does.
    upgrade.setAlpha(fee ? 1 : theme::inertAlpha);
}

void addHypeCard(ui::Symbol& panel, double hype) {
    ui::Symbol& card = panel.group("", {10, 82, 503, 88});
    card.setBackground(theme::panel);
    card.icon("", {14, 16, 30, 30}, "flame", theme::accent);
    card.label("球迷热度", {54, 12, 200, 38}, theme::title.sized(21));
    card.text("Rating4", {349, 8, 140, 44}, theme::figure.sized(32).right(), fixed(hype, 0) + "%");
    card.bar("Bar4", {14, 62, 100 * pixelsPerHypePoint, 10}, theme::accent)
        .setLength(hype * pixelsPerHypePoint);
}

void addHypeRows(App& app, ui::Symbol& panel) {
    constexpr PageTable table{{10, 176, 503, 454}, hypeColumns, listedHypeItems};
    table.addCaptions(panel);
    const std::span items(app.league.TeamHype);
    // The count is capped by the list's size because first() must not ask for more than the span
    // holds: 20 items show the first 13, 5 show all 5, and none leave just the captions.
    for (const auto& [label, name, points] :
         items.first(std::min<std::size_t>(items.size(), listedHypeItems))) {
        ui::TableRow& row =
            table.addRow(app.screen.ArrayDisp2, "PlayerHypeMC", {label, name, withSign(points, 0)});
        // An item worth exactly 0 keeps the colour the row came with.
        if (points != 0)
            row.cell("Rating").setColor(points > 0 ? theme::good : theme::bad);
    }
}

} // namespace

void ViewTeam(App& app) {
    // ViewTeam passes itself along as the page being opened, and what follows is added to the
    // panel of that new page.
    ui::Symbol& panel = LoadTeamAndNewsPage(app, ViewTeam).group("FacilityDisp", ui::canvas);
    addHypeCard(panel, app.league.userTeam().Hype);
    addHypeRows(app, panel);

    panel.plate({523, 82, 427, 50});
    panel.entry("Funds", {539, 82, 395, 50}, "可用资金", theme::strong)
        .set(millions(app.league.vars.TeamFunds, 1));
    for (Facility facility : allOf<Facility>())
        addFacilityCard(app, panel, facility);
}

} // namespace zelvor
