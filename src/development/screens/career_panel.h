// The profile's career tab: his origin, his best games, his seasons and his honours.
#pragma once

#include "league/league.h"
#include "shell/bio_sheet.h"
#include "ui/table.h"

namespace zelvor {

struct CareerPanel : BioPanel {
    CareerPanel();

    /// All but the seasons, which are rows of a scrolling list above the panel.
    void fill(const PlayerRecord& player);

private:
    ui::Text& originCaption_ = label("来自", {284, 6, 34, 24});
    ui::Text& From = text("From", {320, 6, 262, 24}, theme::body.sized(14));
    ui::TableRow &regularHighs_, &playoffHighs_;
    ui::Text& noSeasons_;
    ui::Text& Awards =
        text("Awards", {96, 398, 488, 50}, theme::body.sized(14).in(theme::gold).wrapped());
};

/// One archived season, placed on the canvas as line `index` of the list.
struct PlayerStatsBioCareerStats : ui::TableRow {
    PlayerStatsBioCareerStats(const League& league, const CareerSeason& season, int index);
};

} // namespace zelvor
