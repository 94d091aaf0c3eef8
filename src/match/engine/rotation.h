// Substitutions that the user does not make: forced ones, and the computer's rotation.
#pragma once

#include "match/engine/court.h"

namespace zelvor::engine {

/// Takes the player off for the best-fitting one on the bench. He stays if nobody can come in.
void SubThisPlayerNow(Squad& squad, int slot);

/// Forces off a player who has fouled out or is badly hurt.
void CheckFoulOut(Squad& squad, int slot);

/// Forces off every starter of both sides who is `unfit`.
void benchStarters(Court& court, bool (*unfit)(const PlayerRecord&));

/// The rotation before a step: by chance, tired players and those planned for few minutes rest.
void CPUsubs(Court& court, Squad& squad);

/// In overtime, where a tied game could go on for ever: if the five on the court could hardly score
/// against the other side's, brings on the five of those who may play that scores most, when it
/// scores more.
void keepAScoringFive(Court& court, Squad& squad);

/// Seats the five on the court by position; those with the most planned minutes choose first.
void AutoOrderTopFive(Squad& squad);

} // namespace zelvor::engine
