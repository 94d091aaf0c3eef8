// Turns rows that hold only their given fields into full records, and rebuilds the lists.
// Whatever else a row held (statistics, offers, perks, traits) is discarded.
#pragma once

#include "league/league.h"
#include "league/values.h"

namespace zelvor {

class Random;
struct NamePools;

/// A team with the identity and logo of `given`, its own four picks, and vacant posts.
TeamRecord freshTeam(const TeamRecord& given);
void FillTeamStatsIn(LeagueTables& league);

/// Values, wages, contracts and moods; then `FreeAgents` and the ordered rosters from the players'
/// team ids (an unknown team makes a free agent), and each team's `UserRelationship`.
/// With `ValueForm::DefaultPlayer` neither value nor wage is capped.
void FillPlayersStatsIn(LeagueTables& league, Random& random, ValueForm form = ValueForm::Live);

/// Origins, moods and expectations. Keeps `Salary`, `Overall`, `AmateurPoints` and `SignDesire`.
void FillRookiesStatsIn(LeagueTables& league, Random& random);

/// Adds 20 generated coaches, then completes all with a morale from 20.
void FillCoachStatsIn(LeagueTables& league, const NamePools& names, Random& random);

/// Overalls, wages, contracts and moods; then all posts and `Unemployed` from the coaches' team
/// ids. Of two with one post the later keeps it; a coach left without a post is unemployed.
void completeCoaches(LeagueTables& league, Random& random, int lowestMorale);

} // namespace zelvor
