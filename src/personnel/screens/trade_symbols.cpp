/*
 * Builds the pieces of the trade desk and puts the league's figures into them. The constructors
 * lay out fixed labels and fill a row once from the record they are given. `TradePanel::fill`
 * copies noted values out of `league.vars` and works out none of them, so `CalcTradeFigures` and
 * `UpdateTradeDesire` must have run for the same proposal first.
 */
#include "personnel/screens/trade_symbols.h"

#include "data/numbers.h"
#include "league/person_text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace zelvor {
namespace {

// The user's rows start at 10 and so end at 465, clear of the partner's, which start at 495.
constexpr double rowWidth = 455, rowHeight = 54;

bool isFirstRound(PickKind kind) {
    return kind == PickKind::ThisYearRd1Picks || kind == PickKind::NextYearRd1Picks;
}

// With a `SeasonYear` of 2030, `NextYearRd2Picks` gives 2031 and both kinds of this year's picks
// give 2030.
int draftYear(const League& league, PickKind kind) {
    const bool next = kind == PickKind::NextYearRd1Picks || kind == PickKind::NextYearRd2Picks;
    return league.vars.SeasonYear + (next ? 1 : 0);
}

// `asset.id` is a player only when `pick` is empty. The text for a pick leaves out the team it
// came from, so two picks of one kind read alike.
std::string assetText(const League& league, const TradeAsset& asset) {
    if (!asset.pick)
        return shortName(league.player(asset.id));
    return fmt::format("{}{}", draftYear(league, *asset.pick),
                       isFirstRound(*asset.pick) ? "首轮签" : "次轮签");
}

// `rows` index the list that `tradeList` builds now, so they must have been chosen from the same
// roster and picks. Names appear in the order of selection.
void showSelection(ui::Text& field, const League& league, TeamId team,
                   const std::vector<int>& rows) {
    const std::string_view side = league.isUser(team) ? "我方送出" : "我方得到";
    if (rows.empty())
        return field.set(fmt::format("{}: 点选球员或选秀权, 最多{}项", side, maxTradeRows),
                         theme::dim);
    const std::vector<TradeAsset> list = tradeList(league, team);
    std::vector<std::string> names;
    names.reserve(rows.size());
    for (int row : rows)
        names.push_back(assetText(league, list[row]));
    field.set(fmt::format("{}: {}", side, fmt::join(names, ", ")), theme::accent);
}

} // namespace

TradePanel::TradePanel() : Symbol("Trade") {
    rule(footer.box().origin(), footer.box().w);
    label("双方关系", {310, 573, 76, 22}, theme::caption.sized(15));
    label("对方意愿", {310, 599, 76, 22}, theme::caption.sized(15));
    // The bar's length is in the units of `TradeDesire`, so the mark stands `acceptedDesire` along
    // it: 390 + 260 = 650.
    const double threshold = Bar2.box().x + acceptedDesire;
    plate({threshold - 1, 602, 2, 16}, theme::ink, 0);
    label("成交线", {threshold - 30, 619, 60, 18}, theme::caption.centred());
}

void TradePanel::fill(const League& league, const TradeProposal& proposal) {
    const GameVariables& vars = league.vars;
    const TeamRecord& partner = league.team(proposal.partner);
    showBalance(Sal, vars.PayrollAfterTrade);
    showBalance(Cap, vars.SalaryCap - vars.PayrollAfterTrade);
    showBalance(Funds, vars.FundsAfterTrade);
    partnerStepper.value.set(partner.CityName);
    // The words carry the sign and the number is printed without it. No cash at all reads as a
    // payment.
    cashStepper.value.set((proposal.cash < 0 ? "索取 " : "付给 ") +
                          millions(std::abs(proposal.cash), 1));
    // The relationship is a whole number, so the divisor must be a double: 45 gives 0.45, not 0.
    Bar1.setShare(partner.UserRelationship / 100.0);
    // A negative desire leaves a sliver of 1, and anything over the bar's 300 is cut to fit.
    Bar2.setLength(vars.TradeDesire < 0 ? 1 : std::min(vars.TradeDesire, Bar2.box().w));
    // Strictly above, as in `ExecuteTrade`: at exactly 260 the partner still refuses.
    Bar2.setColor(vars.TradeDesire > acceptedDesire ? theme::good : theme::accent);
    showSelection(Given, league, vars.UserTeamId, proposal.UsToTrade);
    showSelection(Received, league, proposal.partner, proposal.ThemToTrade);
}

TradeRow::TradeRow(std::string name, const ui::ScrollBand& list, int index)
    : Row(std::move(name), {list.strip.x, list.MinY + list.Spaceing * index, rowWidth, rowHeight}) {
    setBackground(theme::panel);
}

TradePlayerScroll::TradePlayerScroll(const ui::ScrollBand& list, int index,
                                     const PlayerRecord& player)
    : TradeRow("TradePlayerScroll", list, index) {
    Ident = player.PlayerId;
    Position.set(textOf(player.Position));
    // Dimmed when his contract has run out, since `toggleTradeRow` will not select him.
    Name.set(shortName(player), player.ContractYears > 0 ? theme::ink : theme::dim);
    Injured.show(player.InjuryGames > 0);
    label("总评", {66, 30, 30, 20});
    Value.setShare(player.Overall / 100);
    Age.set(player.Vitals.Age);
    label("年龄", {254, 30, 36, 20}, theme::caption.centred());
}

TradePlayerScrollDraftpicks::TradePlayerScrollDraftpicks(const ui::ScrollBand& list, int index,
                                                         const League& league,
                                                         const TradeAsset& asset)
    : TradeRow("TradePlayerScrollDraftpicks", list, index) {
    // The pick is read without a test, so this row must only be built for an asset that has one.
    const bool firstRound = isFirstRound(*asset.pick);
    icon("", {19, 14, 26, 26}, "ticket", firstRound ? theme::gold : theme::dim);
    Name.set(firstRound ? "1st Round Draft Pick" : "2nd Round Draft Pick");
    // The team that the pick came from, which need not be the one that holds it now.
    Team.set(teamName(league.team(asset.id)));
    Year.set(draftYear(league, *asset.pick));
}

// The warning in the text is carried out by `ExecuteTrade`, which lowers the relationship on a
// refusal.
AlertPageTrade::AlertPageTrade()
    : AlertPage("提交交易", "确定要提交这笔交易吗？\n如果对方拒绝，双方的关系会恶化。",
                "AlertPageTrade") {
    Done.moveTo({272, 218});
    Done.onPress(nullptr); // the desk acts on its release
}

} // namespace zelvor
