// The eight perks that the user can buy for his players: their prices, effects and countdown.
#pragma once

#include "league/league.h"

namespace zelvor {

/// Morale and energy move by so much after each game; the other three by so much in a whole season.
struct PerkTerms {
    double price = 0; ///< Millions.
    double morale = 0, energy = 0;
    double flashiness = 0, personality = 0, expectation = 0;
};

/// `Perk7` also speeds up growth: see development/growth.cpp.
inline constexpr EnumArray<Perk, PerkTerms> perkTerms{{{
    {.price = 0.02, .morale = 3, .energy = 3, .expectation = 10},
    {.price = 0.01, .morale = -3, .flashiness = -20, .personality = 20},
    {.price = 0.005, .energy = -3, .flashiness = 20, .personality = 20},
    {.price = 0.005, .energy = 3, .flashiness = 20, .expectation = 10},
    {.price = 0.02, .flashiness = 20, .personality = -20, .expectation = 10},
    {.price = 0.01, .morale = -3, .energy = 6, .personality = -20},
    {.price = 0.02, .energy = -6},
    {.price = 0.02, .energy = -3, .personality = 40, .expectation = -10},
}}};

/// The games that one purchase buys: a tenth of the season.
int perkLength(const League& league);

/// Pays for a perk and starts or lengthens it. False, and nothing changes, without the funds.
[[nodiscard]] bool buyPerk(League& league, PlayerId id, Perk perk);

/// The running perks of the user's players act and count down; their moods end within 0..100.
void ProgressYourPlayersPerks(League& league);

} // namespace zelvor
