// Whether every game that the default league can bring about comes to an end. A tied game goes
// into overtime after overtime, and ends only when one side scores and the other cannot answer.
// In overtime the rotation brings on a club's five that scores most whenever the five on the
// court could hardly score (match/engine/rotation.h), so a game the program plays on its own is
// settled when each club can field five who score: the rule asks that of every club. The defence
// is the league's best at its hardest, so trades and signings cannot make it worse; what a
// career's seasons of development and its new draft classes make of the figures, the rule does
// not foresee.
// docs/roster-file.md tells file authors what the rule asks of them.
#pragma once

#include "editor/refusal.h"
#include "league/league.h"
#include "match/engine/possession_odds.h"

#include <optional>
#include <string>
#include <vector>

namespace zelvor {

/// Of every club, and in every way that the user or the computer may set the game, the chance
/// that a possession of its five who score most ends in points, against the five of the league
/// who steal and block most, as close and as hard as they may play, in whichever defence set the
/// user chooses, with a double team on the shooter: the least of them. Each five is taken at its
/// worst: at its least energy and coldest hand, on an explosive player's cold night, its free
/// throws all missed, and as the user's club without a head coach, at the slowest pace away from
/// home, with the intensities that share the shots out worst. Left out are what the user calls
/// for one possession or period at a time, set plays and orders to foul, and the last seconds of
/// a game that one side leads, which can only end it.
double worstScoringChance(const DefaultLeague& defaults);

using engine::leastScoringChance;

/// Every club can field five whose chance is at least `least`.
bool everyClubCanScore(const DefaultLeague& defaults, double least = leastScoringChance);

/// A player, rookie or coach of the default league who has a part in a game that could not end,
/// and all that in his line gives it to him, in the game's words ("两分出手 3，命中率 0，盖帽 15").
struct ScoringCulprit {
    LineKind kind; ///< `Player`, `Rookie` or `Coach`: a row of `players`, `Rookies` or `Coaches`.
    int row;
    std::string what;
};

/// Why a league falls outside the rule: the club that could not score, and the people who make it
/// so, each once: a coach whose teaching beyond a career's tips it, the club's five who score
/// most, and the defenders of the league who stop them.
struct ScoringFault {
    std::optional<TeamId> club;
    std::vector<ScoringCulprit> culprits;
};

/// Nothing when the league keeps to the rule.
std::optional<ScoringFault> scoringFault(const DefaultLeague& defaults);

/// Whether an edit that made `before` into `edited`, a player or rookie of `defaults`, may stand:
/// it keeps the league within the rule, or leaves one that was outside it already no further
/// outside.
bool editMayStand(const DefaultLeague& defaults, const PlayerRecord& edited,
                  const PlayerRecord& before);

/// Whether the move of a player of `defaults` to the team `to`, or to the free agents, may stand
/// by the same measure, before it is made.
bool moveMayStand(const DefaultLeague& defaults, PlayerId id, TeamId to);

} // namespace zelvor
