// Where each field of a coach stands in his stored row of 110 columns.
#pragma once

#include "league/coach.h"
#include "league/columns/forms.h"

namespace zelvor::stored {

// Takes ten columns, `first` to `first` + 9. The two calls below stand exactly ten apart, so an
// eleventh column here would run into the assistant's.
void postColumns(auto& row, int first, Is<CoachCareer> auto& career) {
    from(row, first, career.WinStreak, career.Wins, career.Losses);
    zeros(row, first + 3, first + 3);
    from(row, first + 4, career.BestWinStreak, career.ConferenceTitles);
    from(row, first + 6, career.PlayoffWins, career.PlayoffLosses);
    from(row, first + 8, career.Championships, career.FinalsLost);
}

void columns(auto& row, Is<CoachRecord> auto& coach) {
    row.width(110);
    from(row, 0, coach.TeamId, coach.FirstName, coach.LastName, coach.Age, coach.StaffRole);
    from(row, 5, coach.Salary, coach.ContractYears);
    from(row, 7, coach.OfferSalary, coach.OfferYears, coach.OfferTeam);
    from(row, 10, coach.Overall, coach.Morale, coach.Prestige);
    from(row, 13, coach.Expectation, coach.Personality);
    // Fourteen skills fill 15 to 28, right up to `CoachId` at 29. `PreviousSkills` likewise fills
    // 75 to 88, so another `CoachSkill` would have no room in either place.
    spread(row, 15, coach.Skills);
    from(row, 29, coach.CoachId, coach.SignDesire, coach.Potential);
    // Zeros are written but not checked on loading.
    zeros(row, 32, 46);
    postColumns(row, 47, coach.HeadCoach);
    postColumns(row, 57, coach.Assistant);
    row(67, coach.ScoutGames);
    zeros(row, 68, 69);
    row(70, coach.ScoutPlayoffGames);
    zeros(row, 71, 73);
    row(74, coach.PreviousPrestige);
    spread(row, 75, coach.PreviousSkills);
    zeros(row, 89, 109);
}

} // namespace zelvor::stored
