// The coach profile over a list: its tabs, the steps from coach to coach, and the contract talks.
#include "data/numbers.h"
#include "personnel/offer_terms.h"
#include "personnel/screens/coach_bio.h"
#include "personnel/screens/offer_messages.h"
#include "personnel/screens/staff_screen.h"
#include "shell/app.h"
#include "shell/message_box.h"
#include "shell/person_rows.h"
#include "shell/routes.h"
#include "shell/side_panel.h"

namespace zelvor {
namespace {

// Works only while the profile is up: what SplashPage3 shows is dereferenced at once, so
// ShowCoachProfile must have put the page there first.
CoachBio& bioOf(App& app) {
    return *app.screen.SplashPage3.shown<CoachBio>();
}

// PID must hold a person here. The result refers to the league's own record, so it shows later
// changes to that record.
const CoachRecord& shownCoach(App& app) {
    return app.league.coach(*app.selection.PID);
}

// Weighs the live offer before drawing, because fill reads the interest from that same offer. The
// wage counts as affordable while the cost is at most TeamFunds, so an offer that takes the last
// of the money is not red.
void CoachUpdateContractView(App& app) {
    const CoachRecord& coach = shownCoach(app);
    ContractOffer& offer = app.league.vars.offer();
    weighOffer(coach, offer);
    bioOf(app).offerPage.fill(offer, coach.Morale,
                              offerCost(app.league, coach, offer) <= app.league.vars.TeamFunds);
}

void UpdateCoachBioDisplay(App& app) {
    bioOf(app).fill(app.league, shownCoach(app));
    CoachUpdateContractView(app);
}

// Needed after each change of PID. The stats call comes before the drawing, so what it works out
// is on the page at once.
void presentCoach(App& app) {
    UpdateCoachStatsForBio(app.league, *app.selection.PID);
    UpdateCoachBioDisplay(app);
}

// A coach whose TeamId is below noTeam gets no contract panel; the press only hides the step
// buttons. Otherwise someone under the user's contract gets the choice to keep or release him, and
// anyone else the offer form.
void FncCoachBtn5Bio(App& app) {
    CoachBio& bio = bioOf(app);
    const CoachRecord& coach = shownCoach(app);
    if (coach.TeamId < noTeam)
        bio.CoachCycle.hide();
    else if (underUserContract(app.league, coach))
        bio.showContractPanel(&bio.choice);
    else
        bio.showContractPanel(&bio.offerPage);
}

void cycleCoaches(App& app, int step) {
    Selection& selection = app.selection;
    if (app.league.vars.ScreenMode == ScreenMode::Staff) {
        selection.PID = nextStaffMember(app.league, *selection.PID, step);
    } else {
        // The list of the retired has players too. The lap ends at the row that it began on.
        const ui::RowList& rows = app.screen.ArrayDisp1;
        // Moves at least once before testing. From row 0 with a step of +1, a player in row 1 is
        // skipped and a coach in row 2 is taken.
        do
            selection.row = wrapped(selection.row + step, rows.size());
        while (!isStaffRow(rows[selection.row]));
        // Row and PID move together, so that the next step starts from the person on display.
        selection.PID = rows[selection.row].Ident;
    }
    presentCoach(app);
}

void FncCoachOffer(App& app) {
    const CoachRecord& coach = shownCoach(app);
    // A copy, so that the message below words the terms that were submitted, whatever becomes of
    // the live offer.
    const ContractOffer offer = app.league.vars.offer();
    const CoachOfferResult result = makeCoachOffer(app.league, app.random, coach.CoachId, offer);
    if (result == CoachOfferResult::Signed) {
        // Signing leads to the unemployed list whichever screen the profile was opened from.
        ViewUnemployedList(app);
    } else {
        UpdateCoachBioDisplay(app);
        UpdateSideBarPresentation(app, coach.CoachId);
    }
    const auto [title, text] = offerMessage(result, coach, offer);
    // Comes last because ViewUnemployedList clears the screen, and the box should go up after
    // that.
    AddAlertPage(app, title, text);
}

// Talks start from the head coach's post whatever post he holds. The role is set before the
// redraw, so that the weighing and the form both see it.
void FncCoachResign(App& app) {
    offerRole(app.league.vars.offer(), OfferRole::HeadCoach);
    UpdateCoachBioDisplay(app);
    bioOf(app).showContractPanel(&bioOf(app).offerPage);
}

void FncCoachDrop(App& app) {
    // Worded before releaseCoach, because the text quotes the Salary on his record.
    const auto [title, text] = releaseMessage(shownCoach(app));
    releaseCoach(app.league, app.random, *app.selection.PID);
    FncCoachResign(app); // He can be taken back at once.
    AddAlertPage(app, title, text);
}

// The staff and retired screens are built again, while over any other list removing the page is
// enough and the list stays as it was.
void EndCoachViewing(App& app) {
    switch (app.league.vars.ScreenMode) {
    case ScreenMode::Staff:
        return ViewCoaches(app);
    case ScreenMode::RetiredList:
        return RetiredPlayers(app);
    default:
        return app.screen.SplashPage3.remove();
    }
}

void wireTalks(App& app, CoachBio& bio) {
    // Turns a function that changes one term into a step handler: a step of -1 on Wage calls
    // stepWage(offer, -1) and then weighs and draws the offer again. The function is captured by
    // value because the handler outlives this call.
    const auto stepping = [&app](auto change) {
        return [&app, change](int step) {
            change(app.league.vars.offer(), step);
            CoachUpdateContractView(app);
        };
    };
    bio.offerPage.Years.onStep(stepping(stepYears));
    bio.offerPage.Wage.onStep(stepping(stepWage));
    bio.offerPage.Role.onStep(stepping(stepPost));
    bio.offerPage.Offer.onPress([&app] { FncCoachOffer(app); });
    bio.choice.Resign.onPress([&app] { FncCoachResign(app); });
    bio.choice.Drop.onPress([&app] { FncCoachDrop(app); });
}

} // namespace

// PID must be set beforehand. The handlers look PID up when pressed, so one page serves each coach
// that is stepped to. The page is put up before presentCoach, which looks for it in SplashPage3.
void ShowCoachProfile(App& app) {
    auto& bio = app.screen.SplashPage3.put<CoachBio>();
    bio.onClose([&app] { EndCoachViewing(app); });
    bio.Btn1.onPress([&bio] { bio.showContractPanel(nullptr); });
    bio.Btn5.onPress([&app] { FncCoachBtn5Bio(app); });
    bio.CyclePlayersMinus.onPress([&app] { cycleCoaches(app, -1); });
    bio.CyclePlayersPlus.onPress([&app] { cycleCoaches(app, +1); });
    wireTalks(app, bio);
    bio.showContractPanel(nullptr);
    presentCoach(app);
}

} // namespace zelvor
