// The finance screen: the season's money, the printing of jerseys, and their sales.
#include "data/numbers.h"
#include "league/person_text.h"
#include "season/finances.h"
#include "season/purchases.h"
#include "season/screens/page_frame.h"
#include "shell/app.h"
#include "shell/hub_frame.h"
#include "shell/marks.h"
#include "shell/message_box.h"
#include "shell/routes.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

using ui::Align;

// FncSales fills its rows in this order, so a column added or moved here needs the same change
// there.
constexpr ui::Column salesColumns[] = {{"Position", "位置", 60},
                                       {"Player", "球员", 0, Align::Left},
                                       {"Sold", "已售出", 170, Align::Right},
                                       {"Units", "库存", 170, Align::Right},
                                       {"Revenue", "销售收入", 190, Align::Right}};

// Declared ahead because the tabs need the addresses of these functions, which in turn open their
// panels through those tabs.
void FncMerchandise(App& app);
void FncSales(App& app);

// A tab's function serves both to open its page and to identify it: openPanel hands the same
// pointer to markTab.
constexpr PageTab tabs[] = {{"Btn1", "财务总览", "wallet", ViewFinancials},
                            {"Btn2", "制作球衣", "shirt", FncMerchandise},
                            {"Btn3", "球衣销量", "chart", FncSales}};

// Every page of this screen starts here. The old screen is cleared before the background and the
// frame are put up, and the returned group covers the canvas, so its contents are placed in screen
// positions.
ui::Symbol& openPanel(App& app, void (*tab)(App&), std::string name) {
    app.screen.ClearScreen();
    LoadBackgroundImage(app);
    auto& frame =
        app.screen.MGImage.put<PageFrame>(app, "FinancialsMCHeader", "财务", tabs, "Btn5");
    frame.markTab(tab);
    return frame.group(std::move(name), ui::canvas);
}

/// In millions.
struct Sum {
    // The name given to the text that shows the amount; the caption is what the player reads.
    const char* name;
    std::string_view caption;
    // Left empty when there is no figure to give, which show() prints as "--" rather than as 0.
    std::optional<double> amount;
    int decimals = 1;
};

void show(ui::Text& text, const Sum& sum) {
    if (sum.amount)
        showBalance(text, *sum.amount, sum.decimals);
    else
        text.set("--", theme::ink);
}

ui::Symbol& addCard(ui::Symbol& panel, ui::Rect box, std::string_view icon,
                    std::string_view title) {
    ui::Symbol& card = panel.group("", box);
    card.setBackground(theme::panel);
    card.icon("", {20, 18, 26, 26}, icon, theme::accent);
    // The title starts at 56 and gives up 76 of the width, which leaves a margin of 20 on the
    // right.
    card.label(title, {56, 12, box.w - 76, 38}, theme::strong);
    return card;
}

/// What a card has left under its title.
constexpr ui::Rect headlineBox(ui::Rect card) {
    // Takes the card's size but returns a box relative to the card: one of 465 by 140 gives {20,
    // 50, 425, 78}, with 20 free at the right and 12 below.
    return {20, 50, card.w - 40, card.h - 62};
}

void addHeadline(ui::Symbol& panel, ui::Rect box, std::string_view icon, const Sum& sum) {
    ui::Symbol& card = addCard(panel, box, icon, sum.caption);
    show(card.text(sum.name, headlineBox(box), theme::headline), sum);
}

void addSums(ui::Symbol& card, std::initializer_list<Sum> sums) {
    // The sums share the height left under the title, however many come: a card 398 high has 398 -
    // 66 = 332 for them, so a longer list gets lower lines.
    const ui::Rect lines{20, 62, card.box().w - 40, card.box().h - 66};
    for (int index = 0; const Sum& sum : sums) {
        const ui::Rect line = lines.row(index++, std::ssize(sums));
        card.rule(line.origin(), line.w);
        card.label(sum.caption, line.column(0, 2), theme::body.sized(17).in(theme::dim));
        show(card.text(sum.name, line.column(1, 2), theme::figure.right()), sum);
    }
}

/// A team without players counts as one, whose wage is the whole payroll.
double averageWage(const League& league) {
    // The size is turned into a double, so the division keeps its fraction: a payroll of 100 over
    // 15 players is about 6.67.
    return league.userTeam().Payroll / std::max<double>(std::ssize(league.userRoster()), 1);
}

// Everything shown is in millions. Funds, payroll and the projection are passed on as they come,
// while the four revenues are kept in single units of currency and are divided first.
void DisplayFinancialData(ui::Symbol& panel, const League& league) {
    constexpr ui::Rect upper{10, 82, 940, 140}, lower{10, 232, 940, 398};
    const GameVariables& vars = league.vars;
    const FinanceProjection money = projectFinances(league);
    const double payroll = league.userTeam().Payroll;

    addHeadline(panel, upper.column(0, 2, 10), "wallet", {"Current", "现有资金", vars.TeamFunds});
    addHeadline(panel, upper.column(1, 2, 10), "calendar",
                {"Projected", "预计年末资金", money.projectedFunds});
    addSums(addCard(panel, lower.column(0, 2, 10), "ticket", "本赛季收入"),
            {{"Ticket", "门票", vars.TicketRevenue / currencyPerMillion},
             {"Playoff", "季后赛", vars.PlayoffRevenue / currencyPerMillion},
             {"Merchandise", "球衣销售", vars.MerchandiseRevenue / currencyPerMillion, 2},
             {"International", "海外销售", vars.InternationalRevenue / currencyPerMillion, 2}});
    addSums(addCard(panel, lower.column(1, 2, 10), "money", "工资"),
            {{"Player", "球员工资", payroll},
             {"Staff", "员工工资", money.staffWages},
             {"Contracts", "即将到期的合同", money.expiringWages},
             {"CapRoom", "工资空间", capRoom(league, vars.UserTeamId)},
             {"Average", "球员平均工资", averageWage(league)}});
}

