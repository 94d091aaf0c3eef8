/*
 * Fills the save cards of the menu from their summaries and leads from a slot into a career. A new
 * career notes its slot and loads the defaults before its chooser opens; a saved one reaches the
 * main game only once loadData reports it loaded.
 */
#include "shell/slot_cards.h"

#include "league/new_game.h"
#include "shell/app.h"
#include "shell/chooser.h"
#include "shell/message_box.h"
#include "shell/routes.h"

#include <fmt/format.h>

namespace zelvor {

SlotCard::SlotCard(int slot, ui::Rect box)
    : Button(fmt::format("Slot{}", slot), box, {}, theme::cardButton), number(slot) {
    label(std::to_string(slot), {16, 16, 32, 32}, theme::strong.in(theme::accent).centred())
        .setPlate(theme::accentPlate);
}

void SlotCard::fill(const SlotSummary& summary) {
    const bool used = summary.state == SlotState::Used;
    const bool damaged = summary.state == SlotState::Damaged;
    // A used slot empties this text, which then paints nothing and leaves the card to the team's
    // name.
    Slot.set(used      ? ""
             : damaged ? fmt::format("存档 {} 已损坏", number)
                       : fmt::format("空的存档 {}", number),
             damaged ? theme::bad : theme::dim);
    Team.set(used ? summary.CityName + " " + summary.ClubName : "");
    Year.set(summary.SeasonYear);
    Record.set(fmt::format("{} - {}", summary.Wins, summary.Losses));
    // Year and Record are written for any state, but show only with their group.
    figures.show(used);
    LogoMC1.setPng(summary.LogoImage);
}

void LaunchThisType(App& app, int slot, bool newFranchise) {
    app.league.vars.SaveSlotNumber = slot;
    LoadDefaults(app.league, app.defaults);
    if (newFranchise)
        StartNewFranchise(app);
    else
        ExistingFranchise(app);
}

void FncSlotLoad(App& app, int slot) {
    switch (app.saves.loadData(slot)) {
    case LoadResult::Loaded:
        return MainGame(app);
    case LoadResult::Damaged:
        return AddAlertPage(
            app, "存档已损坏",
            fmt::format("存档 {} 无法读取。它没有被改动，其他存档不受影响。", slot));
    case LoadResult::Empty:
        break;
    }
}

} // namespace zelvor
