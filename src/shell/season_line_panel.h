// The panel of a profile that shows a player's regular season so far, and his injury.
#pragma once

#include "shell/bio_sheet.h"

namespace zelvor {

struct SeasonLinePanel : BioPanel {
    struct Layout {
        ui::Rect averages; ///< Six tiles, in `averageRows` rows.
        int averageRows = 1;
        ui::Rect shooting; ///< Three cards side by side.
    };

    explicit SeasonLinePanel(const Layout& layout);

    void fill(const PlayerRecord& player);

private:
    struct ShootingCard {
        ui::Text *fraction, *made, *attempts;
    };

    ui::Text& Injury = text("Injury", {250, 8, 332, 24}, theme::body.bold().right().in(theme::bad));
    std::vector<ui::Text*> averages_;
    std::vector<ShootingCard> shooting_;
};

} // namespace zelvor
