// The record of a player: rostered, free, retired, in the draft class or a prospect abroad.
#pragma once

#include "league/box_score.h"
#include "league/ids.h"
#include "league/player_enums.h"

#include <optional>
#include <string>
#include <vector>

namespace zelvor {

inline constexpr int normalTrainingLevel = 2, maxTrainingLevel = 5;

struct AgeAndBody {
    int Age = 0;
    double HeightCm = 0; ///< `HeightText` (league/person_text.h) gives feet and inches.
    double WeightLb = 0;

    bool operator==(const AgeAndBody&) const = default;
};

/// A player's average game, which the engine samples and the ratings are computed from.
/// Counts are per game of `Minutes`; a `Pct` is a fraction 0..1.
struct StatLine {
    double Games = 1, Minutes = 30; ///< The basis; the same in every record.
    double Turnovers = 0;
    double FreeThrowAttempts = 0, FreeThrowPct = 0;
    double TwoPointAttempts = 0, TwoPointPct = 0;
    double ThreePointAttempts = 0, ThreePointPct = 0;
    double OffensiveRebounds = 0, DefensiveRebounds = 0;
    double Assists = 0, Steals = 0, Blocks = 0;

    bool operator==(const StatLine&) const = default;
};

/// All empty for a player whose origin is not known.
struct Hometown {
    std::string Country; ///< "USA" for Americans.
    std::string Region;  ///< The state; empty outside the USA.
    std::string Town;    ///< Or a college.

    bool operator==(const Hometown&) const = default;
};

/// The totals of one finished regular season or playoff run.
struct CareerSeason {
    double Seconds = 0;
    int Points = 0, Rebounds = 0, Assists = 0, Steals = 0, Blocks = 0, Turnovers = 0;
    int FieldGoalsMade = 0, FieldGoalAttempts = 0;
    int ThreePointersMade = 0, ThreePointAttempts = 0;
    int FreeThrowsMade = 0, FreeThrowAttempts = 0;
    int Games = 0;
    int TeamId = noTeam; ///< At the season's end.
    int Year = 0;

    bool operator==(const CareerSeason&) const = default;
};

/// The stat line as it was before an explosive player's roll for a game.
struct BeforeExplosiveRoll {
    double TwoPointAttempts = 0, ThreePointAttempts = 0, TwoPointPct = 0, ThreePointPct = 0;

    bool operator==(const BeforeExplosiveRoll&) const = default;
};

/// The stat line as it was before the head coach's influence on a game.
struct BeforeCoachInfluence {
    double TwoPointPct = 0, ThreePointPct = 0, Turnovers = 0, Assists = 0;
    double OffensiveRebounds = 0, DefensiveRebounds = 0, Steals = 0, Blocks = 0, Stamina = 0;

    bool operator==(const BeforeCoachInfluence&) const = default;
};

/// Money is in millions a year; ratings and moods run 0..100 unless said otherwise.
struct PlayerRecord {
    // Who he is.
    int PlayerId = 0;         ///< The index in his own table.
    int TeamId = outOfLeague; ///< See league/ids.h. In `players`, only `movePlayer` changes it.
    std::string FirstName, LastName;
    std::string ImportTag; ///< Empty, a draft year or a trait's code; "Rk" for a prospect.
    std::optional<Hometown> OriginTriple; ///< Draft-class rows have it in place of `ImportTag`.
    Hometown Origin;                      ///< What the screens show.
    CourtPosition Position = CourtPosition::PG;
    AgeAndBody Vitals;

    // What he can do.
    StatLine Statline;
    double Defence = 0, Flashiness = 0, FastBreak = 0, Personality = 0, Potential = 0, Stamina = 0;
    double Overall = 0; ///< `PlayerValue` as of the last season's end, plus award bonuses.

    // His contract.
    double Salary = 0;        ///< In the draft class: what he will earn once drafted.
    int ContractYears = 0;    ///< 1 is the final year, less is expired. 0 in draft-class tables.
    double AmateurPoints = 0; ///< Per game before the league. Stored in the place of
                              ///< `ContractYears`, so 0 outside the draft-class tables.
    double SignDesire = 0;    ///< Willingness to sign with the user's team.
    double Expectation = 0;   ///< The role he expects, on the scale of `roleValue`.
    OptionClause ContractOption = OptionClause::None;
    zelvor::OptionStatus OptionStatus = zelvor::OptionStatus::None;
    std::optional<int> TenureTeamId; ///< The team that `TenureGames` were played for.
    int TenureGames = 0;
    bool VeteranRights = false;      ///< The user may re-sign him above the cap.
    bool OfferVeteranRights = false; ///< `VeteranRights` at the user's last offer.
    int UnsignedSeasons = 0;         ///< At 4 he leaves the league.
    std::optional<int> RetiredYear;

