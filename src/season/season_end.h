// Closes a season once the finals are decided: title, history, money, archive and a new schedule.
#pragma once

#include "league/league.h"
#include "season/awards.h"

#include <optional>

namespace zelvor {

class Random;

/// What the champion's screen tells; the league no longer holds all of it afterwards.
struct SeasonOutcome {
    TeamId champion = noTeam;
    Honour finalsMvp;
    double fundsChange = 0; ///< By the settlement, in millions.
};

/// Runs once a season: while `SeasonEndMarker` says it has, it only rules out trade proposals
/// and returns nothing. The caller saves. Standings and the year stay until the draft ends.
std::optional<SeasonOutcome> closeSeason(League& league, Random& random);

} // namespace zelvor
