// The user's regular season, a game to a card, and the commands that start a run of games.
#include "data/numbers.h"
#include "league/person_text.h"
#include "league/schedule.h"
#include "match/run.h"
#include "match/screens/game_marks.h"
#include "shell/app.h"
#include "shell/crest.h"
#include "shell/hub_frame.h"
#include "shell/marks.h"
#include "shell/message_box.h"
#include "shell/routes.h"
#include "ui/controls.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

// The caption strip above the two starting fives. The captions and the player rows both take their
// columns from it, so they stay aligned when it is moved.
constexpr ui::Rect fives{10, 238, 940, 24};

/// One team's half of the card.

struct TeamHalf {
    Crest crest;
    ui::Text &city, &club, &score;
};

// Holds what stays on screen while the user steps through his games. The players' rows are not
// part of it: `showTeam` adds them to `ArrayDisp2`, which is cleared for each game.
struct ScheduleMC : ui::Symbol {
    ScheduleMC() : Symbol("ScheduleMC") {
        headerTitle("", 300, "赛程");
        label("VS", {450, 108, 60, 40}, theme::strong.in(theme::dim).centred());
        arrows.value.setStyle(theme::figure);
        for (Side side : bothSides) {
            const ui::Rect line = fives.column(static_cast<int>(side), 2, 10).inset(12, 0);
            label(side == Side::Home ? "主队首发" : "客队首发", line);
            label("场均得分", line, theme::caption.right());
        }
    }

    Crest addCrest(std::string name, ui::Rect frame) {
        return {*this, std::move(name), frame, 22, 8};
    }

    int shownGame = 0; ///< Among the user's, from 0.

    ui::Plate& band = headerBand();
    ui::Stepper& arrows = add<ui::Stepper>(ui::Rect{340, 12, 280, 48},
                                           ui::Stepper::Names{"PrevGame", "GameNumber", "NextGame"},
                                           ui::Stepper::Look::Arrows);
    ui::Text& Progress = headerNote("Progress", 300);

    ui::Plate& card = plate({10, 82, 940, 150});
    TeamHalf home{addCrest("LogoMC1", {28, 109, 96, 96}),
                  text("Home", {134, 102, 210, 44}, theme::title.sized(30).right()),
                  text("HomeClub", {134, 146, 210, 24}, theme::body.in(theme::dim).right()),
                  text("HomeScore", {354, 98, 100, 58}, theme::headline.centred())};
    TeamHalf away{addCrest("LogoMC2", {836, 109, 96, 96}),
                  text("Away", {616, 102, 210, 44}, theme::title.sized(30)),
                  text("AwayClub", {616, 146, 210, 24}, theme::body.in(theme::dim)),
                  text("AwayScore", {506, 98, 100, 58}, theme::headline.centred())};
    ui::Text& Attendance = text("Attendance", {380, 154, 200, 20}, theme::caption.centred());
    ui::Text& Arena = text("Arena", {280, 178, 400, 24}, theme::body.centred());
    ui::Text& City = text("City", {280, 202, 400, 20}, theme::caption.centred());

    ui::Button& Simulate = button("Simulate", {10, 488, 465, 52}, "模拟到这一场");
    ui::Button& Watch = button("Watch", {485, 488, 465, 52}, "逐场观看到这一场");
};

// One starter under his team's caption. The strip ends at y 262, so the fifth row starts at 262 +
// 4 * 44 = 438 and ends at 478, just above the buttons at 488.
struct ShedulePlayersMC : ui::Row {
    ShedulePlayersMC(Side side, int place)
        : Row("ShedulePlayersMC",
              ui::Rect{fives.x, fives.bottom() + 44 * place, fives.w, 40}.column(
                  static_cast<int>(side), 2, 10)) {
        setBackground(theme::panel);
        showChip(Position, placeLabel(place));
    }

    ui::Text& Position = text("Position", {10, 6, 44, 28});
    ui::Text& Name = text("Name", {66, 0, 280, 40}, theme::strong);
    ui::Text& PTS = text("PTS", {353, 0, 100, 40}, theme::body.right());
};

// Fills one half of the card and adds that team's starters below it. `ArrayDisp2` must have been
// cleared beforehand, because rows are only added here.
void showTeam(App& app, const TeamHalf& half, Side side, TeamId id) {
    const TeamRecord& team = app.league.team(id);
    half.city.set(team.CityName, app.league.isUser(id) ? theme::accent : theme::ink);
    half.club.set(team.ClubName);
    half.crest.show(team.LogoImage);
    half.crest.logo.setGlow(true);

    const auto& roster = app.league.roster(id);
    // The starters are the first five of the roster; a shorter roster gives fewer rows.
    for (int place = 0; place < std::min<int>(playersOnCourt, std::ssize(roster)); ++place) {
        const PlayerRecord& player = app.league.player(roster[place]);
        // Dashes take the place of the average when `ratio` gives nothing to show.
        const auto points = ratio(player.Season.Points, player.Season.Games);
        auto& row = app.screen.ArrayDisp2.add<ShedulePlayersMC>(side, place);
        row.Name.set(shortName(player));
        row.PTS.set(points ? fixed(points, 1) + "分" : "--  ");
    }
}

