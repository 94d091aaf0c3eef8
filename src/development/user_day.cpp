/*
 * Advances what depends on the user's calendar: scouting hours, injuries, injured free agents and
 * perks. Injuries heal first, so a free agent who recovers today is already fit when the free
 * agents are visited and gets no growth or trait step.
 */
#include "development/user_day.h"

#include "development/growth.h"
#include "development/perks.h"
#include "development/traits.h"
#include "platform/random.h"

#include <algorithm>

namespace zelvor {
namespace {

void heal(PlayerRecord& player) {
    if (player.InjuryGames < 1)
        return;
    --player.InjuryGames;
    player.LastGameForm = -2;
    for (double* mood : {&player.Confidence, &player.Morale, &player.Flashiness})
        if (--*mood < 0)
            *mood = 1;
}

} // namespace

void progressUserDay(League& league, Random& random) {
    ProgressYourStaff(league, random);
    ProgressAllInjuries(league);
    ProgressAllFAs(league, random);
    ProgressYourPlayersPerks(league);
}

void ProgressYourStaff(League& league, Random& random) {
    // The draw is made whether or not there is a scout.
    const double effort = random.real(0, 40);
    if (const CoachRecord* scout = league.userStaff(StaffRole::Scout)) {
        // The cast drops the fraction: an effort of 20 with a dedication of 75 gives 95 / 6, so 15
        // hours.
        const int earned = static_cast<int>((effort + scout->Skills[CoachSkill::Dedication]) / 6);
        league.vars.ScoutHours = std::min(league.vars.ScoutHours + earned, maxScoutHours);
    }
}

void ProgressAllInjuries(League& league) {
    for (PlayerId id : league.FreeAgents)
        heal(league.player(id));
    for (const auto& roster : league.Roster)
        for (PlayerId id : roster)
            heal(league.player(id));
}

void ProgressAllFAs(League& league, Random& random) {
    for (PlayerId id : league.FreeAgents) {
        if (league.player(id).InjuryGames < 1)
            continue;
        // Replaces the -2 that `heal` has just set for the same player.
        league.player(id).LastGameForm = -1;
        for (Rating rating : trainedRatings)
            ProgressStatline(league, random, id, rating);
        ProgressAllTraits(league, random, id);
    }
}

} // namespace zelvor
