// Makes the young players: each year's draft class, and the prospects found on a trip abroad.
#pragma once

#include "league/league.h"

namespace zelvor {

class Random;
struct NamePools;

inline constexpr int draftClassSize = 70;

enum class RookieOrigin { USA, INT };

/// Replaces `Rookies` with next year's class, roughly ordered from best to worst.
void CreateRookieList(League& league, const NamePools& names, Random& random);

/// The rookie at `index` of a class: the lower the index, the better he tends to be.
PlayerRecord GererateNewRookies(const League& league, const NamePools& names, Random& random,
                                int index, RookieOrigin kind);

/// Replaces `Prospects` with at least one prospect of the chosen country.
void CreateProspectList(League& league, const NamePools& names, Random& random);

/// A prospect of the chosen country, for the place `index` of `Prospects`.
PlayerRecord GererateNewProspects(const League& league, const NamePools& names, Random& random,
                                  int index);

/// Gives a rookie the family name of a player aged 34 to 49, active or not, if there is one.
void FindADad(const League& league, Random& random, PlayerRecord& rookie);

} // namespace zelvor