void UpdateScheduleDisplay(App& app, ScheduleMC& page, int game) {
    // Each element is an index into `league.Schedule`, while `game` counts only the user's games.
    // With rows of 0, 3 and 7, game 1 is `Schedule[3]`.
    const std::vector<int> rows = userScheduleRows(app.league);
    // Returning here also protects the clamp below, whose upper bound would be -1 for an empty
    // list.
    if (rows.empty())
        return;
    // The arrows simply pass the shown game plus their step, so stepping past an end is stopped
    // here: with 82 games, a request for 82 shows 81 and one for -1 shows 0.
    page.shownGame = std::clamp<int>(game, 0, std::ssize(rows) - 1);
    const ScheduleEntry& entry = app.league.Schedule[rows[page.shownGame]];

    page.arrows.value.set(fmt::format("比赛 {}", page.shownGame + 1));
    page.Progress.set(
        fmt::format("已赛 {} / {} 场", app.league.userTeam().gamesPlayed(), rows.size()));
    page.City.set(app.league.team(entry.HomeTeamId).LocationText);
    page.Arena.set(app.league.team(entry.HomeTeamId).ArenaName);
    // Games not yet played get empty texts, as the page is reused and would otherwise keep the
    // score of the game shown before.
    page.home.score.set(entry.played() ? std::to_string(entry.HomeScore) : "");
    page.away.score.set(entry.played() ? std::to_string(entry.AwayScore) : "");
    page.Attendance.set(entry.played() ? entry.AttendanceText : "");

    // Without this, the starters of each game would be added on top of those of the previous one.
    app.screen.ClearDisplayArray2();
    showTeam(app, page.home, Side::Home, entry.HomeTeamId);
    showTeam(app, page.away, Side::Away, entry.AwayTeamId);
}

/// Plays the league up to and including the user's `game`. A simulation aims at that game even
/// when the roster is too short for it; watching only once it will run.
void runUpTo(App& app, int game, RunMode mode) {
    League& league = app.league;
    const bool simulated = mode == RunMode::SimulateAll;
    const std::vector<int> rows = userScheduleRows(league);
    // `game` counts among the user's games and must be a valid index unless the list is empty, in
    // which case the target is 0. The page passes its clamped `shownGame`.
    const int target = rows.empty() ? 0 : rows[game];
    if (simulated)
        league.vars.RunTargetIndex = target;
    // Stopping here leaves `RunMode` as it was and starts no run; the user gets only the message.
    if (std::ssize(league.userRoster()) < minPlayersToPlay)
        return AddAlertPage(app, "必须有更多球员",
                            simulated ? "你没有足够的球员，你必须需要9名球员来进行比赛."
                                      : "你没有足够的球员，你必须要9个球员来参加比赛.");
    league.vars.RunTargetIndex = target;
    // The target and the mode have to be stored before `Game`, which is handed nothing but the
    // app.
    league.vars.RunMode = mode;
    Game(app);
}

} // namespace

// Builds the page afresh and opens it at the user's next game. The display is filled last, once
// the page and its handlers exist.
void ViewSchedule(App& app) {
    app.screen.ClearScreen();
    LoadBackgroundImage(app);
    auto& page = app.screen.SplashPage.put<ScheduleMC>();
    page.arrows.onStep(
        [&app, &page](int step) { UpdateScheduleDisplay(app, page, page.shownGame + step); });
    // The handlers read `shownGame` when pressed, so the run goes to the game then on the card and
    // not to the one the page opened with.
    page.Simulate.onPress([&app, &page] { runUpTo(app, page.shownGame, RunMode::SimulateAll); });
    page.Watch.onPress([&app, &page] { runUpTo(app, page.shownGame, RunMode::SimulateCpu); });
    LoadMenu(app);
    UpdateScheduleDisplay(app, page, nextUserGame(app.league));
}

// Runs through the user's next game without opening the schedule. In the playoffs it opens the
// playoff tree instead and starts nothing.
void FncQuickSimulate(App& app) {
    if (app.league.inPlayoffs())
        FncPlayoffTree(app);
    else
        runUpTo(app, nextUserGame(app.league), RunMode::SimulateAll);
}

} // namespace zelvor
