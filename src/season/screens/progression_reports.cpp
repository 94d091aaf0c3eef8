/*
 * Shows how players and then staff have changed, one team at a time. Each report clears the
 * screen, puts a Report in BGImage and hands pageTeams a function that fills ArrayDisp2 for one
 * team; the stepper runs that function again for the next team. The Advance button carries control
 * onward, from the players to the staff and from there to StartPreSeason. Both reports write their
 * figures through showChange.
 */
#include "season/screens/progression_reports.h"

#include "data/numbers.h"
#include "league/person_text.h"
#include "personnel/staff.h"
#include "season/progression.h"
#include "shell/app.h"
#include "shell/routes.h"
#include "ui/controls.h"
#include "ui/table.h"

#include <algorithm>

namespace zelvor {
namespace {

// Starts lower than `staffRows` to leave room for the captions, which stand at y 110 - 32 = 78.
// Both areas end at y 630.
constexpr ui::Rect playerRows{10, 110, 940, 520};
constexpr ui::Rect staffRows{10, 84, 940, 546};
// Rosters of up to 11 keep this pitch, as 11 * 44 = 484 fits in 520; with 13 players the pitch
// falls to 520 / 13 = 40.
constexpr double widestRowPitch = 44;

/// A change must pass these to be coloured.
constexpr double notablePlayerChange = 2, notableStaffChange = 1;

/// After the name come the `grownRatings`. A coach's skills take the same names, in their order.
constexpr ui::Column playerColumns[] = {
    {"player", "球员", 136, ui::Align::Left},
    {"Ins", "篮下"},
    {"Out", "外线"},
    {"InP", "篮下准"},
    {"OP", "外线准"},
    {"OR", "前场板"},
    {"DR", "后场板"},
    {"Pass", "传球"},
    {"Stl", "抢断"},
    {"Blk", "盖帽"},
    {"Stm", "体力"},
    {"Def", "防守"},
    {"FBrk", "快攻"},
    {"FTP", "罚球"},
    {"BSec", "护球"},
};

void showChange(ui::Text& text, double change, double notable) {
    constexpr ui::Color gain{0x009900}, loss{0x990000}, lossPlate{0xFBDDDD};
    text.set(withSign(change, 1));
    // The bound itself is not notable: for a player 2 stays plain, 2.5 turns green and -2.5 red.
    if (std::abs(change) <= notable)
        return;
    text.setStyle(text.style().bold().in(change > 0 ? gain : loss));
    text.setPlate(change > 0 ? theme::paleGreen : lossPlate);
}

struct Report : ui::Symbol {
    Report(std::string name, std::string_view title, std::string_view note, std::string_view onward)
        : Symbol(std::move(name)) {
        setBackground(theme::ground, 0);
        headerTitle("", 300, title);
        headerNote("", 300, note);
        Advance.caption().set(onward);
    }

    /// Opens on the user's team and pages round the league. `addRows` fills list 2 for a team.
    void pageTeams(App& app, void (*addRows)(App&, TeamId)) {
        const auto page = [this, &app, addRows](int step) {
            shown = wrapped(shown + step, app.league.teamCount());
            teamPager.value.set(app.league.team(shown).CityName);
            // Must come before `addRows`, which appends: the staff cards take their place from the
            // length of the list.
            app.screen.ClearDisplayArray2();
            addRows(app, shown);
            // Asked after `addRows`, so the note follows what was really listed for this team.
            nobody.show(app.screen.ArrayDisp2.empty());
        };
        // Set before page(0), which draws the team in `shown` without moving on.
        shown = app.league.vars.UserTeamId;
        teamPager.onStep(page);
        page(0);
    }

