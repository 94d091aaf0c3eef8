// The three save-slot cards of the main menu.
#pragma once

#include "ui/symbol.h"

namespace zelvor {

struct App;
struct SlotSummary;

struct SlotCard : ui::Button {
    SlotCard(int slot, ui::Rect box);

    void fill(const SlotSummary& summary);

    const int number;
    ui::Picture& LogoMC1 = picture("LogoMC1", {box().w - 60, 10, 46, 46});
    ui::Text& Slot = text("Slot", area().inset(14, 60), theme::strong.in(theme::dim).centred());
    ui::Text& Team = text("Team", {16, 58, box().w - 32, 50}, theme::title.sized(20).wrapped());
    ui::Symbol& figures = group("", {16, 110, box().w - 32, 50});
    ui::Text& Year = figures.figure("Year", figures.area().column(0, 2), "赛季", theme::strong);
    ui::Text& Record = figures.figure("Record", figures.area().column(1, 2), "战绩", theme::strong);
};

/// Opens the chooser of a home city or of a team, for a career to be saved in `slot`.
void LaunchThisType(App& app, int slot, bool newFranchise);

/// Continues the career in `slot`, if there is a sound one.
void FncSlotLoad(App& app, int slot);

} // namespace zelvor
