// Whether every court that the default league can put up settles a tied game. A tied game goes
// into overtime after overtime, so a league in which some five could hardly ever score would play
// one game for ever. docs/roster-file.md tells file authors what the rule asks of them.
#pragma once

#include "league/league.h"

namespace zelvor {

/// The least chance that a possession, one timed step of play from its start, ends in points for
/// the attack, taken at its worst: against the five of the league who steal and block most, each
/// as close and as hard as he may play, in whichever defence set the user chooses, with a double
/// team on the shooter; with the league's five who lose the ball and draw fouls most, and the five
/// whose shots score least, all at their least energy and coldest hand, on an explosive player's
/// cold night; and with whatever intensities, pace and head coach the user gives his team. Free
/// throws count for nothing, since they may all be missed. Left out are what the user calls for one
/// possession or period at a time, set plays and orders to foul, and the last seconds of a game
/// that one side leads, which can only end it.
double worstScoringChance(const DefaultLeague& defaults);

/// No step lasts longer than 24 seconds, so an overtime of five minutes holds 13 timed steps or
/// more, each of them a possession unless the user has just been granted his lineup; without that,
/// an overtime passes without a point with a chance of at most 0.96 to the 13th: 0.59.
inline constexpr double leastScoringChance = 0.04;

/// The worst chance of the league's players and rookies together is at least the least.
bool everyCourtCanScore(const DefaultLeague& defaults);

/// A player or rookie of the default league who has a part in a game that could not end, and
/// what in his line gives it to him, in the game's words ("两分命中率 0").
struct ScoringCulprit {
    bool rookie; ///< A row of `Rookies`, else of `players`.
    int row;
    std::string what;
};

/// Why a league falls outside the rule: the club that could not score, if it is one club's, and
/// the players who make it so.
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

} // namespace zelvor
