/*
 * Draws the screen of the user's staff: one row for each post, filled or vacant, and a button that
 * leads to the unemployed coaches. ViewCoaches sets the mode, the sort key and the selection
 * first, then clears the screen and builds it from the league's current state, so the same call
 * opens the screen and refreshes it. The mode it leaves behind decides how the coach profile steps
 * and where it returns to.
 */
#include "personnel/screens/staff_screen.h"

#include "data/numbers.h"
#include "league/person_text.h"
#include "personnel/rankings.h"
#include "personnel/staff.h"
#include "shell/app.h"
#include "shell/hub_frame.h"
#include "shell/person_rows.h"
#include "shell/routes.h"
#include "shell/side_panel.h"

namespace zelvor {
namespace {

struct PostLook {
    std::string_view icon, duty;
};

// The entries follow the order of StaffRole's values, by which they are looked up, so a new post
// needs its entry at the same place.
constexpr EnumArray<StaffRole, PostLook, staffPosts.size()> postLooks{{{
    {"whistle", "影响球队在比赛中的表现"},
    {"dumbbell", "帮助球员成长"},
    {"search", "考察新秀，寻找海外人才"},
}}};

struct CoachDisp2 : ui::Row {
    // The post's value sets the height on screen: value 2 stands 240 below the first row. Rows 112
    // high at steps of 120 leave gaps of 8.
    explicit CoachDisp2(StaffRole post)
        : Row("CoachDisp2", {10, firstRowY + 120 * static_cast<int>(post), 650, 112}) {
        setBackground(theme::panel);
        plate({16, 16, 80, 80}, theme::accentPlate, 12);
        icon("", {34, 34, 44, 44}, postLooks[post].icon, theme::accent);
        label(postLooks[post].duty, {112, 76, 260, 20}, theme::caption.sized(14));
        Position.set(textOf(postRoles[post]));
    }

    ui::Text& Position = text("Position", {112, 14, 90, 24}, theme::body.bold().in(theme::accent));
    ui::Text& Name = text("Name", {112, 38, 200, 36}, theme::title.sized(23));
    ui::Text& Age = text("Age", {316, 26, 80, 40}, theme::body.in(theme::dim));
    ui::Text& Rating = figure("Rating", {404, 26, 70, 60}, "总评", theme::figure.sized(30));
    ui::Text& Contract = figure("Contract", {482, 26, 152, 60}, "合同", theme::strong.right());
};

void DisplayCoachStats(App& app, StaffRole post) {
    auto& row = app.screen.ArrayDisp1.add<CoachDisp2>(post);
    const CoachRecord* coach = app.league.userStaff(post);
    // A vacant post keeps its row, with an invitation to hire, but the row gets no Ident.
    if (!coach) {
        row.Name.set("空的职员位置", theme::dim);
        row.Rating.set("0", theme::dim);
        row.Contract.set("点击招聘", theme::accent);
        return;
    }
    row.Ident = coach->CoachId;
    row.Name.set(shortName(*coach));
    row.Age.set("年龄: " + std::to_string(coach->Age));
    row.Rating.set(fixed(coach->Overall, 0));
    // With less than one year on the contract there are no terms to show, so the row says that he
    // is unemployed.
    row.Contract.set(coach->ContractYears >= 1 ? termsText(coach->ContractYears, coach->Salary)
                                               : "失业者");
}

} // namespace

void FncMMBtn2(App& app) {
    ViewCoaches(app);
}

void ViewCoaches(App& app) {
    const CoachId headCoach = app.league.userTeam().HeadCoachId;
    app.league.vars.ScreenMode = ScreenMode::Staff;
    // The unemployed list reads this key, so when opened from here it starts with the coaches'
    // first one.
    app.selection.StatSorter = coachKeys.front().label;
    // Without a head coach nobody is selected, even if the other posts are filled.
    app.selection.startList(PersonKind::Coach,
                            headCoach == noCoach ? std::nullopt : std::optional(headCoach));

    app.screen.ClearScreen();
    LoadBackgroundImage(app);
    app.screen.stage.add<ui::Text>("", ui::Rect{20, 80, 300, 20}, theme::caption, "工作人员");
    app.screen.stage
        .add<ui::Button>("StaffUnemployedBtn", ui::Rect{10, 480, 650, 60}, "查看待业的教练")
        .onRelease([&app] { ViewUnemployedList(app); });
    loadHeaderAndMenu(app);
    for (StaffRole post : staffPosts)
        DisplayCoachStats(app, post);
    // The selection is the head coach, so highlighting row 0 relies on staffPosts beginning with
    // his post.
    if (app.selection.PID)
        app.screen.ArrayDisp1.highlight(0);
    app.screen.mainScroller.layStrip(bands::DisplayStaffDragListen);
    // There is nothing to sort on this screen, so the panel's heading is hidden.
    addSidePanel(app).TopText.hide();
    UpdateSideBarPresentation(app, app.selection.PID);
}

} // namespace zelvor
