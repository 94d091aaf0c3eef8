// The contract tab of the player profile: composing an offer, making it, and releasing a player.
#include "data/numbers.h"
#include "league/person_text.h"
#include "personnel/offer_terms.h"
#include "personnel/screens/contract_panels.h"
#include "personnel/screens/offer_messages.h"
#include "shell/app.h"
#include "shell/message_box.h"
#include "shell/person_rows.h"
#include "shell/routes.h"
#include "shell/side_panel.h"

namespace zelvor {
namespace {

/// The list under the profile is not built again when it closes.
void noteOnListRow(App& app, const std::string& party, const ContractOffer& offer) {
    // Rows of other types fail the cast and are skipped, and if no row matches PID nothing
    // changes.
    for (const auto& row : app.screen.ArrayDisp1)
        if (auto* player = dynamic_cast<RosterPlayerDisp*>(row.get());
            player && player->Ident == app.selection.PID)
            player->Contract.set(party + " " + termsText(offer.OfferedYears, offer.OfferedWage));
}

// Draws all that shows the player's terms: the profile, its contract tab and the side panel. The
// profile must still be up, because UpdateContractView looks for its panels.
void redraw(App& app) {
    UpdatePlayerBioDisplay(app);
    UpdateContractView(app);
    UpdateSideBarPresentation(app, app.selection.PID);
}

void FncOffer(App& app) {
    League& league = app.league;
    const PlayerId id = *app.selection.PID;
    // A copy, so that the list row and the message quote what was submitted even if makeOffer
    // alters the live offer.
    const ContractOffer offer = league.vars.offer();
    const OfferResult result = makeOffer(league, app.random, id, offer);
    // A signing marks the row with the club's name and opens the keep or release choice. An offer
    // under consideration marks it with the city's name and opens the panel for taking it back.
    // After any other result both stay as they are.
    if (result == OfferResult::Signed) {
        noteOnListRow(app, league.userTeam().ClubName, offer);
        ShowContractPanel(app, ContractPanel::SignOrDrop);
    } else if (result == OfferResult::Considered || result == OfferResult::Outbids) {
        noteOnListRow(app, league.userTeam().CityName, offer);
        ShowContractPanel(app, ContractPanel::RetractOffer);
    }
    redraw(app);
    const auto [title, text] = offerMessage(result, league.player(id), offer);
    AddAlertPage(app, title, text);
}

// Only swaps the panel: unlike the coach's version it does not set a role first.
void FncResign(App& app) {
    ShowContractPanel(app, ContractPanel::ContractPage);
}

void FncDrop(App& app) {
    // Worded first, because both the free release and the salary are read from the contract that
    // releasePlayer is about to end.
    const auto [title, text] = releaseMessage(app.league.player(*app.selection.PID));
    releasePlayer(app.league, app.random, *app.selection.PID);
    redraw(app);
    ShowContractPanel(app, ContractPanel::ContractPage);
    AddAlertPage(app, title, text);
}

} // namespace

// Must run on a profile before UpdateContractView does, since that function dereferences both
// panels added here.
void AddContractPanels(App& app, BioSheet& profile) {
    const auto stepping = [&app](auto change) {
        return [&app, change](int step) {
            change(app.league.vars.offer(), step);
            UpdateContractView(app);
        };
    };
    auto& page = profile.add<ContractPage>(PersonKind::Player);
    page.Years.onStep(stepping(stepYears));
    page.Wage.onStep(stepping(stepWage));
    page.Role.onStep(stepping(stepRole));
    // Can be dereferenced because a page made for a player has this stepper.
    page.Option->onStep(stepping(stepOption));
    page.Offer.onPress([&app] { FncOffer(app); });

    auto& choice = profile.add<SignOrDrop>();
    choice.Resign.onPress([&app] { FncResign(app); });
    choice.Drop.onPress([&app] { FncDrop(app); });
}

void UpdateContractView(App& app) {
    League& league = app.league;
    const PlayerRecord& player = league.player(*app.selection.PID);
    ContractOffer& offer = league.vars.offer();
    // Weighed before fill, which shows the interest held in the offer.
    weighOffer(league, player.PlayerId, offer);

    const BioSheet& profile = *app.screen.SplashPage3.shown<BioSheet>();
    ContractPage& page = *profile.panel<ContractPage>();
    page.fill(offer, player.SignDesire, canAfford(league, player.PlayerId, offer));
    // Set to empty as well, so that the note does not linger from a player who had the rights.
    page.QV.set(player.VeteranRights ? "老将续约条款" : "");
    // Kept up to date even while the card is hidden, so it is right whenever the card is shown. A
    // release costs nothing under the team option; otherwise this season's salary is quoted.
    profile.panel<SignOrDrop>()->DropCost.set(
        releaseIsFree(player) ? "球队选项：\n现在解约没有任何费用"
                              : "本赛季的 " + millions(player.Salary, 2) + "\n仍然计入球员工资");
}

} // namespace zelvor
