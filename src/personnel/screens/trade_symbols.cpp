#include "personnel/screens/trade_symbols.h"

#include "data/numbers.h"
#include "league/person_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

constexpr double rowWidth = 455, rowHeight = 54;

void showAmount(ui::Text& field, double amount) {
    field.set(millions(amount, 1), amount < 0 ? theme::bad : theme::ink);
}

void showCount(ui::Text& field, const std::vector<int>& selection) {
    field.set(fmt::format("已选 {} / {}", selection.size(), maxTradeRows),
              selection.empty() ? theme::dim : theme::accent);
}

} // namespace

TradePanel::TradePanel() : Symbol("Trade") {
    rule(footer.box().origin(), footer.box().w);
    label("双方关系", {310, 573, 76, 22}, theme::caption.sized(15));
    label("对方意愿", {310, 599, 76, 22}, theme::caption.sized(15));
    const double threshold = Bar2.box().x + acceptedDesire;
    plate({threshold - 1, 602, 2, 16}, theme::ink, 0);
    label("成交线", {threshold - 30, 619, 60, 18}, theme::caption.centred());
}

ui::Text& TradePanel::addCaptions(const ui::ScrollBand& list, std::string_view whose) {
    ui::Symbol& line = group("", {list.strip.x, 67, rowWidth, 19});
    line.label("位置", {10, 0, 44, 19}, theme::caption.centred());
    line.label(whose, {66, 0, 180, 19});
    line.label("年龄", {254, 0, 36, 19}, theme::caption.centred());
    return line.label("", {298, 0, 152, 19}, theme::caption.centred());
}

void TradePanel::fill(const League& league, const TradeProposal& proposal) {
    const GameVariables& vars = league.vars;
    const TeamRecord& partner = league.team(proposal.partner);
    showAmount(Sal, vars.PayrollAfterTrade);
    showAmount(Cap, vars.SalaryCap - vars.PayrollAfterTrade);
    showAmount(Funds, vars.FundsAfterTrade);
    partnerStepper.value.set(partner.CityName);
    cashStepper.value.set((proposal.cash < 0 ? "索取 " : "付给 ") +
                          millions(std::abs(proposal.cash), 1));
    Bar1.setShare(partner.UserRelationship / 100.0);
    Bar2.setLength(vars.TradeDesire < 0 ? 1 : std::min(vars.TradeDesire, Bar2.box().w));
    Bar2.setColor(vars.TradeDesire > acceptedDesire ? theme::good : theme::accent);
    showCount(givenCount_, proposal.UsToTrade);
    showCount(receivedCount_, proposal.ThemToTrade);
}

TradeRow::TradeRow(std::string name, const ui::ScrollBand& list, int index)
    : Row(std::move(name), {list.strip.x, list.MinY + list.Spaceing * index, rowWidth, rowHeight}) {
    setBackground(theme::panel);
}

TradePlayerScroll::TradePlayerScroll(const ui::ScrollBand& list, int index,
                                     const PlayerRecord& player)
    : TradeRow("TradePlayerScroll", list, index) {
    Ident = player.PlayerId;
    Position.setPlate(theme::raised);
    Position.set(textOf(player.Position));
    Name.set(shortName(player), player.ContractYears > 0 ? theme::ink : theme::dim);
    Injured.show(player.InjuryGames > 0);
    label("总评", {66, 30, 30, 20});
    Value.setShare(player.Overall / 100);
    Age.set(player.Vitals.Age);
}

TradePlayerScrollDraftpicks::TradePlayerScrollDraftpicks(const ui::ScrollBand& list, int index,
                                                         const League& league,
                                                         const TradeAsset& asset)
    : TradeRow("TradePlayerScrollDraftpicks", list, index) {
    using enum PickKind;
    const bool firstRound = asset.pick == ThisYearRd1Picks || asset.pick == NextYearRd1Picks;
    const bool nextYear = asset.pick == NextYearRd1Picks || asset.pick == NextYearRd2Picks;
    icon("", {19, 14, 26, 26}, "ticket", firstRound ? theme::gold : theme::dim);
    Name.set(firstRound ? "1st Round Draft Pick" : "2nd Round Draft Pick");
    Team.set(teamName(league.team(asset.id)));
    Year.set(league.vars.SeasonYear + (nextYear ? 1 : 0));
}

AlertPageTrade::AlertPageTrade() : Dialog("AlertPageTrade", 520, 290) {
    sheet.label("提交交易", {24, 22, 472, 42}, theme::title.centred());
    sheet.plate({230, 72, 60, 3}, theme::accent);
    sheet.label("确定要提交这笔交易吗？\n如果对方拒绝，双方的关系会恶化。", {32, 86, 456, 120},
                theme::body.sized(18).centred().wrapped());
}

} // namespace zelvor
