// The profile's first tab: the regular season so far, the trait badges, and the step buttons.
#pragma once

#include "development/screens/trait_badge.h"
#include "shell/season_line_panel.h"

namespace zelvor {

struct StatsPanel : SeasonLinePanel {
    StatsPanel();

    /// Replaces the badges by one for each trait he holds, and hands them back to be wired.
    std::vector<TraitMC*> UpdateTraitDisplay(const PlayerRecord& player);

    ui::Button& CyclePlayersMinus =
        button("CyclePlayersMinus", {14, 394, 280, 46}, "上一名球员").withIcon("left");
    ui::Button& CyclePlayersPlus =
        button("CyclePlayersPlus", {302, 394, 280, 46}, "下一名球员").withIcon("right");

private:
    ui::Text& traitHint_ = label("", {250, 236, 332, 24}, theme::caption.right());
    ui::Symbol& badges_ = group("", {14, 268, 568, 112});
};

} // namespace zelvor
