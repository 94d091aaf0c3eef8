/*
 * Gives access to a team's staff posts and playoff series by enum value, through tables of member
 * pointers. The const and non-const accessors share these tables, so a new post or round is
 * entered once.
 */
#include "league/team.h"

#include "data/numbers.h"

#include <cassert>

namespace zelvor {
namespace {

constexpr EnumArray<StaffRole, CoachId TeamRecord::*, staffPosts.size()> postFields{
    {&TeamRecord::HeadCoachId, &TeamRecord::AssistantCoachId, &TeamRecord::ScoutId}};

// The round must be one that is played as a series. `Nope` and `EndOfYear` have null entries,
// which the assert catches in builds that keep asserts.
SeriesRecord TeamRecord::*seriesField(PlayoffStage round) {
    constexpr EnumArray<PlayoffStage, SeriesRecord TeamRecord::*> fields{
        {nullptr, &TeamRecord::Round1, &TeamRecord::Round2, &TeamRecord::ConfFinals,
         &TeamRecord::Finals, nullptr}};
    assert(fields[round]);
    return fields[round];
}

} // namespace

std::optional<double> TeamRecord::winFraction() const {
    return ratio(Wins, gamesPlayed());
}

CoachId& TeamRecord::post(StaffRole role) {
    return this->*postFields[role];
}

CoachId TeamRecord::post(StaffRole role) const {
    return this->*postFields[role];
}

SeriesRecord& TeamRecord::series(PlayoffStage round) {
    return this->*seriesField(round);
}

const SeriesRecord& TeamRecord::series(PlayoffStage round) const {
    return this->*seriesField(round);
}

std::string teamName(const TeamRecord& team) {
    return team.CityName + " " + team.ClubName;
}

} // namespace zelvor
