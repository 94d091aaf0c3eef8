/*
 * Puts the outcome of an offer or a release into the title and text of a message box. Offers are
 * worded from two tables, one for players and one for coaches, whose rows stand in the order of
 * the result enums, so that a result serves as its own index. A shared template then fills the
 * placeholders with the person and the terms. Releases are worded straight from the record.
 */
#include "personnel/screens/offer_messages.h"

#include "data/numbers.h"
#include "league/person_text.h"

#include <fmt/format.h>

#include <span>

namespace zelvor {
namespace {

template <class Result>
struct Wording {
    // Not used for the lookup; it lets the compiler check that the row stands in its place.
    Result result;
    std::string_view title, text;
    // When empty, the ordinary text serves for one year too.
    std::string_view oneYearText = {}; ///< Where it differs.
};

constexpr std::string_view noCapRoom = "Not Enough Cap Room", noFunds = "Not Enough Funds";
constexpr std::string_view accepted = "接受合同", considered = "提供合同", refused = "拒绝合同";

// clang-format off
constexpr Wording<OfferResult> playerWordings[]{
    {OfferResult::NoCapRoomToKeep, noCapRoom, "你没有这个报价所需的工资帽."},
    {OfferResult::NoCapRoomToSign, noCapRoom, "你没有这个报价所需的足够工资帽."},
    {OfferResult::NoFunds, noFunds, "你没有这个提议所需的资金."},
    {OfferResult::BelowCurrentWage, "拒绝报价", "这位球员目前的合同比你出价的要高"},
    {OfferResult::Signed, accepted,
     "{name} 已经接受了你的提议 {role} 在你球队中的角色. 合同会支付 {last} 总数为 {total}百万共 {years} 年.",
     "{name} 已经接受你的提议 {role} 在球队中的角色. 合同会支付 {last} 总数为 {total}百万共 {years} 年."},
    {OfferResult::Refused, refused, "{name}拒绝了你的提议，你的球队与 {last} 的关系恶化了"},
    {OfferResult::NoCapRoomToBid, noCapRoom, "你没有进行这个报价所需的足够工资帽."},
    {OfferResult::NoFundsToBid, noFunds, "你没有这个提议所需足够的资金."},
    {OfferResult::CapRoomPledged, noCapRoom, "考虑到你目前对其他球员的报价，你没有这个报价所需的帽子空间"},
    {OfferResult::FundsPledged, noFunds, "考虑到你目前对其他球员的报价，你没有足够的资金来提供这个报价"},
    {OfferResult::Considered, considered,
     "{name}会考虑你的提议 {role} 在你的团队中扮演角色。合同会支付的{last} 总数为 {total}百万共 {years} 年.",
     "{name} 会考虑你的提议{role} 在你的团队中扮演角色。合同会支付的{last} 总数为 {total}百万 共 {years} 年."},
    {OfferResult::NotConsidered, refused, "{name} 已经拒绝了你的提议。你们的关系略有恶化"},
    {OfferResult::Outbids, considered,
     "{name} 会考虑你的提议{role} 在你的团队中扮演角色。合同会支付的{last} 总共为 {total}百万共 {years} 年.",
     "{name} 会考虑你的提议{role} 在你的团队中扮演角色。合同会支付的{last} 总共为 {total}百万 共 {years} 年."},
    {OfferResult::JustShort, refused,
     "{name} 已经拒绝了你的提议。他已经有了一个他正在考虑的提议。{last} 如果你把薪水提高到{raise}%"},
    {OfferResult::Short, refused,
     "{name} 拒绝了你的提议，他已经有一个更好的提议了，你的球队和 {last} 稍有恶化. {last} 如果你把薪水提高到{raise}%"},
    {OfferResult::FarShort, refused,
     "{name} 已经拒绝了你的提议，并对你浪费他的时间感到不满。他目前的报价要好得多。你的团队关系{last} 关系已严重恶化. "},
    {OfferResult::Insulting, refused,
     "{name} 因为浪费了他的时间而拒绝了你的提议。你的团队与{last} 关系已被破坏."},
};

// The same rule of order as for the players. A row may leave out any placeholder, since fmt
// ignores arguments that a text does not use.
constexpr Wording<CoachOfferResult> coachWordings[]{
    {CoachOfferResult::PostFilled, "已填补的职位", " {role} 职位已经在你的球队中被填补."},
    {CoachOfferResult::NoFundsToKeep, "Need more funds", "你没有进行这个提议所需足够的资金."},
    {CoachOfferResult::NoFundsToHire, "Need more funds", "你没有这个提议所需自购的资金."},
    {CoachOfferResult::BelowCurrentWage, "拒绝报价", "这位教练已经签订了一份更好的合同."},
    {CoachOfferResult::Signed, accepted,
     "{name} 已接受你方的报盘{role} 在你的团队中扮演角色。合同会支付的{last} 总共为 {total}百万 共 {years} 年.",
     "{name} 已经接受了你的提议{role} 在你的团队中扮演角色。合同会支付的{last} 总共为 {total}百万共 {years} 年."},
    {CoachOfferResult::Refused, refused, "{name} 已经拒绝了你的提议。你的团队与{last} 已经恶化"},
};
// clang-format on

template <class Result>
constexpr bool inOrder(std::span<const Wording<Result>> wordings) {
    // Row 0 must carry the enum's value 0, row 1 the value 1, and so on, so two swapped rows stop
    // the build. The loop goes through the rows and not the enum, so a value added at the enum's
    // end needs its row added by hand.
    for (std::size_t index = 0; index < wordings.size(); ++index)
        if (wordings[index].result != static_cast<Result>(index))
            return false;
    return true;
}
static_assert(inOrder<OfferResult>(playerWordings) && inOrder<CoachOfferResult>(coachWordings));

// Serves both kinds of person, as it needs only a name from the record. A wage of 2.5 over 3 years
// gives a total of 7.5. The raise is rounded to a whole number and stays 0 for texts that do not
// mention it.
OfferMessage word(const auto& wording, const auto& person, const ContractOffer& offer,
                  double raise = 0) {
    // The short wording needs both a single year and a row that has one; otherwise the ordinary
    // text is taken.
    const bool oneYear = offer.OfferedYears == 1 && !wording.oneYearText.empty();
    // The text is chosen at run time, so fmt cannot check it while compiling: a placeholder that
    // is not among the names below throws a format_error when the message is made.
    return {std::string(wording.title),
            fmt::format(fmt::runtime(oneYear ? wording.oneYearText : wording.text),
                        fmt::arg("name", fullName(person)), fmt::arg("last", person.LastName),
                        fmt::arg("role", textOf(offer.OfferedRoleText)),
                        fmt::arg("total", fixed(offer.OfferedWage * offer.OfferedYears, 2)),
                        fmt::arg("years", offer.OfferedYears),
                        fmt::arg("raise", plain(roundHalfUp(raise))))};
}

// Quotes Salary alone, not multiplied by the years that are left.
std::string noRefund(double salary) {
    return " 你将不会被退还他的任何现款" + fixed(salary, 2) + "百万合同在今年";
}

} // namespace

OfferMessage offerMessage(OfferResult result, const PlayerRecord& player,
                          const ContractOffer& offer) {
    // The order of the enum matters twice here: as the table's index, and because the shortfall is
    // worked out just for JustShort and the results after it. JustShort and Short are the two
    // whose texts show the raise.
    return word(playerWordings[static_cast<int>(result)], player, offer,
                result >= OfferResult::JustShort ? offerShortfall(player, offer) : 0);
}

OfferMessage offerMessage(CoachOfferResult result, const CoachRecord& coach,
                          const ContractOffer& offer) {
    // No coach text has a raise in it, so the default of 0 is enough.
    return word(coachWordings[static_cast<int>(result)], coach, offer);
}

// A free release is worded as a team option and mentions no money; any other adds the salary that
// is not refunded.
OfferMessage releaseMessage(const PlayerRecord& player) {
    return {"Player Dropped",
            fullName(player) + (releaseIsFree(player)
                                    ? " 已在球队选项下删除."
                                    : " 已经从你的队伍中掉下来了 " + noRefund(player.Salary))};
}

// A coach has no free case, so his salary is always quoted.
OfferMessage releaseMessage(const CoachRecord& coach) {
    return {"Coach Fired", fullName(coach) + " 已经从你的队伍里掉下来了 " + noRefund(coach.Salary)};
}

} // namespace zelvor
