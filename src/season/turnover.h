// The yearly turnover of people: ageing, retirements, options and contracts that run out.
#pragma once

#include "league/league.h"

#include <vector>

namespace zelvor {

class Random;
struct NamePools;

/// Everyone, the retired too, is a year older and has a year less on his contract.
void AgePlayersandContracts(League& league);

/// Retires players, some of them into coaching, and coaches; then tops up the unemployed coaches.
void TestRetiredPlayers(League& league, const NamePools& names, Random& random);

/// Those who retired in this off-season, by id.
struct Retirements {
    std::vector<PlayerId> players;
    std::vector<CoachId> coaches;

    bool empty() const { return players.empty() && coaches.empty(); }
};
Retirements retirements(const League& league);

/// Decides the options of the user's players who enter their final year.
void TeamOrPlayerOptions(League& league);

/// The user's players whose contract has run out or has come to its option, in roster order.
std::vector<PlayerId> expiringPlayers(const League& league);

/// Thins a crowded free-agent pool, then sends it every player whose contract has run out.
/// Computer teams offer most of theirs a new one.
void RemovePlayersNotOnTeams(League& league, Random& random);

} // namespace zelvor
