/*
 * Opens the profile over a list and connects its buttons to scouting, inviting and drafting.
 * `app.selection` is the shared state: `PID` names the player and `row` his line in the list
 * behind. The handlers defined here change the league or the selection and then call
 * `updateAmateurProfile`, which fills the open sheet afresh.
 */
#include "draft/screens/amateur_profile.h"

#include "data/numbers.h"
#include "draft/computer_pick.h"
#include "draft/draft.h"
#include "draft/screens/amateur_bio.h"
#include "draft/screens/draft_room.h"
#include "draft/screens/rookie_rows.h"
#include "draft/screens/scout_trip.h"
#include "shell/app.h"
#include "shell/message_box.h"
#include "shell/routes.h"

namespace zelvor {
namespace {

void cyclePlayers(App& app, int step) {
    const ui::RowList& rows = app.screen.ArrayDisp1;
    Selection& selection = app.selection;
    // Leafing back from row 0 leads to the last row. The id is then read from that row, since a
    // row number need not be an id.
    selection.row = wrapped(selection.row + step, rows.size());
    selection.PID = rows[selection.row].Ident;
    updateAmateurProfile(app);
}

void ScoutMore(App& app, Pool pool) {
    const int id = *app.selection.PID;
    if (!scoutForAnHour(app.league, app.random, pool, id))
        return AddAlertPage(app, "More time needed",
                            pool == Pool::Rookies ? "你再也没有时间侦查这个球员"
                                                  : "你再也没有时间去侦查这个球员了");
    // The list behind the profile has its own display of what is known, so the player's row is
    // updated too.
    app.screen.ArrayDisp1.at<RookiePlayerDisp>(app.selection.row)
        .showScouted(youngPlayer(app.league, pool, id));
    updateScoutPanel(app);
    updateAmateurProfile(app);
}

void FncJoinDraft(App& app) {
    const InviteResult result = inviteToDraft(app.league, app.random, *app.selection.PID);
    // The sheet is refreshed before the message and whatever the outcome; on acceptance this takes
    // the invitation tab away. `NotPossible` gives no message.
    updateScoutPanel(app);
    updateAmateurProfile(app);
    if (result == InviteResult::Accepted)
        AddAlertPage(app, "接受邀约", "这个球员已经加入到新秀名单了，你和这个球员的关系增加了");
    else if (result == InviteResult::Refused)
        AddAlertPage(app, "拒绝报价", "这个球员拒绝了你加入选秀的提议，关系略有下降.");
}

/// The profile hides the draft room's header, so it tells how the draft stands.
void showDraftStatus(App& app, AmateurBio& bio, int id) {
    const PlayerRecord& rookie = app.league.rookie(id);
    const bool mayDraft = userMayDraft(app.league, id);
    bio.DraftBtn.show(mayDraft);
    bio.Stats.DraftText.set(isUndrafted(rookie) ? turnText(app) : pickText(app.league, rookie),
                            mayDraft ? theme::accent : theme::dim);
}

void openProfile(App& app, Pool pool) {
    // The handlers that capture `bio` belong to its own buttons, so they last no longer than the
    // sheet.
    auto& bio = app.screen.SplashPage3.put<AmateurBio>(pool);
    bio.onClose([&app] { app.screen.SplashPage3.remove(); });
    bio.Btn1.onPress([&bio] { bio.showJoinPage(false); });
    bio.Btn5.onPress([&bio] { bio.showJoinPage(true); });
    bio.Btn2.onRelease([&app] { FncRookiesBtn2Bio(app); });
    bio.Stats.Offer.onPress([&app, pool] { ScoutMore(app, pool); });
    bio.Stats.CyclePlayersMinus.onPress([&app] { cyclePlayers(app, -1); });
    bio.Stats.CyclePlayersPlus.onPress([&app] { cyclePlayers(app, +1); });
    bio.ContractPage.Offer.onPress([&app] { FncJoinDraft(app); });
    updateAmateurProfile(app);
}

} // namespace

void ShowRookiesProfile(App& app) {
    openProfile(app, Pool::Rookies);
}

void ShowProspectsProfile(App& app) {
    openProfile(app, Pool::Prospects);
}

void updateAmateurProfile(App& app) {
    // Callers need not know whether a profile is open: without one this returns before `PID` is
    // read.
    auto* bio = app.screen.SplashPage3.shown<AmateurBio>();
    if (!bio)
        return;
    bio->fill(app.league, *app.selection.PID);
    if (app.league.vars.ScreenMode == ScreenMode::DraftRoom)
        showDraftStatus(app, *bio, *app.selection.PID);
}

} // namespace zelvor
