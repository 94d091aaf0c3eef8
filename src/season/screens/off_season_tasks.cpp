// The off-season's header and menu, and the way from each task's screen to the next.
#include "personnel/rankings.h"
#include "season/off_season.h"
#include "season/turnover.h"
#include "shell/app.h"
#include "shell/hub_frame.h"
#include "shell/news_box.h"
#include "shell/person_rows.h"
#include "shell/routes.h"
#include "shell/side_panel.h"

namespace zelvor {
namespace {

// One step of the header's track. It covers the phases from first to last, both included, and a
// task of a single phase has the two equal. The comparisons rely on the order of the SeasonPhase
// enum.
struct TaskLook {
    SeasonPhase first, last;
    std::string_view caption, hint;
};
constexpr TaskLook taskLooks[] = {
    {SeasonPhase::RetiredTask, SeasonPhase::RetiredTask, "退役", "今年告别赛场的球员和教练"},
    {SeasonPhase::ContractsTask, SeasonPhase::ContractsTask, "续约",
     "合同到期而未续约的球员将成为自由球员"},
    {SeasonPhase::StaffTask, SeasonPhase::StaffTask, "职员", "聘请主教练、助理教练和球探"},
    {SeasonPhase::ScoutingTask, SeasonPhase::ScoutingTask, "考察", "选秀前考察新秀的最后机会"},
    {SeasonPhase::DraftTask, SeasonPhase::DraftTask, "选秀", ""},
    {SeasonPhase::FreeAgencyWeek1, SeasonPhase::FreeAgencyLastWeek, "自由市场",
     "保持两周的最高报价即可签约"},
};

struct OffSeasonTasks : ui::Symbol {
    explicit OffSeasonTasks(SeasonPhase phase)
        : Symbol("OffSeasonTasks", {0, 0, ui::canvas.w, theme::headerHeight}) {
        // The fields declared below are already built when this body runs, so the title can be set
        // here and the steps come after the band.
        Task.set(textOf(phase));
        constexpr ui::Rect track{336, 20, 366, 6};
        for (int index = 0; const TaskLook& task : taskLooks) {
            const ui::Rect step = track.column(index++, std::ssize(taskLooks), 4);
            // A phase outside all the ranges marks no step and adds no hint.
            const bool current = task.first <= phase && phase <= task.last;
            bar("", step, current ? theme::accent : theme::data).setShare(shareDone(task, phase));
            label(task.caption, {step.x, 32, step.w, 22},
                  theme::caption.centred().in(current ? theme::ink : theme::dim));
            if (current)
                headerNote("", 300, task.hint);
        }
    }

    // Counts phases with both ends included. A single-phase task is 1/1, full, as soon as it is
    // current, and 0/1 in the phase before. A task of eight phases stands at 3/8 in its third. The
    // clamp holds tasks long past at 1 and those far ahead at 0.
    static double shareDone(const TaskLook& task, SeasonPhase phase) {
        const auto stepsTo = [&](SeasonPhase end) {
            return static_cast<int>(end) - static_cast<int>(task.first) + 1.0;
        };
        return std::clamp(stepsTo(phase) / stepsTo(task.last), 0.0, 1.0);
    }

