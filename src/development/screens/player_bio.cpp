/*
 * Assembles the profile from the shared sheet, a strip of tabs and one panel behind each, and
 * fills what can be filled before a tab is chosen. The form graph, the trait badges and the career
 * are left to the code that opens those tabs. Tabs and panels are handled separately: marking a
 * tab does not show its panel.
 */
#include "development/screens/player_bio.h"

#include "data/numbers.h"
#include "development/profile_text.h"

#include <algorithm>

namespace zelvor {
namespace {

struct TabLook {
    const char *button, *label, *caption;
};

constexpr EnumArray<BioTab, TabLook> tabLooks{{{
    {"Btn1", "StatsBtn", "数据"},
    {"Btn2", "PerksBtn", "福利"},
    {"Btn3", "FormBtn", "状态与训练"},
    {"Btn4", "CareerBtn", "生涯"},
    {"Btn5", "ContractBtn", "合同"},
}}};

} // namespace

RetractOfferPanel::RetractOfferPanel() : BioPanel("RetractOffer") {
    heading("报价等待答复", 8);
    icon("", {266, 92, 64, 64}, "clock", theme::accent);
    label("收回报价会严重打击他的士气", {40, 256, 516, 24}, theme::caption.sized(15).centred());
}

PlayerBio::PlayerBio(const League& league)
    : BioSheet("PlayerBio"), Stats(add<StatsPanel>()), Perks(add<PerksPanel>(league)),
      Form(add<FormPanel>()), Career(add<CareerPanel>()), RetractOffer(add<RetractOfferPanel>()) {
    for (BioTab tab : allOf<BioTab>()) {
        const TabLook& look = tabLooks[tab];
        tabButtons[tab] =
            &add<ui::Button>(look.button, tabs, look.caption, theme::button, look.label);
    }
}

void PlayerBio::fill(const League& league, const PlayerRecord& player) {
    const bool usersOwn = league.isUser(player.TeamId);
    layTabs(usersOwn);
    // Anyone's training can be looked at, but the arrows to change it appear only for the user's
    // own players.
    Form.trainingStepper.less.show(usersOwn);
    Form.trainingStepper.more.show(usersOwn);

    showIdentity(player);
    // A negative `TeamId` means no team, and must not be looked up.
    crest.show(player.TeamId >= 0 ? league.team(player.TeamId).LogoImage : std::nullopt);
    Team.set(profileTeamText(league, player));
    Contract.set(profileContractText(league, player));
    showAbilities(player);

    Stats.fill(player);
    Perks.fill(player);
    RetractOffer.Contract.set(league.isUser(player.OfferTeam)
                                  ? "你可以收回你对这个球员的提议: " + plain(player.OfferSalary) +
                                        "每年百万美元."
                                  : "");
}

void PlayerBio::layTabs(bool withPerks) {
    // Visibility is settled before the count, because the visible tabs share the full strip: five
    // for the user's own player, four wider ones otherwise.
    tabButtons[BioTab::Perks]->show(withPerks);
    const auto count = std::ranges::count_if(tabButtons, &ui::Node::visible);
    for (int place = 0; ui::Button * tab : tabButtons) {
        if (!tab->visible())
            continue;
        tab->setBox(tabs.column(place++, count, 6));
        // The caption has its own box, which does not follow when the button is resized.
        tab->caption().setBox(tab->area());
    }
}

void PlayerBio::markTab(BioTab chosen) {
    for (BioTab tab : allOf<BioTab>())
        markBioTab(*tabButtons[tab], tab == chosen);
}

void PlayerBio::showPanel(std::string_view name) {
    for (const auto& child : children())
        if (child->box() == page)
            child->show(child->name() == name);
}

} // namespace zelvor
