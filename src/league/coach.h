// The record of a member of staff: head coach, assistant, scout, or a coach without a post.
#pragma once

#include "league/enums.h"
#include "league/ids.h"

#include <string>

namespace zelvor {

enum class StaffRole { HeadCoach, AssistantCoach, Scout, None };
constexpr auto textsOf(StaffRole) {
    return textTable("HC", "AC", "SC", "NA");
}

/// The roles for which a team has a post.
inline constexpr auto staffPosts = allOf<StaffRole, 3>();

/// Five skills of a head coach, five of an assistant, four of a scout. The texts are labels.
enum class CoachSkill {
    ShotSelectionCoaching,
    BallMovementCoaching,
    ReboundingCoaching,
    DefenceCoaching,
    SystemCoaching,
    ShootingDevelopment,
    BallHandlingDevelopment,
    ReboundingDevelopment,
    DefenceDevelopment,
    FitnessDevelopment,
    TalentFinding,
    PotentialFinding,
    Persuasion,
    Dedication,
};
constexpr auto textsOf(CoachSkill) {
    return textTable("投篮选择", "转移球", "篮板", "防守", "体系", "投篮发展", "运动球发展",
                     "篮板球发展", "发展防守", "发展健身", "发现人才", "挖掘潜力", "说服力",
                     "奉献");
}

using CoachSkills = EnumArray<CoachSkill, double>;

/// What a coach has achieved in one post.
struct CoachCareer {
    int WinStreak = 0, BestWinStreak = 0; ///< Regular season and playoffs together.
    int Wins = 0, Losses = 0;
    int PlayoffWins = 0, PlayoffLosses = 0;
    int ConferenceTitles = 0, Championships = 0, FinalsLost = 0;

    bool operator==(const CoachCareer&) const = default;
};

/// The `OfferTeam` of a coach whose contract ended without an offer from his team.
inline constexpr TeamId releasedWithoutOffer = -2;

/// Money is in millions a year; skills and moods run up to 100.
struct CoachRecord {
    int CoachId = 0;
    int TeamId = noTeam; ///< See league/ids.h. Only `moveCoach` changes it.
    std::string FirstName, LastName;
    int Age = 0;
    zelvor::StaffRole StaffRole = zelvor::StaffRole::None; ///< Kept when he loses his post.

    double Salary = 0;
    int ContractYears = 0; ///< 1 is the final year; keeps falling while he has no team.

    // A computer team's pending offer.
    double OfferSalary = 0;
    int OfferYears = 0;
    int OfferTeam = noTeam;

    double Overall = 0; ///< `CoachOverall` of his skills: a whole number, up to 104.
    double Morale = 0;
    double Prestige = 0;    ///< A head coach's is the user's budget of `ActionPoints`.
    double Expectation = 0; ///< Sets how far a result moves his morale.
    double Personality = 0, SignDesire = 0;
    double Potential = 0; ///< Drives the yearly drift.
    CoachSkills Skills;

    // Before the last yearly drift; 0 until the first.
    double PreviousPrestige = 0;
    CoachSkills PreviousSkills;

    CoachCareer HeadCoach, Assistant;
    int ScoutGames = 0, ScoutPlayoffGames = 0;

    bool operator==(const CoachRecord&) const = default;
};

} // namespace zelvor