    ui::Plate& band = headerBand();
    ui::Text& Task = headerTitle("Task", 300);
    ui::Button& CurrentTask = button("CurrentTask", {716, 12, 112, 48}, "当前任务");
    ui::Button& Next = button("Next", ui::headerCorner, "下一步");
};

// Closes the current task and shows what follows. If closeTask refuses, nothing is redrawn and the
// present screen stays.
void FncPreSeasonNext(App& app) {
    League& league = app.league;
    // Read before closeTask, which can move the phase on: the news of the last free agency week is
    // still shown though the phase has left free agency.
    const bool weekEnds = inFreeAgency(league.vars.SeasonPhase);
    if (!closeTask(league, app.names, app.random))
        return;
    if (league.vars.SeasonPhase == SeasonPhase::SaveSeason)
        MainGame(app);
    else if (league.vars.SeasonPhase == SeasonPhase::DraftTask)
        RookieDraft(app);
    else
        FncCurrentTaskFnc(app);
    // Comes after the next screen is built, so that the list lies on the new screen instead of
    // being cleared with the old one.
    if (weekEnds && !league.LeagueNews.empty())
        AddAlertList(app);
}

constexpr MenuEntry preseasonMenu[] = {
    {"Btn1", "阵容", "roster", FncMMBtn1},
    {"Btn2", "工作人员", "staff", FncMMBtn2},
    {"Btn5", "交易", "trade", FncOffSeasonTrades},
    {"Btn8", "财务", "wallet", ViewFinancials},
    {"Btn11", "下一步", "right", FncPreSeasonNext, theme::accentButton},
};

/// A list too short to scroll is filled up with faint places, as far as the menu.
void addVacantRows(App& app) {
    const ui::RowList& rows = app.screen.ArrayDisp1;
    const ui::Point pitch{0, bands::DisplayPlayerDragListen.Spaceing};
    // Starts one pitch below the last real row, so there must be at least one: with none, size() -
    // 1 would not be a valid index. It stops at the first place whose bottom would reach the menu.
    for (ui::Rect place = rows[rows.size() - 1].box().moved(pitch); place.bottom() < bands::menuTop;
         place = place.moved(pitch))
        app.screen.stage.add<ui::Plate>("", place, theme::vacant);
}

/// A task's list of people, the first of them selected. It has at least one.
void showTaskList(App& app, ScreenMode mode, const std::vector<PlayerId>& players,
                  const std::vector<CoachId>& coaches = {}) {
    app.league.vars.ScreenMode = mode;
    app.screen.ClearScreen();
    LoadBackgroundImage(app);
    addSidePanel(app);
    addRowCaptions(app, mode == ScreenMode::RetiredList ? Listed::Retired : Listed::Active);
    for (const PlayerId id : players)
        DisplayPlayer(app, id);
    for (const CoachId id : coaches)
        DisplayStaffStats(app, id);
    // Must follow both loops, as it measures from the last row added.
    addVacantRows(app);
    // Place 0 is the first player, or the first coach if there are no players. The highlight marks
    // the row and updateSelection is told the same place.
    app.screen.ArrayDisp1.highlight(0);
    updateSelection(app, 0);
    loadHeaderAndMenu(app);
    app.screen.mainScroller.layStrip(bands::DisplayPlayerDragListen);
}

void ExpiredPlayers(App& app) {
    showTaskList(app, ScreenMode::ExpiredContracts, expiringPlayers(app.league));
}

void StaffSigning(App& app) {
    // Set before the list is opened, so that a sorting label left from a list of players does not
    // carry over to the coaches.
    app.selection.StatSorter = coachKeys.front().label;
    ViewUnemployedList(app);
}

} // namespace

void OffSeasonHeader(App& app) {
    // The header takes its phase when it is built, so a change of phase shows once a new header is
    // put up.
    auto& header = app.screen.FGImage.put<OffSeasonTasks>(app.league.vars.SeasonPhase);
    header.CurrentTask.onPress([&app] { FncCurrentTaskFnc(app); });
    header.Next.onPress([&app] { FncPreSeasonNext(app); });
}

void LoadPreseasonMenu(App& app) {
    app.screen.MGImage.put<BottomMenu>(app, "MainMenuPreseason", preseasonMenu);
}

// The season's state is changed first, as the screen is chosen from the phase.
void StartPreSeason(App& app) {
    startOffSeason(app.league, app.names, app.random);
    FncCurrentTaskFnc(app);
}

void RetiredPlayers(App& app) {
    const Retirements retired = retirements(app.league);
    showTaskList(app, ScreenMode::RetiredList, retired.players, retired.coaches);
}

// Opens the task itself, because FncCurrentTaskFnc branches off to here before its own openTask;
// either way it is called once.
void FreeAgency(App& app) {
    openTask(app.league, app.names, app.random);
    FncFASortBtn1(app);
}

void FncCurrentTaskFnc(App& app) {
    if (inFreeAgency(app.league.vars.SeasonPhase))
        return FreeAgency(app);
    openTask(app.league, app.names, app.random);
    // The phase is read again after openTask. A phase without a case leaves the screen untouched.
    switch (app.league.vars.SeasonPhase) {
    case SeasonPhase::RetiredTask:
        return RetiredPlayers(app);
    case SeasonPhase::ContractsTask:
        return ExpiredPlayers(app);
    case SeasonPhase::StaffTask:
        return StaffSigning(app);
    case SeasonPhase::ScoutingTask:
        return DraftScoutingDispRookies(app);
    default:
        return;
    }
}

} // namespace zelvor
