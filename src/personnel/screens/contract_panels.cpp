/*
 * Builds the two contract panels that player and coach profiles share: a form of steppers and
 * meters for composing an offer, and a pair of cards for keeping or releasing someone. The form's
 * rows come from one of two tables, chosen by the kind of person. The constructors only lay things
 * out and leave both panels hidden; the profiles attach the handlers, decide which panel shows,
 * and call fill with an offer that has already been weighed.
 */
#include "personnel/screens/contract_panels.h"

#include "data/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace zelvor {
namespace {

using Look = ui::Stepper::Look;

constexpr ui::Color affordableGrey{0x333333}, unaffordableRed{0xFF0000};

// The name is also the stem of the stepper's three symbol names: Years gives YearsMinus, Years and
// YearsPlus.
struct Term {
    std::string_view name, caption, hint;
    Look look;
};

// The order is fixed, because the ContractPage constructor asks for these rows by index, from 0
// for Years to 3 for Option.
constexpr Term playerTerms[]{
    {"Years", "年限", "老将喜欢长约，年轻人喜欢短约", Look::MinusPlus},
    {"Wage", "年薪", "红色表示工资空间或资金不足", Look::MinusPlus},
    {"Role", "角色", "承诺的角色会成为他的期望", Look::Arrows},
    {"Option", "选项", "最后一年由球队或球员决定去留", Look::Arrows},
};

// There is no row 3 here, so addTerm must not be called with index 3 for a coach.
constexpr Term coachTerms[]{
    {"Years", "年限", "教练喜欢长约", Look::MinusPlus},
    {"Wage", "年薪", "不计入工资帽，红色表示资金不足", Look::MinusPlus},
    {"Role", "职位", "每个职位只能有一人", Look::Arrows},
};

ui::Stepper& addTerm(ui::Symbol& page, PersonKind kind, int index) {
    using Terms = std::span<const Term>;
    const Terms terms = kind == PersonKind::Player ? Terms(playerTerms) : Terms(coachTerms);
    const Term& term = terms[index];
    // The terms share a height of 236, so a coach's three rows get more room than a player's four.
    // Taking off 24, half the stepper's height of 48, centres it in its row.
    const double top = ui::Rect{0, 40, 0, 236}.row(index, std::ssize(terms)).centre().y - 24;
    const std::string name(term.name);
    page.label(term.caption, {24, top, 240, 28}, theme::strong);
    page.label(term.hint, {24, top + 28, 240, 20});
    return page.add<ui::Stepper>(ui::Rect{272, top, 300, 48},
                                 ui::Stepper::Names{name + "Minus", name, name + "Plus"},
                                 term.look);
}

/// The bar is 300 long.
ui::LabelledBar& addMeter(ui::Symbol& page, double top, const std::string& name,
                          std::string_view caption, ui::Color color) {
    return page.add<ui::LabelledBar>(ui::Rect{24, top, 548, 36},
                                     ui::LabelledBar::Names{"", name, name + "Disp"}, caption, 200,
                                     48, color);
}

ui::Symbol& addCard(ui::Symbol& panel, int index, std::string_view icon, ui::Color tint,
                    std::string_view title) {
    // Two columns with a gap of 12 leave (564 - 12) / 2 = 276 for each card, hence contents 236
    // wide with margins of 20.
    ui::Symbol& card = panel.group("", ui::Rect{16, 48, 564, 386}.column(index, 2, 12));
    card.setBackground(theme::ground);
    card.icon("", {106, 56, 64, 64}, icon, tint);
    card.label(title, {20, 144, 236, 36}, theme::figure);
    return card;
}

ui::Text& addCardText(ui::Symbol& card, std::string name, std::string_view content = {}) {
    return card.text(std::move(name), {20, 190, 236, 80},
                     theme::body.in(theme::dim).centred().wrapped(), content);
}

} // namespace

// The base panel is complete before these members are set up, so addTerm and addMeter can already
// add to it.
ContractPage::ContractPage(PersonKind kind)
    : BioPanel("ContractPage"), Years(addTerm(*this, kind, 0)), Wage(addTerm(*this, kind, 1)),
      Role(addTerm(*this, kind, 2)),
      Option(kind == PersonKind::Player ? &addTerm(*this, kind, 3) : nullptr),
      Desire(addMeter(*this, 294, "Desire", "为你效力的意愿", theme::good)),
      Interest(addMeter(*this, 332, "Interest", "对这份报价的兴趣", theme::accent)) {
    heading("合同报价", 8);
    rule({24, 284}, 548);
    Wage.value.setPlate(theme::ink);
    hide();
}

// Only displays: the interest must have been worked out before the call. Option is null for a
// coach and is then passed over.
void ContractPage::fill(const ContractOffer& offer, double desire, bool affordable) {
    Years.value.set(fmt::format("{} 年", offer.OfferedYears));
    Wage.value.set(millions(offer.OfferedWage, 2), affordable ? affordableGrey : unaffordableRed);
    Role.value.set(textOf(offer.OfferedRoleText));
    if (Option)
        Option->value.set(textOf(offer.OfferedOptionText));
    Desire.setRating(desire);
    // Interest may lie outside the meter's range: -12 shows as 0 and 130 as 100. Desire is passed
    // on as it comes.
    Interest.setRating(std::clamp(offer.OfferInterest, 0.0, 100.0));
}

// The cards must stay declared ahead of the Resign and Drop buttons, whose initializers in the
// header add them to these cards. DropCost starts empty and gets its text later.
SignOrDrop::SignOrDrop()
    : BioPanel("SignOrDrop"), keepCard(addCard(*this, 0, "edit", theme::good, "留下他")),
      dropCard(addCard(*this, 1, "leave", theme::bad, "让他离队")),
      DropCost(addCardText(dropCard, "DropCost")) {
    heading("合同生效中", 8);
    addCardText(keepCard, "", "新合同将取代现有合同，\n年薪不能低于现在");
    hide();
}

} // namespace zelvor