    TeamId shown = 0;
    // These initialisers add children to the symbol, so their order is the order of adding: the
    // band comes before the controls that stand on it. They run before the constructor's body,
    // which already uses Advance.
    ui::Plate& band = headerBand();
    ui::Stepper& teamPager = add<ui::Stepper>(ui::Rect{340, 12, 280, 48},
                                              ui::Stepper::Names{"PrevTeam", "Team", "NextTeam"},
                                              ui::Stepper::Look::Arrows);
    ui::Button& Advance = button("Advance", {790, 12, 160, 48}, {}, theme::accentButton);
    ui::Text& nobody = label("这支球队没有可报告的人员", {0, 320, 960, 40},
                             theme::strong.in(theme::dim).centred());
};

void UpdateProgressionsDisp(App& app, TeamId team) {
    const std::vector<PlayerId>& roster = app.league.roster(team);
    for (int index = 0; const PlayerId id : roster) {
        // The rows close up so that the longest roster fits the page.
        const double pitch = std::min(widestRowPitch, playerRows.h / std::ssize(roster));
        auto& row = app.screen.ArrayDisp2.add<ui::TableRow>(
            "PlayerProgressionMC",
            ui::Rect{playerRows.x, playerRows.y + index * pitch, playerRows.w, pitch},
            playerColumns, index);
        const PlayerRecord& player = app.league.player(id);
        row.cell(0).set(shortName(player));
        // Column 0 holds the name, so the changes start at 1. They must come in the order of
        // `playerColumns` and number no more than the 14 columns after the name.
        for (int column = 1; const double change : seasonChanges(player)) {
            ui::Text& cell = row.cell(column++);
            // Keeps the coloured plates of neighbouring rows apart; at a pitch of 44 the inset is
            // 5.5.
            cell.setBox(cell.box().inset(0, pitch / 8));
            showChange(cell, change, notablePlayerChange);
        }
        ++index;
    }
}

/// A card with a line of skills for each post: coaching, development, and scouting with prestige.
void DisplayCoachProgress(App& app, const CoachRecord& coach, std::string_view post) {
    constexpr int perLine = 5;
    ui::RowList& rows = app.screen.ArrayDisp2;
    // The card takes the next of three places by the number of cards already there, so a vacant
    // post leaves no gap.
    auto& card = rows.add<ui::Row>("PlayerProgressionMCCoach", staffRows.row(rows.size(), 3, 8));
    card.setBackground(theme::panel);
    card.label(post, {20, 54, 170, 24}, theme::body.bold().in(theme::accent));
    card.text("player", {20, 78, 170, 36}, theme::title.sized(23), shortName(coach));

    const auto addChange = [&](int place, std::string_view name, std::string_view caption,
                               double change) {
        const ui::Rect grid{200, 12, 728, card.box().h - 24};
        const ui::Rect cell = grid.row(place / perLine, 3, 6).column(place % perLine, perLine, 6);
        card.plate(cell, theme::raised, 6);
        card.label(caption, {cell.x + 10, cell.y, 74, cell.h}, theme::caption.sized(14));
        showChange(card.text(std::string(name), {cell.right() - 56, cell.y + 9, 50, cell.h - 18},
                             theme::body.centred()),
                   change, notableStaffChange);
    };
    // The first change is the prestige and the skills follow, hence `place + 1`. The same shift
    // skips the name column in `playerColumns`.
    const std::vector<double> changes = seasonChanges(coach);
    int place = 0;
    for (CoachSkill skill : allOf<CoachSkill>()) {
        addChange(place, playerColumns[place + 1].name, textOf(skill), changes[place + 1]);
        ++place;
    }
    // `place` has moved past the last skill by now, so the prestige stands right after it.
    addChange(place, "Auth", "威望", changes.front());
}

void UpdateCoachProgressionsDisp(App& app, TeamId team) {
    // The cards follow the order of `staffPosts`; a post for which `staff` gives null is passed
    // over.
    for (StaffRole post : staffPosts)
        if (const CoachRecord* coach = app.league.staff(team, post))
            DisplayCoachProgress(app, *coach, textOf(postRoles[post]));
}

void ShowCoachProgression(App& app) {
    app.screen.ClearScreen();
    auto& report = app.screen.BGImage.put<Report>("ProgressionMCCoach", "工作人员成长报告",
                                                  "各项能力今年的变化", "进入休赛期");
    report.Advance.onPress([&app] { StartPreSeason(app); });
    report.pageTeams(app, UpdateCoachProgressionsDisp);
}

} // namespace

void ShowPlayerProgression(App& app) {
    app.screen.ClearScreen();
    auto& report = app.screen.BGImage.put<Report>("ProgressionMC", "球员成长报告",
                                                  "各项能力本赛季的变化", "工作人员报告");
    report.add<ui::TableHeader>(ui::Rect{playerRows.x, playerRows.y - 32, playerRows.w, 30},
                                playerColumns);
    report.Advance.onPress([&app] { ShowCoachProgression(app); });
    report.pageTeams(app, UpdateProgressionsDisp);
}

} // namespace zelvor
