// The profile's shop of perks: what each does and costs, and how long it still runs.
#pragma once

#include "league/league.h"
#include "shell/bio_sheet.h"

namespace zelvor {

struct PerksPanel : BioPanel {
    explicit PerksPanel(const League& league);

    void fill(const PlayerRecord& player);

    EnumArray<Perk, ui::Button*> buy;

private:
    void addCard(Perk perk, ui::Rect box, int gamesPerTeam);

    EnumArray<Perk, ui::Text*> gamesLeft_;
};

/// What the message box says when the funds do not cover a perk.
std::string_view perkRefusal(Perk perk);

} // namespace zelvor
