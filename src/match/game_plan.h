// What the user plans for his team: the order, minutes, intensities, the defence and two sliders.
#pragma once

#include "league/league.h"
#include "match/game_clock.h"
#include "match/side.h"

#include <array>
#include <string_view>

namespace zelvor {

inline constexpr int teamMinutes = minutesPerGame * playersOnCourt;
/// The intensities that `nextIntensity` steps through.
inline constexpr std::array intensities{-5, -2, 0, 2, 5};
inline constexpr int hardestIntensity = intensities.back();

/// Changes nothing unless both are in the lineup.
void swapInLineup(Lineup& lineup, PlayerId first, PlayerId second);

/// Over the user's roster. Newcomers bring their minutes along, so it can pass `teamMinutes`.
int plannedMinutesTotal(const League& league);

/// Unless the player or the team has all the minutes there are.
void addPlannedMinute(League& league, PlayerId id);
void takePlannedMinute(League& league, PlayerId id);

/// Round and round: 0, 2, 5, -5, -2.
int nextIntensity(int intensity);
/// Round and round: 0, 3, 5, -5, -3.
int nextSliderValue(int value);

/// What each of the sets that the user can choose does.
std::array<DefenceModifiers, defenceSetCount> defenceSetChoices();
/// Of the set that `DefenceSetId` names.
std::string_view defenceSetName(const League& league);
/// Gives the user's team the modifiers of that set.
void applyDefenceSet(League& league);
void nextDefenceSet(League& league);

} // namespace zelvor
