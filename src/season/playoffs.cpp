/*
 * Runs the bracket from seeding to champion, with `playoffsStarted` as its state. Each step fills
 * the slot lists of the next round, moves the stage on and then builds that round's schedule.
 * Series are not stored but paired anew from the slots whenever they are needed. After a game, the
 * check settles the finals, begins a round or skips rows that have become needless, while a run
 * only sets how far play goes.
 */
#include "season/playoffs.h"

#include "league/ranking.h"

#include <algorithm>

namespace zelvor {
namespace {

using HomePattern = std::array<bool, 2 * winsToTakeSeries - 1>;

/// By game day: whether the first-named team is at home.
constexpr HomePattern conferenceHomePattern{true, true, false, false, true, false, true};
// Both patterns give the first-named team four of the seven games at home, here days 1, 2, 6 and
// 7.
constexpr HomePattern finalsHomePattern{true, true, false, false, false, true, true};

bool isRound(PlayoffStage stage) {
    return stage != PlayoffStage::Nope && stage != PlayoffStage::EndOfYear;
}

int lastRow(const League& league) {
    return static_cast<int>(league.Schedule.size()) - 1;
}

/// The lists that hold a round's teams: one for each conference, or the finalists alone.
template <class AnyLeague>
auto fieldsOf(AnyLeague& league, PlayoffStage round) {
    // The pointers lead into `league` itself: `enterWinners` writes through them, and a const
    // league yields const lists for `seriesOf`.
    assert(isRound(round));
    switch (round) {
    case PlayoffStage::FirstRound:
        return std::vector{&league.EastPlayoffs, &league.WestPlayoffs};
    case PlayoffStage::SecondRound:
        return std::vector{&league.EastRoundPlayoffs, &league.WestRoundPlayoffs};
    case PlayoffStage::ConfFinals:
        return std::vector{&league.EastConfFinals, &league.WestConfFinals};
    default:
        return std::vector<decltype(&league.NBAFinals)>(1, &league.NBAFinals);
    }
}

/// Every series gets all seven rows; those not needed are passed over later.
void BuildSchedule(League& league) {
    const PlayoffStage round = league.playoffsStarted;
    const std::vector<Series> allSeries = seriesOf(league, round);
    league.vars.RunTargetIndex = league.vars.NextGameIndex = 0;
    league.Schedule.clear();
    // Days form the outer loop, so the rows of one day lie together. The first round has 8 series
    // and thus 56 rows, with day 2 in rows 8 to 15; `PlayoffSimulator` counts on this.
    for (bool firstAtHome :
         round == PlayoffStage::NBAFinals ? finalsHomePattern : conferenceHomePattern) {
        for (const auto [first, second] : allSeries) {
            ScheduleEntry& game = league.Schedule.emplace_back();
            game.HomeTeamId = firstAtHome ? first : second;
            game.AwayTeamId = firstAtHome ? second : first;
        }
    }
}

std::vector<TeamId> seedConference(League& league, Conference conference) {
    std::vector<TeamId> seeds = PlayoffStandings(league, conference);
    seeds.resize(seedsPerConference);
    int seed = 0;
    for (TeamId id : seeds) {
        league.team(id).PlayoffConference = conference;
        league.team(id).PlayoffSeed = ++seed;
        league.vars.PlayoffAppearances += league.isUser(id);
    }
    return seeds;
}

void seedPlayoffs(League& league) {
    for (TeamRecord& team : league.TeamInfo) {
        team.PlayoffConference.reset();
        team.PlayoffSeed = -1;
    }
    league.EastPlayoffs = seedConference(league, Conference::East);
    league.WestPlayoffs = seedConference(league, Conference::West);
    // The lengths matter as much as the empty slots: `enterWinners` and `seriesOf` take the size
    // of a round from them.
    league.EastRoundPlayoffs = league.WestRoundPlayoffs = std::vector(4, noTeam);
    league.EastConfFinals = league.WestConfFinals = league.NBAFinals = std::vector(2, noTeam);
}

/// Writes the winners so far into the next round's slots. True once every slot is taken.
bool enterWinners(League& league) {
    const PlayoffStage round = league.playoffsStarted;
    const std::vector<Series> allSeries = seriesOf(league, round);
    auto series = allSeries.begin();
    bool allDecided = true;
    for (std::vector<TeamId>* field : fieldsOf(league, stageAfter(round))) {
        for (TeamId& slot : *field) {
            // Each slot takes one series in schedule order, so 8 first-round series fill 4 East
            // and 4 West slots. For the finals the East's winner comes first and therefore opens
            // at home. An undecided series leaves its slot at `noTeam`.
            slot = seriesWinner(league, round, *series++).value_or(noTeam);
            allDecided = allDecided && slot != noTeam;
        }
    }
    return allDecided;
}

std::optional<TeamId> winnerOfRow(const League& league, int row) {
    const ScheduleEntry& game = league.Schedule[row];
    // Home and away may be the reverse of the bracket's order, which does not matter to
    // `seriesWinner`.
    return seriesWinner(league, league.playoffsStarted, {game.HomeTeamId, game.AwayTeamId});
}

void checkFinals(League& league) {
    int& next = league.vars.NextGameIndex;
    // After a seventh game the index would be 7, past the last row 6. Every row of the finals
    // holds the same two teams, so any of them tells the winner.
    next = std::min(next, lastRow(league));
    if (const auto champion = winnerOfRow(league, next)) {
        league.playoffsStarted = PlayoffStage::EndOfYear;
        league.NBAChampions = champion;
    }
}

/// Moves the target to the end of the next game day. A run always plays one game, so in the
/// finals the target can stay where it is.
void PlayoffSimulator(League& league) {
    const int gamesPerDay = static_cast<int>(seriesOf(league, league.playoffsStarted).size());
    int& target = league.vars.RunTargetIndex;
    // With 8 games a day the target goes from 0 to 7, then 15, and so on up to 55.
    target = std::min(target == 0 ? gamesPerDay - 1 : target + gamesPerDay, lastRow(league));
}

} // namespace

std::vector<TeamId> PlayoffStandings(const League& league, Conference conference) {
    return rankedIds(conferenceTeams(league, conference),
                     [&](TeamId id) { return league.team(id).winFraction(); });
}

std::vector<Series> seriesOf(const League& league, PlayoffStage round) {
    std::vector<Series> allSeries;
    // Pairs the slots from the outside in: 8 seeds give 1-8, 2-7, 3-6 and 4-5. Next round, slots 0
    // and 3 meet, so the winner of 1-8 plays the winner of 4-5.
    for (const std::vector<TeamId>* field : fieldsOf(league, round))
        for (std::size_t slot = 0; slot < field->size() / 2; ++slot)
            allSeries.push_back({(*field)[slot], (*field)[field->size() - 1 - slot]});
    return allSeries;
}

std::optional<TeamId> seriesWinner(const League& league, PlayoffStage round, Series series) {
    // `noTeam` is ruled out first, as it must not be used to look up a team.
    for (TeamId id : {series.first, series.second})
        if (id != noTeam && league.team(id).series(round).Wins >= winsToTakeSeries)
            return id;
    return std::nullopt;
}

// The finals are refused before `enterWinners` is reached, because the stage after them has no
// slots to fill.
bool FncPlayoffScheduleBuilder(League& league) {
    if (league.playoffsStarted == PlayoffStage::Nope)
        seedPlayoffs(league);
    else if (league.playoffsStarted >= PlayoffStage::NBAFinals || !enterWinners(league))
        return false;
    league.playoffsStarted = stageAfter(league.playoffsStarted);
    BuildSchedule(league);
    return true;
}

bool CheckPlayoffAdvance(League& league) {
    if (!isRound(league.playoffsStarted))
        return false;
    if (league.playoffsStarted == PlayoffStage::NBAFinals) {
        checkFinals(league);
        return false;
    }
    if (FncPlayoffScheduleBuilder(league))
        return true;
    int& next = league.vars.NextGameIndex;
    // Reached only while some series is still open. Stopping at the last row keeps the index valid
    // for `winnerOfRow`.
    while (next < lastRow(league) && winnerOfRow(league, next))
        ++next;
    return false;
}

bool aimPlayoffRun(League& league, PlayoffRunMode choice) {
    if (std::ssize(league.userRoster()) < minPlayersToPlay)
        return false;
    if (choice == PlayoffRunMode::WholeRound)
        league.vars.RunTargetIndex = lastRow(league);
    else
        PlayoffSimulator(league);
    league.vars.PlayoffRunMode = choice;
    league.vars.RunMode =
        choice == PlayoffRunMode::WatchNextGameDay ? RunMode::SimulateCpu : RunMode::SimulateAll;
    return true;
}

} // namespace zelvor
