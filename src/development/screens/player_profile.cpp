// The player profile over a list: its tabs, its buttons, and the steps from player to player.
#include "data/numbers.h"
#include "development/perks.h"
#include "development/screens/player_bio.h"
#include "development/training.h"
#include "personnel/offer_terms.h"
#include "personnel/standing_offer.h"
#include "shell/app.h"
#include "shell/message_box.h"
#include "shell/person_rows.h"
#include "shell/routes.h"

namespace zelvor {
namespace {

// Valid only while the profile is open on `SplashPage3`.
PlayerBio& bioOf(App& app) {
    return *app.screen.SplashPage3.shown<PlayerBio>();
}

// Looked up afresh on each call, so handlers wired once follow the selection from player to
// player. `selection.PID` must be set.
PlayerRecord& shownPlayer(App& app) {
    return app.league.player(*app.selection.PID);
}

/// Removes what a tab has laid over the profile.
void clearDrawings(App& app) {
    app.screen.ClearTouchListen4();
    app.screen.ClearDisplayArray3();
    app.screen.ClearSplashPage4();
}

void showTraitBadges(App& app) {
    // The badges are new objects after each update, so their handlers have to be attached again.
    // The explanation stays up only while the badge is held.
    for (TraitMC* badge : bioOf(app).Stats.UpdateTraitDisplay(shownPlayer(app))) {
        badge->Btn.onPress(
            [&app, badge] { app.screen.SplashPage4.put<TraitInfoMC>(badge->trait); });
        badge->Btn.onRelease([&app] { app.screen.ClearSplashPage4(); });
    }
}

void UpdateFormDisp(App& app) {
    bioOf(app).Form.UpdateFormDisp(shownPlayer(app), app.league.vars.GamesPerTeam);
}

/// A long career opens on its newest seasons.
void UpdateCareerHighsDisp(App& app) {
    const PlayerRecord& player = shownPlayer(app);
    bioOf(app).Career.fill(player);
    ui::RowList& rows = app.screen.ArrayDisp3;
    for (const CareerSeason& season : player.Career)
        rows.add<PlayerStatsBioCareerStats>(app.league, season, rows.size());
    app.screen.careerScroller.layStrip(bands::DisplayCareerStatsDragListen);
    app.screen.careerScroller.reveal(rows.size() - 1);
}

ContractPanel contractPanelFor(const League& league, const PlayerRecord& player) {
    // The order matters: a player under the user's contract gets that panel whatever offer is on
    // record. Only then does a standing offer count, and everyone else gets the contract page.
    if (underUserContract(league, player))
        return ContractPanel::SignOrDrop;
    return league.isUser(player.OfferTeam) ? ContractPanel::RetractOffer
                                           : ContractPanel::ContractPage;
}

bool tabOpens(const League& league, const PlayerRecord& player, BioTab tab) {
    // A rookie has no training before his first season, unless he has changed teams since.
    if (tab == BioTab::Form)
        return player.HasTraining;
    if (tab == BioTab::Contract)
        return league.vars.SeasonPhase != SeasonPhase::RetiredTask && !player.RetiredYear;
    return true;
}

void selectTab(App& app, BioTab tab) {
    // A closed tab is refused before anything is cleared, so the current tab stays as it was.
    if (!tabOpens(app.league, shownPlayer(app), tab))
        return;
    // Badge texts and season rows lie outside the sheet, so hiding a panel would not remove them.
    clearDrawings(app);
    PlayerBio& bio = bioOf(app);
    bio.markTab(tab);
    switch (tab) {
    case BioTab::Stats:
        showTraitBadges(app);
        return bio.showPanel(bio.Stats.name());
    case BioTab::Perks:
        return bio.showPanel(bio.Perks.name());
    case BioTab::Form:
        UpdateFormDisp(app);
        return bio.showPanel(bio.Form.name());
    case BioTab::Career:
        UpdateCareerHighsDisp(app);
        return bio.showPanel(bio.Career.name());
    case BioTab::Contract:
        // The panel here depends on the player, while the other tabs have one fixed panel each.
        return ShowContractPanel(app, contractPanelFor(app.league, shownPlayer(app)));
    }
}

/// No choice made for the player shown before carries over.
void presentPlayer(App& app) {
    // The data is brought up to date before the views that show it, and the tab is chosen last.
    // Stats is open for every player, so this choice cannot be refused.
    bioOf(app).Form.FormStat = Rating::InsideAttempts;
    UpdateContractVariables(app.league, *app.selection.PID);
    UpdateContractView(app);
    UpdatePlayerBioDisplay(app);
    selectTab(app, BioTab::Stats);
}

/// Passes over the staff in the list of the retired, for at most one lap.
void cyclePlayers(App& app, int step) {
    const ui::RowList& rows = app.screen.ArrayDisp1;
    for (int moved = 1; moved <= rows.size(); ++moved) {
        // Counted from the starting row, which does not change during the search. With 10 rows,
        // one step back from row 0 gives row 9. The last try lands on the starting row itself, and
        // if every row is staff, nothing changes.
        const int row = wrapped(app.selection.row + moved * step, rows.size());
        if (isStaffRow(rows[row]))
            continue;
        // Row and player id are set together, since the next search starts from the row and the
        // profile reads the id.
        app.selection.row = row;
        app.selection.PID = rows[row].Ident;
        return presentPlayer(app);
    }
}

void FncBuyPerk(App& app, Perk perk) {
    // On refusal only the message appears. After a purchase the whole sheet is refreshed,
    // including the games left on the card.
    if (!buyPerk(app.league, *app.selection.PID, perk))
        return AddAlertPage(app, "Not Enough Funds", perkRefusal(perk));
    UpdatePlayerBioDisplay(app);
}

void FncRetractOffer(App& app) {
    retractOffer(app.league, *app.selection.PID);
    UpdateContractView(app);
    UpdatePlayerBioDisplay(app);
    // With the offer gone its panel no longer applies, so the contract page takes its place under
    // the tab that is already marked.
    ShowContractPanel(app, ContractPanel::ContractPage);
    AddAlertPage(app, "收回要约", "该报价已收回，你和这个球员关系变差了.");
}

void EndPlayerViewing(App& app) {
    // The overlays are not part of the profile's page and would stay on screen after it is
    // removed.
    clearDrawings(app);
    app.screen.SplashPage3.remove();
}

void wireForm(App& app, FormPanel& form) {
    form.ratingStepper.onStep([&app, &form](int step) {
        form.stepRating(step);
        UpdateFormDisp(app);
    });
    // Only the sign of the step counts, and it moves the training of the rating on display, not of
    // all ratings.
    form.trainingStepper.onStep([&app, &form](int step) {
        (step > 0 ? raiseTraining : lowerTraining)(shownPlayer(app), form.FormStat);
        UpdateFormDisp(app);
    });
}

} // namespace

// Handlers are wired once per opening and look up the player when pressed, so paging through the
// list needs no rewiring. The contract panels are added before `presentPlayer`, which refreshes
// the contract view.
void ShowPlayerProfile(App& app) {
    auto& bio = app.screen.SplashPage3.put<PlayerBio>(app.league);
    bio.onClose([&app] { EndPlayerViewing(app); });
    for (BioTab tab : allOf<BioTab>())
        bio.tabButtons[tab]->onPress([&app, tab] { selectTab(app, tab); });
    bio.Stats.CyclePlayersPlus.onPress([&app] { cyclePlayers(app, +1); });
    bio.Stats.CyclePlayersMinus.onPress([&app] { cyclePlayers(app, -1); });
    for (Perk perk : allOf<Perk>())
        bio.Perks.buy[perk]->onPress([&app, perk] { FncBuyPerk(app, perk); });
    wireForm(app, bio.Form);
    bio.RetractOffer.Retract.onPress([&app] { FncRetractOffer(app); });
    AddContractPanels(app, bio);
    presentPlayer(app);
}

void UpdatePlayerBioDisplay(App& app) {
    PlayerRecord& player = shownPlayer(app);
    // This refresh also writes to the league: showing the player marks his new traits as seen.
    player.NewTraitCount = 0;
    PlayerBio& bio = bioOf(app);
    bio.fill(app.league, player);
    // Uses the same test as `selectTab`, so the dimmed tabs are exactly those that refuse a press.
    for (BioTab tab : allOf<BioTab>())
        bio.tabButtons[tab]->setAlpha(tabOpens(app.league, player, tab) ? 1 : theme::inertAlpha);
}

void ShowContractPanel(App& app, ContractPanel panel) {
    // Indexed by the value of `ContractPanel`, so the order must match that enum, and each text
    // must equal the name of its panel.
    constexpr std::string_view names[] = {"ContractPage", "SignOrDrop", "RetractOffer"};
    bioOf(app).showPanel(names[static_cast<int>(panel)]);
}

} // namespace zelvor
