/*
 * Supplies the backgrounds, header and bottom menus that the hub's lists are set in. `SeasonPhase`
 * is the state they share: the menu loaders write it, and `loadHeaderAndMenu` reads it to pick the
 * menu on the next draw. Button handlers therefore set the phase first and then draw the roster
 * again, which brings the matching menu with it. The two menus are tables of entries that
 * `BottomMenu` turns into buttons.
 */
#include "shell/hub_frame.h"

#include "data/numbers.h"
#include "shell/app.h"
#include "shell/hub.h"
#include "shell/message_box.h"
#include "shell/routes.h"
#include "shell/saving.h"

namespace zelvor {
namespace {

constexpr ui::Color savedGreen{0x009900};

struct HeaderDisplay : ui::Symbol {
    HeaderDisplay() : Symbol("HeaderDisplay", {0, 0, 960, theme::headerHeight}) {}

    ui::Plate& band = headerBand();
    ui::Text& Team = headerTitle("Team", 298);
    ui::Text& City = headerNote("City", 298);
    ui::Text& Year = figure("Year", {322, 10, 70, 52}, "赛季");
    ui::Text& Win = figure("Win", {400, 10, 50, 52}, "胜");
    ui::Text& Loss = figure("Loss", {454, 10, 50, 52}, "负");
    ui::Text& WinLoss = figure("WinLoss", {512, 10, 84, 52}, "胜率");
    ui::Text& Attendance = figure("Attendance", {602, 10, 94, 52}, "场均观众");
    ui::Button& SaveBtn =
        add<ui::Button>("SaveBtn", ui::Rect{716, 12, 112, 48}, "存储", theme::button, "SaveTxt");
    // Must stay below `SaveBtn`: members are initialised in the order they are declared, and this
    // one is taken from that button.
    ui::Text& SaveTxt = SaveBtn.caption();
    ui::Button& MainMenu = button("MainMenu", ui::headerCorner, "主菜单");
};

// Callers may add to the symbol returned, as the hub's background does with the logo.
ui::Symbol& putBackground(App& app, std::string name) {
    auto& background = app.screen.BGImage.put<ui::Symbol>(std::move(name));
    background.setBackground(theme::ground, 0);
    return background;
}

// A failed save puts back the plain style and caption, so a "saved" mark from an earlier press
// can't outlast a later failure.
void SaveBtn(App& app, HeaderDisplay& header) {
    const bool saved = saveData(app);
    // The green is too dark for the button's own colour.
    header.SaveBtn.setStyle(saved ? ui::ButtonStyle{theme::paleGreen, theme::white, savedGreen}
                                  : theme::button);
    header.SaveTxt.set(saved ? "存档完毕" : "存储");
}

void FncMMBtn10(App& app) {
    // The main menu numbers its slots from 1, so 0 matches none of them.
    app.league.vars.SaveSlotNumber = 0;
    MainMenu(app);
}

void FncScheBtn2(App& app) {
    if (app.league.inPlayoffs())
        FncPlayoffTree(app);
    else
        ViewSchedule(app);
}

void FncMMBtn3(App& app) {
    // The message spells out its number of players, so it has to be kept in step with
    // `minPlayersToPlay` by hand.
    if (std::ssize(app.league.userRoster()) < minPlayersToPlay)
        return AddAlertPage(app, "必须有更多球员",
                            "你没有足够的球员.，你至少需要9名球员来定制名单");
    ShowGamePlan(app);
}

void BacktoMainMenu(App& app) {
    // With the phase back at `RegularSeason`, the redraw picks the team menu in place of the
    // personnel menu.
    app.league.vars.SeasonPhase = SeasonPhase::RegularSeason;
    ViewCurrentRosters(app);
    app.screen.MoveFGImageToFront();
}

// The order here is the order on screen, from the first column on. An entry without a style of its
// own takes `theme::button`.
constexpr MenuEntry teamMenu[] = {
    {"Btn1", "阵容", "roster", FncMMBtn1},
    {"Btn2", "赛程", "calendar", FncScheBtn2},
    {"Btn3", "战术", "clipboard", FncMMBtn3},
    {"Btn4", "统计", "chart", ViewStatistics},
    {"Btn5", "财务", "wallet", ViewFinancials},
    {"Btn6", "球队", "shield", ViewTeam},
    {"Btn7", "快速模拟", "fast-forward", FncQuickSimulate, theme::accentButton},
};

constexpr MenuEntry personnelMenu[] = {
    {"Btn1", "阵容", "roster", FncMMBtn1},
    {"Btn2", "工作人员", "staff", FncMMBtn2},
    {"Btn3", "交易", "trade", FncFASortBtn2},
    {"Btn4", "自由球员", "free-agent", FncFASortBtn1},
    {"Btn5", "新秀", "rookie", FncFASortBtn3},
    {"Btn6", "全球球探", "globe", FncFASortBtn4},
    {"Btn7", "返回", "back", BacktoMainMenu, theme::accentButton},
};

} // namespace

BottomMenu::BottomMenu(App& app, std::string name, std::span<const MenuEntry> entries)
    : Symbol(std::move(name), {0, bands::menuTop, ui::canvas.w, ui::canvas.h - bands::menuTop}) {
    setBackground(theme::panel, 0);
    // The columns are shared out by the number of entries, so a table can grow or shrink without a
    // change here.
    const int count = static_cast<int>(entries.size());
    // The handler copies the function pointer and doesn't refer back to the entry, but it holds
    // `app` by reference, so `app` must outlive the menu.
    for (int index = 0; const MenuEntry& entry : entries)
        button(entry.name, area().inset(10, 10).column(index++, count, 6), entry.caption,
               entry.style)
            .withIcon(entry.icon)
            .onPress([&app, pressed = entry.pressed] { pressed(app); });
}

void LoadBackgroundImage(App& app) {
    putBackground(app, "Background5");
}

void LoadBackgroundImage2(App& app) {
    // The rows cover most of the background, so the logo stands in the one corner they leave.
    putBackground(app, "Background7")
        .picture("LogoMC1", {914, 74, 34, 34})
        .setPng(app.league.userTeam().LogoImage);
}

void LoadBackgroundImage9(App& app) {
    putBackground(app, "Background9");
}

// The figures are read from the league once, when the header is built; a change to them shows
// after the header is loaded again.
void LoadHeaderDisplay(App& app) {
    const TeamRecord& team = app.league.userTeam();
    auto& header = app.screen.FGImage.put<HeaderDisplay>();
    header.Team.set(teamName(team));
    header.City.set(team.LocationText);
    header.Year.set(app.league.vars.SeasonYear);
    header.Win.set(team.Wins);
    header.Loss.set(team.Losses);
    header.WinLoss.set(fixed(team.winFraction(), 3));
    header.Attendance.set(fixed(averageAttendance(app.league), 0));
    header.SaveBtn.onPress([&app, &header] { SaveBtn(app, header); });
    header.MainMenu.onPress([&app] { FncMMBtn10(app); });
}

// Not just a drawing step: whatever the phase was, it is `RegularSeason` afterwards. Check
// `inSeason` first, as `loadHeaderAndMenu` does, or an off-season phase is lost.
void LoadMenu(App& app) {
    app.league.vars.SeasonPhase = SeasonPhase::RegularSeason;
    app.screen.MGImage.put<BottomMenu>(app, "MainTeamMenu", teamMenu);
}

void LoadPersonelMenu(App& app) {
    app.league.vars.SeasonPhase = SeasonPhase::RegularSeasonRoster;
    app.screen.MGImage.put<BottomMenu>(app, "MainMenuPersonel", personnelMenu);
}

void loadHeaderAndMenu(App& app) {
    const SeasonPhase phase = app.league.vars.SeasonPhase;
    if (!inSeason(phase)) {
        OffSeasonHeader(app);
        return LoadPreseasonMenu(app);
    }
    LoadHeaderDisplay(app);
    // Any phase in the season other than `RegularSeason` gets the personnel menu, which then sets
    // the phase to `RegularSeasonRoster`.
    if (phase == SeasonPhase::RegularSeason)
        LoadMenu(app);
    else
        LoadPersonelMenu(app);
}

void FncMMBtn1(App& app) {
    // Only `RegularSeason` is changed. An off-season phase passes through as it is, so the redraw
    // still finds its own header and menu.
    if (app.league.vars.SeasonPhase == SeasonPhase::RegularSeason)
        app.league.vars.SeasonPhase = SeasonPhase::RegularSeasonRoster;
    ViewCurrentRosters(app);
    app.screen.MoveFGImageToFront();
}

} // namespace zelvor
