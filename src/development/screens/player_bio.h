// The symbol of the player profile: the shared sheet, five tabs, and the panels behind them.
#pragma once

#include "development/screens/career_panel.h"
#include "development/screens/form_panel.h"
#include "development/screens/perks_panel.h"
#include "development/screens/stats_panel.h"

namespace zelvor {

enum class BioTab { Stats, Perks, Form, Career, Contract };
template <>
inline constexpr std::size_t enumCount<BioTab> = 5;

/// The user's standing offer to a free agent.
struct RetractOfferPanel : BioPanel {
    RetractOfferPanel();

    ui::Text& Contract = text("Contract", {40, 170, 516, 70}, theme::strong.centred().wrapped());
    ui::Button& Retract = button("Retract", {178, 310, 240, 52}, "收回报价", theme::dangerButton);
};

/// The contract tab's other two panels, `ContractPage` and `SignOrDrop`, are added by
/// `AddContractPanels` (shell/routes.h).
struct PlayerBio : BioSheet {
    explicit PlayerBio(const League& league);

    /// Everything that does not wait for its tab to be chosen.
    void fill(const League& league, const PlayerRecord& player);
    void markTab(BioTab chosen);
    /// Shows the panel of this name, and hides the others.
    void showPanel(std::string_view name);

    EnumArray<BioTab, ui::Button*> tabButtons;
    StatsPanel& Stats;
    PerksPanel& Perks;
    FormPanel& Form;
    CareerPanel& Career;
    RetractOfferPanel& RetractOffer;

private:
    void layTabs(bool withPerks);
};

} // namespace zelvor
