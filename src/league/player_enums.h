// The enumerations by which a player's record is described and indexed.
#pragma once

#include "league/enums.h"

namespace zelvor {

enum class CourtPosition { PG, SG, SF, PF, C };
constexpr auto textsOf(CourtPosition) {
    return textTable("PG", "SG", "SF", "PF", "C");
}

/// The display ratings (league/ratings.h). The order matters: see the three counts below.
enum class Rating {
    InsideAttempts,
    LongRangeAttempts,
    InsideAccuracy,
    OutsideAccuracy,
    OffRebounding,
    DefRebounding,
    Passing,
    Steals,
    Blocks,
    Stamina,
    Defence,
    FastBreak,
    FreeThrows,
    BallSecurity,
    Flashiness,
    Potential,
    DrawFouls,
    ShootingTendency,
};
template <>
inline constexpr std::size_t enumCount<Rating> = 18;

/// Up to `BallSecurity`: these grow after each game and count towards the training load.
inline constexpr auto grownRatings = allOf<Rating, 14>();
/// Up to `Flashiness`: these have a training level.
inline constexpr auto trainedRatings = allOf<Rating, 15>();
/// All but `ShootingTendency`: these have a history and can be written back.
inline constexpr auto trackedRatings = allOf<Rating, 17>();

/// What scouting can reveal of a rookie or a prospect.
enum class Scouted {
    Overall,
    Expectation,
    Personality,
    ShootingTendency,
    InsideAttempts,
    LongRangeAttempts,
    InsideAccuracy,
    OutsideAccuracy,
    Rebounding,
    Passing,
    Steals,
    Blocks,
    Stamina,
    Defence,
    FastBreak,
    BallSecurity,
    Flashiness,
    Stats,
    Potential,
};
template <>
inline constexpr std::size_t enumCount<Scouted> = 19;

enum class Award {
    RookieOfYear,
    AllStar,
    AllLeague,
    DefensivePlayer,
    ScoringTitle,
    Mvp,
    FinalsMvp,
    Championship,
};
constexpr auto textsOf(Award) {
    return textTable("年度最佳新秀", "全明星", "最佳阵容", "最佳防守球员", "得分王",
                     "常规赛最有价值球员", "总决赛最有价值球员", "总冠军");
}

enum class Perk { Perk1, Perk2, Perk3, Perk4, Perk5, Perk6, Perk7, Perk8 };
template <>
inline constexpr std::size_t enumCount<Perk> = 8;

/// A trait's text is its two-letter code.
enum class Trait {
    MovieStar,
    HomeVideoStar,
    Crazy,
    CoachKiller,
    Jerk,
    Rager,
    Insomniac,
    MoodSwings,
    FamilyMan,
    Motivated,
    JunkFoodAddict,
    GreatRelationships,
    TeamUnsettler,
    WolfPack,
    NiceGuy,
    HatedByHomeFans,
    Gangster,
    SkipsPractice,
    SignsAutographs,
    GivesTime,
    DaddysBoy, ///< From here on, an `ImportTag` can grant the trait.
    Explosive,
    FutureHallOfFamer,
    HometownHero,
    PassionateForTeam,
    InternationalHero,
    GoodLooking,
    FloorCoach,
    Showman,
    BoringToWatch,
};
constexpr auto textsOf(Trait) {
    return textTable("MS", "XX", "CR", "CC", "JK", "RR", "NR", "BP", "FM", "MO", "JF", "GR", "TU",
                     "WP", "NG", "CF", "OG", "PR", "SA", "GT", "DB", "EX", "HF", "HH", "PT", "IH",
                     "GL", "CG", "SP", "NS");
}

/// Who may end a contract before its last year.
enum class OptionClause { None, TeamOption, PlayerOption };
constexpr auto textsOf(OptionClause) {
    return textTable("没有", "Team", "Player");
}

/// What became of an option in this off-season.
enum class OptionStatus { None, OptingOut, Accepted, TeamDecides };
constexpr auto textsOf(OptionStatus) {
    return textTable("没有", "Player Option - Opting Out", "Player Option - Accepted",
                     "Team Option - Drop Player?");
}

} // namespace zelvor
