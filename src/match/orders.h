// The user's say in his game: tactics, double teams, time-outs and substitutions.
// Unless `Match::takesOrders`, none of these does anything.
#pragma once

#include "match/match.h"

namespace zelvor {

/// In `ActionPoints`, of a run play or a pep talk. Any budget above 0 can pay it.
inline constexpr double actionCost = 10;
inline constexpr int maxDoubleTeams = 2;

/// Orders `pace`, or lifts it if it is in force.
void togglePace(Match& match, PaceOrder pace);
void toggleFoulOrder(Match& match);
void nextSetPlay(Match& match);
void selectNextSlot(Match& match);

/// Arms the set play for the selected player, or calls it off and refunds it.
void toggleRunPlay(League& league, Match& match);

/// A pep talk, which gives the selected player energy.
void inspireSelectedPlayer(League& league, Match& match);

/// For a player of the other side. A third double team is refused.
void toggleDoubleTeam(League& league, Match& match, PlayerId opponent);

/// The most time-outs that a side can hold in the clock's period.
int timeoutLimit(const GameClock& clock);

/// Requests a time-out and charges it, if one is left; or withdraws the request and refunds it,
/// also beyond the limit of a period that began in between.
void toggleTimeoutRequest(League& league, Match& match);
void toggleSubsRequest(Match& match);

enum class Grant { None, Timeout, Substitution };

/// Comes before each step of a watched game, and what it grants takes the step's place.
/// A time-out is posted as a play and lasts until `resumePlay`. A substitution uses up the request
/// and the dead ball; the caller opens the lineup, or offers the way to it from an open game plan,
/// and steps on once that is closed.
Grant grantRequest(Match& match);

/// The lineup opens over the game: the request and the dead ball are used up, and the next step
/// takes clock time, even free throws.
void openSubstitutionWindow(Match& match);

/// Not an injured or fouled-out player, nor one whose free throws are due.
bool canBeSubstituted(const League& league, const Match& match, PlayerId id);

/// Two players of the user's lineup change places. Ask `canBeSubstituted` of each as he is picked.
void swapPlaces(Match& match, PlayerId first, PlayerId second);

} // namespace zelvor