// Declared ahead because printing redraws this page, and the page's button calls the printing.
void UpdateMerchandiseDisplay(App& app, int place);

// `place` must be a valid index into the user's roster. A successful print rebuilds the page at
// the same player, with the new stock and funds; a false result is reported as a lack of funds.
void FncMerchPrintBtn(App& app, int place) {
    if (printJerseys(app.league, app.league.userRoster()[place]))
        UpdateMerchandiseDisplay(app, place);
    else
        AddAlertPage(app, "Need more Funds", "你没有足够的资金来制作这些球衣");
}

/// `place` is the shown player's in the user's roster.
void UpdateMerchandiseDisplay(App& app, int place) {
    const League& league = app.league;
    const int players = league.rosterSize(league.vars.UserTeamId);
    // An empty roster gives a null player instead of reading place 0 of an empty list. The page is
    // then still drawn, with "--" for the name and the stock.
    const PlayerRecord* player = players ? &league.player(league.userRoster()[place]) : nullptr;

    ui::Symbol& panel = openPanel(app, FncMerchandise, "MerchandiseDisp");
    panel.plate(pageBody.column(0, 2, 10));
    panel.picture("", {42, 110, 400, 400}, "art/jersey.svg");
    if (player)
        panel.label(player->LastName, {164, 296, 156, 60},
                    theme::title.sized(30).in(theme::ground).centred());
    auto& chooser = panel.add<ui::Stepper>(ui::Rect{30, 550, 425, 60},
                                           ui::Stepper::Names{"minus2", "Jerseys", "plus2"},
                                           ui::Stepper::Look::Arrows, "球员");
    chooser.value.set(player ? shortName(*player) : "--");

    constexpr ui::Rect right = pageBody.column(1, 2, 10);
    addCard(panel, right.row(0, 3, 10), "shirt", "球衣库存")
        .text("Units", headlineBox(right.row(0, 3, 10)), theme::headline,
              player ? std::to_string(player->MerchStock) : "--");
    addHeadline(panel, right.row(1, 3, 10), "wallet", {"Funds", "现有资金", league.vars.TeamFunds});
    ui::Symbol& order =
        addCard(panel, right.row(2, 3, 10), "money",
                fmt::format("每批 {} 件，花费 {}", jerseysPerBatch, millions(jerseyBatchFee, 0)));
    order.label("库存的球衣会在球队的每场比赛中售出", {20, 54, right.w - 40, 28},
                theme::body.in(theme::dim));
    ui::Button& print = order.button("PrintBtn", {20, 96, right.w - 40, 60}, "制作一批球衣");

    // Without a player the function ends before either handler is connected, so neither the print
    // button nor the arrows act, and wrapped() below is not called with a count of 0.
    if (!player)
        return print.setAlpha(theme::inertAlpha);
    print.onPress([&app, place] { FncMerchPrintBtn(app, place); });
    // A step rebuilds the page for the neighbour and goes round at the ends: among 15 players, a
    // step forward from 14 leads to 0 and a step back from 0 to 14.
    chooser.onStep([&app, place, players](int direction) {
        UpdateMerchandiseDisplay(app, wrapped(place + direction, players));
    });
}

void FncMerchandise(App& app) {
    UpdateMerchandiseDisplay(app, 0);
}

void FncSales(App& app) {
    const League& league = app.league;
    // Planned for a full roster even when fewer rows are filled, and for more if the roster
    // exceeds the limit.
    const PageTable table{pageBody, salesColumns,
                          std::max(maxRosterSize, league.rosterSize(league.vars.UserTeamId))};
    ui::Symbol& panel = openPanel(app, FncSales, "SalesDisp");
    table.addCaptions(panel);

    for (PlayerId id : league.userRoster()) {
        const PlayerRecord& player = league.player(id);
        // A player is listed if he has sold jerseys or has some in stock; one who is sold out
        // therefore stays, with a stock of 0.
        if (player.MerchSold <= 0 && player.MerchStock <= 0)
            continue;
        // The cast comes before the multiplication, so the product is not formed in integers and
        // the division keeps its fraction. 5000 jerseys at 80 make 400000 before the division.
        const double revenue =
            static_cast<double>(player.MerchUnitRevenue) * player.MerchSold / currencyPerMillion;
        table.addRow(app.screen.ArrayDisp2, "PlayerSoldMC",
                     {std::string(textOf(player.Position)), shortName(player),
                      std::to_string(player.MerchSold), std::to_string(player.MerchStock),
                      millions(revenue, 2)});
    }
    // Tests the rows themselves, not the roster, so the note also appears when there are players
    // but all were skipped. It relies on the list being empty when the page was opened.
    if (app.screen.ArrayDisp2.empty())
        addEmptyNote(panel, pageBody, "shirt", "还没有为现有球员制作球衣");
}

} // namespace

void ViewFinancials(App& app) {
    DisplayFinancialData(openPanel(app, ViewFinancials, "FinancialsDisp"), app.league);
}

} // namespace zelvor