    // The best standing offer to a free agent.
    double OfferSalary = 0;
    int OfferYears = 0;
    int OfferTeam = noTeam;
    int OfferCount = 0; ///< How often the best offer changed.
    int OfferWeeks = 0; ///< Since it was made; -1 without one.

    // Statistics.
    BoxScore Game; ///< The current or last game.
    BoxScore Season, Playoff;
    EnumArray<RecordStat, int> High, PlayoffHigh;    ///< Career bests of one game.
    std::vector<CareerSeason> Career, PlayoffCareer; ///< Oldest first.
    EnumArray<Award, std::vector<int>> AwardYears;

    // In and around a game.
    double Energy = 0;       ///< 100 is fresh.
    double SecondEnergy = 0; ///< No game changes it; prospect and editor pages show it.
    double Confidence = 0, Morale = 0;
    int PlannedMinutes = 0;     ///< 0..48.
    bool PlacedInOrder = false; ///< A roster order has ranked him.
    int GameFouls = 0;          ///< Out at 6.
    double ShotShare = 0;       ///< His weight in the choice of a shooter, as last worked out.
    int DefensiveIntensity = 0, OffensiveIntensity = 0; ///< -5, -2, 0, 2 or 5.
    int TwoPointStreak = 0, ThreePointStreak = 0;       ///< Makes in a row; misses count down.
    double TwoPointHotCold = 0;                         ///< -60..60, added to his shots.
    double ThreePointHotCold = 0;                       ///< -40..50.
    int LastGameForm = 0;                               ///< -2..9; feeds his growth.
    int MinutesMoraleDelta = 0;                         ///< From his minutes in the last game.
    bool DoubleTeamed = false;                          ///< By the user's defence.
    std::string InjuryName;                             ///< The current or last injury.
    int InjuryGames = 0;                                ///< Still to miss.
    bool ExplosiveHot = false;                          ///< How his last explosive roll fell.
    std::optional<BeforeExplosiveRoll> HotSaved;        ///< Set while the roll is applied.
    std::optional<BeforeCoachInfluence> CoachSaved;     ///< Set while the influence is applied.

    // Scouting and the draft.
    EnumArray<Scouted, bool> Known;
    bool JoinedDraft = false; ///< A prospect who accepted the user's invitation.
    int DraftYear = 0, DraftRound = 0, DraftPick = 0; ///< 0 if unknown; picks count from 1.
    std::string DraftTeamCityName;                    ///< Written at the pick; nothing reads it.

    // Development.
    /// The rating at the season's start, then after each growth step. Empty before his first
    /// season.
    EnumArray<Rating, std::vector<double>, trackedRatings.size()> History;
    using TrainingLevels = EnumArray<Rating, int, trainedRatings.size()>;
    TrainingLevels Training = TrainingLevels::filled(normalTrainingLevel); ///< Each 0..5.
    /// His training levels have been set, by a season start or a change of team. A rookie's are
    /// not until then, and stay at the normal level.
    bool HasTraining = false;
    EnumArray<Perk, int> PerkGamesLeft; ///< Active above 0; -1 or 0 otherwise.
    EnumArray<Trait, double> Traits;    ///< Held above 0: the games left, or 1 if not timed.
    int ActiveTraitCount = 0;
    int NewTraitCount = 0;    ///< Granted since his profile was last seen; lists mark exactly 1.
    int TraitGrowthBonus = 0; ///< -100, 0 or 100.
    int GamesWithTeam = 0;

    // Merchandise, in units.
    int MerchSold = 0; ///< Since he joined his team.
    int MerchStock = 0;
    int MerchUnitRevenue = 33; ///< Plain currency.

    bool has(Trait trait) const { return Traits[trait] > 0; }
    bool has(Perk perk) const { return PerkGamesLeft[perk] > 0; }

    /// The sum of the grown ratings' training levels: 28 when all are normal.
    int TrainingLoad() const {
        int load = 0;
        for (Rating rating : grownRatings)
            load += Training[rating];
        return load;
    }

    bool operator==(const PlayerRecord&) const = default;
};

} // namespace zelvor
