// The enumerations of a career's state, with the texts under which they are stored.
#pragma once

#include "league/enums.h"
#include "league/player_enums.h"

namespace zelvor {

enum class DifficultyLevel { Easy, Medium, Hard };
constexpr auto textsOf(DifficultyLevel) {
    return textTable("Rookie", "Pro", "All-Star");
}

enum class RunMode {
    SimulateAll, ///< Games follow each other without a stop.
    SimulateCpu, ///< Each result stays on screen, and the user may watch his own game.
    Watch,       ///< The user is watching the current game.
};
constexpr auto textsOf(RunMode) {
    return textTable("SimAll", "SimulateCPU", "看守");
}

enum class PlayoffRunMode { WholeRound, NextGameDay, WatchNextGameDay };
constexpr auto textsOf(PlayoffRunMode) {
    return textTable("Round", "Simulate", "看守");
}

/// In the order of the year: the hub's two menus, then the off-season's tasks.
enum class SeasonPhase {
    RegularSeason,       ///< The hub shows the team menu; also in the playoffs.
    RegularSeasonRoster, ///< The hub shows the personnel menu.
    RetiredTask,
    ContractsTask,
    StaffTask,
    ScoutingTask,
    DraftTask,
    FreeAgencyWeek1,
    FreeAgencyWeek2,
    FreeAgencyWeek3,
    FreeAgencyWeek4,
    FreeAgencyLastWeek,
    SaveSeason, ///< The off-season is over; the next entry to the hub saves.
};
constexpr auto textsOf(SeasonPhase) {
    return textTable("Regular Season", "Regular Season Roster", "退役的球员",
                     "Expired player contracts", "签约工作人员", "新秀调查", "Rookie Draft",
                     "自由球员, 周 1", "自由球员, 周 2", "自由球员, 周 3", "自由球员, 周 4",
                     "自由球员, 最后1周", "Save Season");
}

constexpr bool inSeason(SeasonPhase phase) {
    return phase <= SeasonPhase::RegularSeasonRoster;
}

/// `Saved` from the season's settlement to the end of the off-season: it must not run twice.
enum class SeasonEndMarker { NewYear, Saved };
constexpr auto textsOf(SeasonEndMarker) {
    return textTable("New Year", "Saved");
}

/// The list screen on show, which decides what a tap on a row does.
enum class ScreenMode {
    NoSelection,
    TeamSelect,
    Customise,
    CustomiseDraft,
    Staff,
    UnemployedCoaches,
    Scouting,
    ViewingRookies,
    DraftRoom,
    GamePlan,
    WorldScout,
    ProspectList,
    DoubleTeams,
    RetiredList,
    DisplayRoster,
    FreeAgentList,
    Standings,
    Import,
    ExpiredContracts, ///< Has no text of its own.
};
constexpr auto textsOf(ScreenMode) {
    return textTable("No Selection", "Team Select", "Customise", "CustomiseDraft", "Staff",
                     "失业者", "Scouting", "Viewing Rookies", "TheDraft", "GamePlan", "WorldScout",
                     "Prospects", "DoubleTeams", "退役的球员", "Display Roster", "FA List", "战绩",
                     "导入", "");
}

/// The seven roles promised to players, lowest first, then the three posts offered to coaches.
enum class OfferRole {
    WaterBoy,
    Bench,
    RolePlayer,
    SixthMan,
    FirstFive,
    Star,
    Franchise,
    HeadCoach,
    AssistantCoach,
    Scout,
};
constexpr auto textsOf(OfferRole) {
    return textTable("饮水机管理员", "板凳球员", "角色球员", "第六人", "首发", "明星", "特权明星",
                     "主教练", "助理教练", "球探");
}

/// What a role adds to the interest in an offer; a player who signs comes to expect it.
constexpr int roleValue(OfferRole role) {
    return EnumArray<OfferRole, int>{{0, 15, 35, 50, 65, 85, 100, 100, 75, 50}}[role];
}

/// What an option adds to the interest in an offer.
constexpr int optionValue(OptionClause option) {
    return EnumArray<OptionClause, int>{{0, -12, 18}}[option];
}

enum class TeamStatsMode { Regular, Playoffs };
constexpr auto textsOf(TeamStatsMode) {
    return textTable("Regular", "Playoffs");
}

} // namespace zelvor
