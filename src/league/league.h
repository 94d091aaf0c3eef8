// The league: all the state of a career, and the default league from which careers start.
#pragma once

#include "league/coach.h"
#include "league/game_variables.h"
#include "league/player.h"
#include "league/team.h"

#include <cassert>
#include <optional>
#include <string>
#include <vector>

namespace zelvor {

/// A roster's length, and what the user's team needs to play a game.
inline constexpr int maxRosterSize = 15;
inline constexpr int minPlayersToPlay = 9;

/// The records, and the lists that say who is where. The tables grow: hold ids, not references.
struct LeagueTables {
    std::vector<PlayerRecord> players; ///< Rows are never removed.
    std::vector<PlayerRecord> Rookies; ///< The coming draft's class, with ids of its own.
    std::vector<TeamRecord> TeamInfo;  ///< 30 teams, or 31 with a new franchise.
    std::vector<CoachRecord> Coaches;  ///< Rows are never removed.

    // Kept in step with the records' team ids by league/moves.h.
    std::vector<std::vector<PlayerId>> Roster; ///< By team: C, PF, SF, SG, PG, then the bench.
    std::vector<PlayerId> FreeAgents;          ///< In the order they became free.
    std::vector<CoachId> Unemployed;

    PlayerRecord& player(PlayerId id) { return row(players, id); }
    const PlayerRecord& player(PlayerId id) const { return row(players, id); }
    PlayerRecord& rookie(int id) { return row(Rookies, id); }
    const PlayerRecord& rookie(int id) const { return row(Rookies, id); }
    TeamRecord& team(TeamId id) { return row(TeamInfo, id); }
    const TeamRecord& team(TeamId id) const { return row(TeamInfo, id); }
    CoachRecord& coach(CoachId id) { return row(Coaches, id); }
    const CoachRecord& coach(CoachId id) const { return row(Coaches, id); }
    std::vector<PlayerId>& roster(TeamId id) { return row(Roster, id); }
    const std::vector<PlayerId>& roster(TeamId id) const { return row(Roster, id); }

    int teamCount() const { return static_cast<int>(TeamInfo.size()); }
    bool hasTeam(TeamId id) const { return id >= 0 && id < teamCount(); }
    int rosterSize(TeamId id) const { return static_cast<int>(roster(id).size()); }

    /// The holder of one of a team's `staffPosts`; null while it is vacant.
    CoachRecord* staff(TeamId id, StaffRole role);
    const CoachRecord* staff(TeamId id, StaffRole role) const;

    bool operator==(const LeagueTables&) const = default;

private:
    template <class Table>
    static auto row(Table& table, int id) -> decltype(table[0]) {
        assert(id >= 0 && id < std::ssize(table));
        return table[id];
    }
};

/// What every new game starts from: the factory league, as the editor has changed it.
struct DefaultLeague : LeagueTables {
    std::optional<Bytes> NewFranchiseLogo; ///< PNG, from a roster import.

    bool operator==(const DefaultLeague&) const = default;
};

struct ScheduleEntry {
    TeamId HomeTeamId = 0, AwayTeamId = 0;
    int HomeScore = 0, AwayScore = 0;
    std::string AttendanceText; ///< "Att. " and the crowd, after a game of the user's team.

    bool played() const { return HomeScore != 0 || AwayScore != 0; }
    bool involves(TeamId team) const { return HomeTeamId == team || AwayTeamId == team; }

    bool operator==(const ScheduleEntry&) const = default;
};

/// A line of the season has a `Detail`; one of free agency has the two team ids instead.
struct NewsItem {
    std::string Headline, Detail;
    std::optional<TeamId> ActingTeamId; ///< The team that was outbid, or that signed him.
    std::optional<TeamId> PlayerTeamId;

    bool operator==(const NewsItem&) const = default;
};

/// One reason for the crowd's interest in the user's team.
struct HypeItem {
    std::string HypeLabel, PlayerNameText;
    double HypePoints = 0;

    bool operator==(const HypeItem&) const = default;
};

/// A career.
struct League : LeagueTables {
    GameVariables vars;
    std::vector<ScheduleEntry> Schedule; ///< The regular season, or the current playoff round.
    std::vector<NewsItem> LeagueNews;    ///< Oldest first.
    std::vector<HypeItem> TeamHype;

    // The bracket. The lists mean nothing, and are not saved, while the stage is `Nope`.
    PlayoffStage playoffsStarted = PlayoffStage::Nope;
    std::vector<TeamId> EastPlayoffs, WestPlayoffs;           ///< 8 each, by seed.
    std::vector<TeamId> EastRoundPlayoffs, WestRoundPlayoffs; ///< 4 each.
    std::vector<TeamId> EastConfFinals, WestConfFinals;       ///< 2 each.
    std::vector<TeamId> NBAFinals;                            ///< East, West.
    std::optional<TeamId> NBAChampions;                       ///< The last finals' winner.

    // Never saved.
    std::vector<PlayerRecord> Prospects; ///< Found on the last scouting trip; ids of their own.
    bool TradesPossible = false;         ///< The next entry to the hub may bring a proposal.
    int FreeAgencyCounter = 0;           ///< Openings of the market since free agency began.

    TeamRecord& userTeam() { return team(vars.UserTeamId); }
    const TeamRecord& userTeam() const { return team(vars.UserTeamId); }
    std::vector<PlayerId>& userRoster() { return roster(vars.UserTeamId); }
    const std::vector<PlayerId>& userRoster() const { return roster(vars.UserTeamId); }
    CoachRecord* userStaff(StaffRole role) { return staff(vars.UserTeamId, role); }
    const CoachRecord* userStaff(StaffRole role) const { return staff(vars.UserTeamId, role); }

    bool isUser(TeamId id) const { return id == vars.UserTeamId; }
    bool inPlayoffs() const { return playoffsStarted != PlayoffStage::Nope; } ///< Or after them.
    bool isRookie(const PlayerRecord& who) const { return who.DraftYear == vars.SeasonYear - 1; }

    bool operator==(const League&) const = default;
};

/// The teams of a conference, in the order that settles ties. The first 30 have fixed places,
/// whatever their division; a new franchise stands last in the conference of its own.
std::vector<TeamId> conferenceTeams(const League& league, Conference conference);

/// Sets a team's `Payroll`: the wages of running contracts, and the user's `DeadMoney`.
void CalculateTeamSal(League& league, TeamId team);
void calculateAllPayrolls(League& league);

/// The salary cap less the team's `Payroll`, in millions.
double capRoom(const League& league, TeamId team);

/// The user's average home crowd this season, as a whole number; none before the first home game.
std::optional<double> averageAttendance(const League& league);

/// A line of the season.
void addNews(League& league, std::string headline, std::string detail);
/// A line of free agency.
void addNews(League& league, std::string headline, TeamId actingTeam, TeamId playerTeam);

} // namespace zelvor
