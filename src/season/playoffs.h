// The playoffs: seeding, the series of each round, their schedule and the way to the title.
#pragma once

#include "league/league.h"

#include <array>
#include <optional>
#include <vector>

namespace zelvor {

inline constexpr int seedsPerConference = 8;

inline constexpr std::array playoffRounds{PlayoffStage::FirstRound, PlayoffStage::SecondRound,
                                          PlayoffStage::ConfFinals, PlayoffStage::NBAFinals};

constexpr PlayoffStage stageAfter(PlayoffStage stage) {
    return static_cast<PlayoffStage>(static_cast<int>(stage) + 1);
}

/// `first` comes from the upper slot of the bracket and opens at home, whatever his seed.
/// A side is `noTeam` until the series that feeds it is decided.
struct Series {
    TeamId first = noTeam, second = noTeam;

    bool operator==(const Series&) const = default;
};

/// A conference by win fraction, best first. Ties go by `conferenceTeams`.
std::vector<TeamId> PlayoffStandings(const League& league, Conference conference);

/// The series of a round in schedule order, the East's before the West's. The playoffs must have
/// been seeded.
std::vector<Series> seriesOf(const League& league, PlayoffStage round);

std::optional<TeamId> seriesWinner(const League& league, PlayoffStage round, Series series);

/// One step of the bracket. After the regular season it seeds the first round; later it enters
/// the winners so far and, once all are known, starts the next round.
/// True if a round began: the caller then saves.
bool FncPlayoffScheduleBuilder(League& league);

/// To be called after each playoff game, once `NextGameIndex` has been raised. Leaves it on the
/// next game that is still needed, or starts the next round, or crowns the champion.
/// True if a round began: the caller then saves.
bool CheckPlayoffAdvance(League& league);

/// Sets the target and the modes of a run from the bracket. False, changing nothing, while the
/// user has too few players to play.
[[nodiscard]] bool aimPlayoffRun(League& league, PlayoffRunMode choice);

} // namespace zelvor
