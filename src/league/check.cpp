/*
 * Tests whether the tables and variables of a league agree with each other and returns a sentence
 * for each broken rule; an empty list means that none of these rules is broken. `checkTables`
 * holds what a running league and the default league have in common, and a running league is then
 * also tested for variables, picks, schedule and bracket. The checks share one `Faults` and go on
 * after a fault, so each must test an id before using it as an index. Nothing is changed or
 * repaired.
 */
#include "league/check.h"

#include "league/finite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zelvor {
namespace {

struct Faults {
    std::vector<std::string> sentences;

    /// Notes the fault unless `sound`, and returns `sound`.
    template <class... Args>
    bool require(bool sound, fmt::format_string<Args...> fault, Args&&... args) {
        // The arguments for the text are evaluated even when the rule holds, so they must be valid
        // in both cases. Returning `sound` lets a caller make a further step depend on the rule.
        if (!sound)
            sentences.push_back(fmt::format(fault, std::forward<Args>(args)...));
        return sound;
    }
};

// Both ends belong to the range.
bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

bool isIdIn(const auto& table, int id) {
    return id >= 0 && id < std::ssize(table);
}

/// A team of the league, or one of the codes from `lowestCode` up that stand for none.
bool isTeam(const LeagueTables& league, TeamId id, TeamId lowestCode = 0) {
    // A lower `lowestCode` lets more through: everything from that code up to the last team id
    // passes. With the default of 0, only real teams do.
    return within(id, lowestCode, league.teamCount() - 1);
}

// `kind` only names the table in the sentences; players and rookies are held to the same rules.
void checkAthletes(Faults& faults, const LeagueTables& league,
                   const std::vector<PlayerRecord>& table, std::string_view kind) {
    const auto isLevel = [](int level) { return within(level, 0, maxTrainingLevel); };
    const auto isPastTeam = [&](const CareerSeason& season) {
        return isTeam(league, season.TeamId, retiredToStaff);
    };
    for (int id = 0; id < std::ssize(table); ++id) {
        const PlayerRecord& player = table[id];
        faults.require(player.PlayerId == id, "{} {} has the id {}", kind, id, player.PlayerId);
        // Retired to the staff is allowed for his present and past teams, but an offer can only
        // come from a real team or be none. The four tests share one sentence, so it does not tell
        // which of them failed.
        faults.require(isTeam(league, player.TeamId, retiredToStaff) &&
                           isTeam(league, player.OfferTeam, noTeam) &&
                           std::ranges::all_of(player.Career, isPastTeam) &&
                           std::ranges::all_of(player.PlayoffCareer, isPastTeam),
                       "{} {} names an unknown team", kind, id);
        faults.require(allFinite(player), "{} {} has a number that is not finite", kind, id);
        faults.require(player.Statline.Games > 0 && player.Statline.Minutes > 0,
                       "{} {} has a stat line without a basis", kind, id);
        faults.require(std::ranges::all_of(player.Training, isLevel),
                       "{} {} has an unknown training level", kind, id);
    }
}

// Tests the link both ways: each listed id must be a player who names that team, and each player
// who is on a team or a free agent must be listed exactly once. Someone on the wrong roster and
// missing from his own is reported twice, as wrongly listed and as listed 0 times.
void checkPlayerLists(Faults& faults, const LeagueTables& league) {
    std::vector<int> listings(league.players.size());
    const auto checkList = [&](const std::vector<PlayerId>& list, TeamId team) {
        // The id is tested before the player is looked up, and only sound entries are counted, so
        // `listings` is never indexed out of range.
        for (PlayerId id : list)
            if (faults.require(isIdIn(league.players, id) && league.player(id).TeamId == team,
                               "player {} is wrongly listed for team {}", id, team))
                ++listings[id];
    };
    // A difference is only noted. The loop below runs over the rosters themselves, so it stays in
    // range even then.
    faults.require(league.Roster.size() == league.TeamInfo.size(), "{} teams have {} rosters",
                   league.TeamInfo.size(), league.Roster.size());
    for (TeamId team = 0; team < std::ssize(league.Roster); ++team)
        checkList(league.roster(team), team);
    checkList(league.FreeAgents, noTeam);

    for (PlayerId id = 0; id < std::ssize(league.players); ++id)
        faults.require(league.player(id).TeamId < noTeam || listings[id] == 1,
                       "player {} is listed {} times", id, listings[id]);
}

// Call this only once his `TeamId` is known to be valid, as it is used to look up the team. A free
// coach must be among the unemployed exactly once, which also catches doubles.
bool standsWhereHeSays(const LeagueTables& league, CoachId id) {
    const CoachRecord& coach = league.coach(id);
    if (coach.TeamId == noTeam)
        return std::ranges::count(league.Unemployed, id) == 1;
    // Other codes below 0 have no list to compare with, so they pass. On a team he needs a role,
    // and the team's post for that role must name him.
    return coach.TeamId < 0 || (coach.StaffRole != StaffRole::None &&
                                league.team(coach.TeamId).post(coach.StaffRole) == id);
}

void checkCoaches(Faults& faults, const LeagueTables& league) {
    for (CoachId id = 0; id < std::ssize(league.Coaches); ++id) {
        const CoachRecord& coach = league.coach(id);
        faults.require(coach.CoachId == id, "coach {} has the id {}", id, coach.CoachId);
        faults.require(allFinite(coach), "coach {} has a number that is not finite", id);
        // The second rule is tried only if the first holds, because it looks up the team by this
        // id.
        if (faults.require(isTeam(league, coach.TeamId, outOfLeague) &&
                               isTeam(league, coach.OfferTeam, releasedWithoutOffer),
                           "coach {} names an unknown team", id))
            faults.require(standsWhereHeSays(league, id), "coach {} is not where he says", id);
    }
    for (CoachId id : league.Unemployed)
        faults.require(isIdIn(league.Coaches, id) && league.coach(id).TeamId == noTeam,
                       "coach {} is wrongly listed as unemployed", id);
}

/// An unemployed coach may keep a post while that team's offer to him is open.
bool mayHold(const CoachRecord& coach, TeamId team, StaffRole role) {
    // The second case does not compare the role. A coach without a team whose open offer is from
    // team 3 may still fill a post there, while `standsWhereHeSays` wants him among the unemployed
    // as well.
    return (coach.TeamId == team && coach.StaffRole == role) ||
           (coach.TeamId == noTeam && coach.OfferTeam == team);
}

void checkTeams(Faults& faults, const LeagueTables& league, int expectedCount) {
    faults.require(league.teamCount() == expectedCount, "there are {} teams, not {}",
                   league.teamCount(), expectedCount);
    for (TeamId id = 0; id < league.teamCount(); ++id) {
        const TeamRecord& team = league.team(id);
        faults.require(team.TeamId == id, "team {} has the id {}", id, team.TeamId);
        faults.require(allFinite(team), "team {} has a number that is not finite", id);
        for (StaffRole role : staffPosts) {
            const CoachId holder = team.post(role);
            // `noCoach` marks a vacant post. This tests the way from post to coach, and
            // `standsWhereHeSays` the way back; neither alone finds every mismatch.
            faults.require(holder == noCoach || (isIdIn(league.Coaches, holder) &&
                                                 mayHold(league.coach(holder), id, role)),
                           "coach {} is wrongly the {} of team {}", holder, textOf(role), id);
        }
    }
}

// The order of the calls only decides the order of the sentences, as no check relies on an earlier
// one having passed.
Faults checkTables(const LeagueTables& league, int teamCount) {
    Faults faults;
    checkTeams(faults, league, teamCount);
    checkAthletes(faults, league, league.players, "player");
    checkAthletes(faults, league, league.Rookies, "rookie");
    checkPlayerLists(faults, league);
    checkCoaches(faults, league);
    return faults;
}

// For each kind, the pick that began with a team must be held by exactly one team, itself or
// another. If team 4 trades its pick to team 9, `holders[4]` stays 1; a pick that was copied would
// give 2, and a lost one 0.
void checkPicks(Faults& faults, const League& league) {
    for (PickKind kind : allOf<PickKind>()) {
        std::vector<int> holders(league.TeamInfo.size());
        for (const TeamRecord& team : league.TeamInfo)
            for (TeamId origin : team.Picks[kind])
                if (faults.require(isTeam(league, origin),
                                   "team {} holds a pick of unknown team {}", team.TeamId, origin))
                    ++holders[origin];
        for (TeamId origin = 0; origin < league.teamCount(); ++origin)
            faults.require(holders[origin] == 1, "a pick of team {} has {} holders", origin,
                           holders[origin]);
    }
}

void checkSchedule(Faults& faults, const League& league) {
    for (const ScheduleEntry& game : league.Schedule)
        faults.require(isTeam(league, game.HomeTeamId) && isTeam(league, game.AwayTeamId) &&
                           game.HomeTeamId != game.AwayTeamId,
                       "team {} cannot play team {}", game.HomeTeamId, game.AwayTeamId);
    const int next = league.vars.NextGameIndex;
    const bool seasonOver = league.playoffsStarted == PlayoffStage::EndOfYear;
    // The index may equal the number of games, which means that all have been played: with 100
    // games, 100 passes and 101 does not. At the end of the year only a negative index is a fault.
    faults.require(next >= 0 && (seasonOver || next <= std::ssize(league.Schedule)),
                   "the next game, {}, lies outside the schedule", next);
}

/// The round being played must be complete; the others may have places still open.
void checkBracket(Faults& faults, const League& league) {
    const auto checkRound = [&](PlayoffStage round, const std::vector<TeamId>& teams, int size) {
        const bool current = round == league.playoffsStarted;
        const auto fits = [&](TeamId id) { return isTeam(league, id, current ? 0 : noTeam); };
        // For the current round the lower limit equals the upper one, so exactly `size` real teams
        // are needed. Another round may hold from none to `size`, and `noTeam` may stand for an
        // open place. In the second round, for example, each conference needs 4 teams, while its
        // final may still list 1.
        faults.require(std::ranges::all_of(teams, fits) &&
                           within(static_cast<int>(teams.size()), current ? size : 0, size),
                       "the bracket of the stage {} is broken", textOf(round));
    };
    checkRound(PlayoffStage::FirstRound, league.EastPlayoffs, 8);
    checkRound(PlayoffStage::FirstRound, league.WestPlayoffs, 8);
    checkRound(PlayoffStage::SecondRound, league.EastRoundPlayoffs, 4);
    checkRound(PlayoffStage::SecondRound, league.WestRoundPlayoffs, 4);
    checkRound(PlayoffStage::ConfFinals, league.EastConfFinals, 2);
    checkRound(PlayoffStage::ConfFinals, league.WestConfFinals, 2);
    checkRound(PlayoffStage::NBAFinals, league.NBAFinals, 2);
}

void checkVariables(Faults& faults, const League& league) {
    const GameVariables& vars = league.vars;
    faults.require(isTeam(league, vars.UserTeamId), "the user has the unknown team {}",
                   vars.UserTeamId);
    // Only the lengths in `seasonLengths` are allowed, not any number between them.
    faults.require(std::ranges::count(seasonLengths, vars.GamesPerTeam) == 1,
                   "a season cannot have {} games", vars.GamesPerTeam);
    // Defence sets are numbered from 1, so 0 is a fault.
    faults.require(within(vars.DefenceSetId, 1, defenceSetCount), "there is no defence set {}",
                   vars.DefenceSetId);
    faults.require(allFinite(vars), "a game variable is not finite");
    // The hype is kept in the league, outside `vars`, so the test above does not cover it.
    for (const HypeItem& item : league.TeamHype)
        faults.require(std::isfinite(item.HypePoints), "the hype {} is not finite", item.HypeLabel);
}

} // namespace

std::vector<std::string> checkLeague(const League& league) {
    // The new franchise adds a team only when the user runs it, so the expected number depends on
    // the user's team.
    Faults faults = checkTables(league, defaultTeamCount + (league.isUser(newFranchiseId) ? 1 : 0));
    checkVariables(faults, league);
    checkPicks(faults, league);
    checkSchedule(faults, league);
    // Outside the playoffs the bracket lists are not looked at, whatever they hold.
    if (league.inPlayoffs())
        checkBracket(faults, league);
    return faults.sentences;
}

// Only the common tables are tested here, and the new franchise is never expected among the
// default teams.
std::vector<std::string> checkLeague(const DefaultLeague& defaults) {
    return checkTables(defaults, defaultTeamCount).sentences;
}

} // namespace zelvor
