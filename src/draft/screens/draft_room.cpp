/*
 * Runs the draft screen on a repeating timer: a tick steps the draft, reports a pick if one was
 * made and ends in carryOn, which decides whether the timer goes on. The user's pick enters
 * through FncRookiesBtn2Bio and joins the same path, so both kinds of pick refresh the screen
 * alike. The league holds the round, pick and turn, while app.draftRoom holds the order, the timer
 * and the text of the latest pick. The header must be on display before a step is taken, because
 * the updates look it up on the screen.
 */
#include "draft/screens/draft_room.h"

#include "draft/draft.h"
#include "draft/rollover.h"
#include "draft/screens/amateur_profile.h"
#include "draft/screens/rookie_rows.h"
#include "league/person_text.h"
#include "shell/app.h"
#include "shell/hub_frame.h"
#include "shell/routes.h"
#include "shell/side_panel.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

constexpr std::chrono::milliseconds timePerPick{800};

struct DraftHeader : ui::Symbol {
    DraftHeader() : Symbol("DraftHeader") { latest.setBackground(theme::panel); }

    ui::Plate& band = headerBand(theme::slimHeaderHeight);
    ui::Text& title = label("选秀大会", {20, 4, 130, 54}, theme::title);
    ui::Text& Round = figure("Round", {170, 6, 64, 50}, "轮次");
    ui::Text& Pick = figure("Pick", {240, 6, 64, 50}, "顺位");
    ui::Text& Team = figure("Team", {316, 6, 190, 50}, "正在选择");
    ui::Text& Turn = text("Turn", {520, 10, 430, 42}, theme::body.bold().centred());

    // Must stay declared ahead of the two texts below: members are initialised in order of
    // declaration, and both texts are created inside this group.
    ui::Symbol& latest = group("", {670, 548, 280, 84});
    ui::Text& latestCaption = latest.label("上一个选择", {14, 6, 252, 22});
    ui::Text& LatestPick = latest.text("LatestPick", {14, 28, 252, 50}, theme::body.wrapped());
};

void updateHeader(App& app) {
    const League& league = app.league;
    const bool usersTurn = league.vars.UserOnClock;
    const std::string& latestPick = app.draftRoom->latestPick;
    DraftHeader& header = *app.screen.FGImage.shown<DraftHeader>();
    header.Round.set(league.vars.CurrentDraftRound);
    header.Pick.set(league.vars.CurrentPickNumber);
    header.Team.set(league.team(teamOnClock(league, app.draftRoom->order)).CityName,
                    usersTurn ? theme::accent : theme::ink);
    header.Turn.set(usersTurn ? "轮到你了! 点选一名新秀, 在球员资料中选择他" : "请等待其他球队选择",
                    usersTurn ? theme::accent : theme::dim);
    header.Turn.setPlate(usersTurn ? theme::accentPlate : theme::none);
    header.LatestPick.set(latestPick.empty() ? "--" : latestPick);
    // The button belongs to the side panel that the rookie list adds, so the list has to be built
    // before the header is updated.
    app.screen.SplashPage5.shown<PlayerBioSideScreen>()->BioBtn.setStyle(
        usersTurn ? theme::accentButton : theme::button);
}

// Call it after the pick is recorded, since the team is read from the rookie's own TeamId. The
// text is kept in the room and not in the header, so it survives a rebuild of the screen.
void announcePick(App& app, int id) {
    const PlayerRecord& rookie = app.league.rookie(id);
    app.draftRoom->latestPick = fmt::format("{}: {} ({})", app.league.team(rookie.TeamId).CityName,
                                            shortName(rookie), textOf(rookie.Position));
    // A rookie hidden by the position filter has no row, and then only the text changes.
    for (const auto& row : app.screen.ArrayDisp1)
        if (row->Ident == id)
            dynamic_cast<RookiePlayerDisp&>(*row).showDraftStatus(app.league, rookie);
}

void EndTheDraft(App& app) {
    closeDraft(app.league);
    FreeAgency(app);
}

/// What follows every step: the timer runs exactly while a computer team is to pick.
void carryOn(App& app) {
    Timer& timer = app.draftRoom->DraftTimer;
    if (draftIsOver(app.league) || app.league.vars.UserOnClock)
        timer.stop();
    else
        timer.start();

    // Ends here without a refresh, as EndTheDraft closes the draft and moves on to FreeAgency.
    if (draftIsOver(app.league))
        return EndTheDraft(app);
    updateHeader(app);
    updateAmateurProfile(app);
}

void DraftTick(App& app) {
    // A step may yield no pick. carryOn still runs, so a change of turn reaches the header and can
    // stop the timer.
    if (const std::optional<int> picked = stepDraft(app.league, app.draftRoom->order, app.random))
        announcePick(app, *picked);
    carryOn(app);
}

} // namespace

DraftRoom::DraftRoom(App& app)
    : DraftTimer(app.scheduler, timePerPick, Timer::Kind::Repeating, [&app] { DraftTick(app); }) {}

void TheDraft(App& app) {
    // Cleared before the screen is built, so that the header opens with "--" and not with a pick
    // from an earlier draft.
    app.draftRoom->latestPick.clear();
    UpdateDraftListofplayers(app);
    // Started whoever picks first; carryOn stops it on the first tick that finds the user on the
    // clock.
    app.draftRoom->DraftTimer.start();
}

// Rebuilds the screen without touching the timer or the latest pick, so it also serves in the
// middle of a draft.
void UpdateDraftListofplayers(App& app) {
    app.league.vars.ScreenMode = ScreenMode::DraftRoom;
    app.screen.ClearScreen();
    LoadBackgroundImage(app);
    TradeDraftScoutingDispRookies(app, bands::DisplayPlayerDragListenDraft);
    app.screen.FGImage.put<DraftHeader>();
    updateHeader(app);
}

void FncRookiesBtn2Bio(App& app) {
    const int id = *app.selection.PID;
    // The pick comes first, because announcePick reads the team it gives the rookie; carryOn then
    // restarts the timer if a computer team is next.
    draftForUser(app.league, app.draftRoom->order, id);
    app.screen.SplashPage3.remove();
    announcePick(app, id);
    carryOn(app);
}

std::string turnText(const App& app) {
    const League& league = app.league;
    const TeamRecord& team = league.team(teamOnClock(league, app.draftRoom->order));
    return fmt::format("第{}轮第{}顺位: {}", league.vars.CurrentDraftRound,
                       league.vars.CurrentPickNumber,
                       league.vars.UserOnClock ? "轮到你了!" : team.CityName + " 正在选择");
}

std::string pickText(const League& league, const PlayerRecord& rookie) {
    return fmt::format("已在第{}轮第{}顺位被 {} 选中", rookie.DraftRound, rookie.DraftPick,
                       league.team(rookie.TeamId).CityName);
}

} // namespace zelvor
