/*
 * Shows the season's figures in the upper half and a row of trait badges below, which is rebuilt
 * for each player and handed back so that the caller can attach the press handlers.
 */
#include "development/screens/stats_panel.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr SeasonLinePanel::Layout upperHalf{.averages = {14, 38, 568, 74},
                                            .shooting = {14, 120, 568, 106}};
constexpr std::size_t tilesAcross = 6;
constexpr double gap = 8;

} // namespace

StatsPanel::StatsPanel() : SeasonLinePanel(upperHalf) {
    heading("特质", 236);
}

std::vector<TraitMC*> StatsPanel::UpdateTraitDisplay(const PlayerRecord& player) {
    std::vector<Trait> held;
    std::ranges::copy_if(allOf<Trait>(), std::back_inserter(held),
                         [&](Trait trait) { return player.has(trait); });

    // Destroys the badges of the previous call, so pointers returned then must not be used any
    // more.
    badges_.removeChildren();
    traitHint_.set(held.empty() ? "" : "按住徽章查看说明");
    if (held.empty()) {
        badges_.plate(badges_.area(), theme::ground);
        badges_.label("暂无特质", badges_.area(), theme::caption.sized(15).centred());
    }
    // Badges keep the width of the tiles above until the row is full.
    const int places = static_cast<int>(std::max(held.size(), tilesAcross));
    // Four traits take four of 6 places, while eight traits share the row in 8 narrower ones.
    std::vector<TraitMC*> made;
    made.reserve(held.size());
    for (int place = 0; Trait trait : held)
        made.push_back(&badges_.add<TraitMC>(badges_.area().column(place++, places, gap), trait));
    return made;
}

} // namespace zelvor
