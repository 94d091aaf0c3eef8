// The two panels of a profile's contract tab, which players and coaches share.
#pragma once

#include "league/game_variables.h"
#include "shell/bio_sheet.h"
#include "shell/selection.h"

namespace zelvor {

/// The form on which the user composes an offer.
struct ContractPage : BioPanel {
    explicit ContractPage(PersonKind kind);

    void fill(const ContractOffer& offer, double desire, bool affordable);

    ui::Stepper &Years, &Wage, &Role;
    ui::Stepper* Option; ///< Null for a coach.
    ui::LabelledBar &Desire, &Interest;
    ui::Text& QV = text("QV", {24, 384, 290, 52}, theme::strong.in(theme::gold));
    ui::Button& Offer = button("Offer", {332, 384, 240, 52}, "提交报价", theme::accentButton);
};

/// The choice for someone under contract with the user.
struct SignOrDrop : BioPanel {
    SignOrDrop();

    ui::Symbol &keepCard, &dropCard;
    ui::Button& Resign = keepCard.button("Resign", {20, 312, 236, 52}, "续约", theme::accentButton);
    ui::Button& Drop = dropCard.button("Drop", {20, 312, 236, 52}, "解约", theme::dangerButton);
    ui::Text& DropCost; ///< What a release would cost.
};

} // namespace zelvor
