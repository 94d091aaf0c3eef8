/*
 * Runs one trait step for a player from two kinds of table: one says what a held trait does, the
 * others say when a trait can be gained. The step updates his tenure, recounts his traits, lets
 * them act on him and on teammates, and then rolls for new ones, so gains are judged by the moods
 * that the old traits have just changed. A trait is held as a number in `Traits`: above zero it
 * counts as active, and for timed traits it is also the countdown. The moods are brought back to
 * 0..100 at the end.
 */
#include "development/traits.h"

#include "platform/random.h"

#include <algorithm>
#include <limits>
#include <span>

namespace zelvor {
namespace {

constexpr int faster = 100, slower = -100; // Values of `TraitGrowthBonus`.
constexpr double moodSwing = 20;           // Either way, in one game.
constexpr int hallOfFameAwards = 13;

/// What a trait does over a whole season, so each game gets its share. `growth` is set, not added.
struct Effect {
    // Season totals, divided by the games per team when they are applied: with 82 games, a fame of
    // 20 adds about 0.24 a game.
    double fame = 0, character = 0, morale = 0, energy = 0;
    int growth = 0;
};

// `Games` takes one off the trait's value at each step, while `Indefinitely` leaves the value
// alone.
enum class Lasts { Games, Indefinitely };

struct TraitRule {
    Trait trait;
    Lasts lasts;
    Effect holder{};
    std::optional<Effect> teammate{};
};

/// In the order of `Trait`. Those left out act on games, crowds or sales instead.
constexpr TraitRule traitRules[] = {
    {Trait::MovieStar, Lasts::Games, {.fame = 20, .character = 6}},
    {Trait::HomeVideoStar, Lasts::Games, {.fame = 8, .character = -4, .energy = -40}},
    {Trait::Crazy, Lasts::Games, {.fame = -18, .character = -7, .energy = 80, .growth = slower}},
    {Trait::CoachKiller, Lasts::Games, {.fame = -12, .character = -4, .growth = slower}},
    {Trait::Jerk, Lasts::Games, {.fame = -8, .character = -7}, Effect{.morale = -100}},
    {Trait::Rager, Lasts::Games, {.fame = -16, .character = -8, .energy = 100, .growth = faster}},
    {Trait::Insomniac, Lasts::Games, {.energy = 100, .growth = slower}},
    {Trait::MoodSwings, Lasts::Games, {.character = -5}},
    {Trait::FamilyMan,
     Lasts::Games,
     {.character = 5, .morale = 30, .energy = -30, .growth = slower}},
    {Trait::Motivated, Lasts::Games, {.energy = 100, .growth = faster}},
    {Trait::JunkFoodAddict, Lasts::Games, {.energy = -100, .growth = slower}},
    {Trait::GreatRelationships, Lasts::Games, {}, Effect{.character = 30, .morale = 100}},
    {Trait::TeamUnsettler, Lasts::Indefinitely, {}, Effect{.character = -30, .morale = -100}},
    {Trait::WolfPack, Lasts::Indefinitely, {}, Effect{.character = 30, .morale = 60}},
    {Trait::NiceGuy, Lasts::Indefinitely, {}, Effect{.morale = 100}},
    {Trait::Gangster, Lasts::Games, {.fame = -17, .character = -8}},
    {Trait::SkipsPractice, Lasts::Games, {.energy = 100, .growth = slower}},
    {Trait::SignsAutographs, Lasts::Games, {.fame = 9, .character = 8, .morale = 40}},
    {Trait::GivesTime, Lasts::Games, {.fame = 14, .character = 7, .morale = 40}},
    {Trait::PassionateForTeam, Lasts::Indefinitely, {}, Effect{.morale = 100, .growth = faster}},
    {Trait::FloorCoach, Lasts::Indefinitely, {}, Effect{.growth = faster}},
};
// The order decides the growth bonus, because a later rule overwrites an earlier one: a holder of
// both `Crazy` and `Rager` ends with `faster`.
static_assert(std::ranges::is_sorted(traitRules, {}, &TraitRule::trait));

/// Both ends are excluded.
struct Range {
    // A bound that is left out stays infinite, so a condition that names no range for a figure
    // accepts whatever finite value it has.
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();

    constexpr bool holds(double value) const { return value > low && value < high; }
};
constexpr Range above(double low) {
    return {.low = low};
}
constexpr Range below(double high) {
    return {.high = high};
}

struct Condition {
    Range fame{}, character{}, morale{}, energy{}, overall{};
    Range seasonsWithTeam{};
};

struct GainRule {
    Trait trait;
    int threshold;    ///< A roll of 0..1000 must beat it.
    // Zero stores a plain 1 as the trait's value. A trait whose rule says `Lasts::Games` therefore
    // needs a figure above zero here, or it would run out after a single step.
    int seasonTenths; ///< How long it lasts; 0 for a trait without a countdown.
    Condition when;
};

// With an even draw, a threshold of 995 gives a chance of about 0.5% at each step while the
// conditions hold, or roughly one in three over 82 games.
constexpr GainRule characterGains[] = {
    {Trait::MovieStar, 995, 6, {.fame = above(60), .character = above(60), .morale = above(60)}},
    {Trait::HomeVideoStar, 995, 5, {.fame = above(60), .character = below(60)}},
    {Trait::Crazy, 991, 4, {.character = below(60), .morale = below(60)}},
    {Trait::CoachKiller, 990, 6, {.character = below(50), .morale = below(40)}},
    {Trait::Jerk, 991, 2, {.character = below(60)}},
    {Trait::Rager, 991, 4, {.character = below(60), .morale = below(80)}},
    {Trait::Insomniac, 992, 4, {.energy = below(70)}},
    {Trait::MoodSwings, 992, 3, {.morale = below(50)}},
    {Trait::FamilyMan, 993, 4, {.character = above(90)}},
    {Trait::Motivated, 992, 4, {.morale = above(90)}},
    {Trait::JunkFoodAddict, 992, 4, {.morale = below(70)}},
    {Trait::GreatRelationships, 993, 7, {.character = above(90), .morale = above(90)}},
    {Trait::TeamUnsettler, 993, 0, {.character = below(50), .morale = below(30)}},
    {Trait::WolfPack, 994, 0, {.character = above(90), .morale = above(90)}},
    {Trait::NiceGuy, 994, 0, {.character = above(90)}},
    {Trait::HatedByHomeFans, 991, 0, {.character = below(20)}},
    {Trait::Gangster, 991, 7, {.character = below(30)}},
    {Trait::SkipsPractice, 991, 5, {.character = below(40)}},
    {Trait::SignsAutographs, 993, 6, {.character = above(70)}},
    {Trait::GivesTime, 994, 7, {.character = above(60)}},
};

// Tenure is measured in seasons of games: with 82 games to a season, above 5.2 means at least 427
// games with the team, and above 3.2 means at least 263.
constexpr GainRule loyaltyGains[] = {
    {Trait::HometownHero,
     990,
     0,
     {.character = above(50),
      .morale = above(80),
      .overall = above(70),
      .seasonsWithTeam = above(5.2)}},
    {Trait::PassionateForTeam,
     994,
     0,
     {.character = above(50), .morale = above(80), .seasonsWithTeam = above(3.2)}},
};

// The reset comes before the increments, so the first game after a change of team counts as game
// 1.
void countTenure(PlayerRecord& player) {
    if (player.TenureTeamId != player.TeamId)
        player.GamesWithTeam = player.TenureGames = 0;
    player.TenureTeamId = player.TeamId;
    ++player.GamesWithTeam;
    ++player.TenureGames;
}

// The sums may leave 0..100 here; `ProgressAllTraits` clamps them once the rolls are done.
void affectHolder(PlayerRecord& player, const Effect& effect, int games) {
    player.Flashiness += effect.fame / games;
    player.Personality += effect.character / games;
    player.Morale += effect.morale / games;
    player.Energy += effect.energy / games;
    // Zero means that the trait has no say in growth, so it must not wipe out a bonus set by an
    // earlier rule.
    if (effect.growth != 0)
        player.TraitGrowthBonus = effect.growth;
}

/// Stops at the end of the scale that it moves towards.
void nudge(double& mood, double change) {
    if (change > 0)
        mood = std::min(mood + change, 100.0);
    else if (change < 0)
        mood = std::max(mood + change, 0.0);
}

// Moods are limited at once, since the clamp at the end of the step covers only the player whose
// step it is. Fame and energy in a teammate effect are not applied.
void affectTeammate(PlayerRecord& teammate, const Effect& effect, int games) {
    nudge(teammate.Morale, effect.morale / games);
    nudge(teammate.Personality, effect.character / games);
    if (effect.growth != 0)
        teammate.TraitGrowthBonus = effect.growth;
}

void actOutTraits(League& league, Random& random, PlayerRecord& player) {
    const int games = league.vars.GamesPerTeam;
    for (const TraitRule& rule : traitRules) {
        if (!player.has(rule.trait))
            continue;
        // The countdown may end on a fraction: 49.2 is still above zero after 49 steps and drops
        // below it at the 50th. The trait acts in that last step too.
        if (rule.lasts == Lasts::Games)
            --player.Traits[rule.trait];
        affectHolder(player, rule.holder, games);
        if (rule.trait == Trait::MoodSwings)
            player.Morale += random.real(-moodSwing, moodSwing);
        // The draw may fall on the holder himself.
        if (rule.teammate && player.TeamId >= 0)
            affectTeammate(league.player(random.pick(league.roster(player.TeamId))), *rule.teammate,
                           games);
    }
}

/// A held trait can be granted again: its countdown restarts, and it counts as new.
void grant(PlayerRecord& player, Trait trait, double value) {
    // The count rises even if the trait was already held, and stays that way until the next step
    // recounts it. A negative count of new traits is treated as zero.
    player.Traits[trait] = value;
    ++player.ActiveTraitCount;
    player.NewTraitCount = std::max(player.NewTraitCount, 0) + 1;
}

void rollForTraits(PlayerRecord& player, Random& random, std::span<const GainRule> rules,
                   int games) {
    // The cast keeps the fraction: 300 games of 82 make about 3.66 seasons, where whole numbers
    // would give 3.
    const double seasons = static_cast<double>(player.GamesWithTeam) / games;
    for (const auto& [trait, threshold, seasonTenths, when] : rules) {
        const bool eligible =
            when.character.holds(player.Personality) && when.morale.holds(player.Morale) &&
            when.fame.holds(player.Flashiness) && when.energy.holds(player.Energy) &&
            when.overall.holds(player.Overall) && when.seasonsWithTeam.holds(seasons);
        // The roll is drawn only for an eligible player, but before the limit is checked. A rule
        // of 6 tenths with 82 games starts its countdown at 49.2.
        if (eligible && random.real(0, 1000) > threshold &&
            player.ActiveTraitCount < maxActiveTraits)
            grant(player, trait, seasonTenths == 0 ? 1 : seasonTenths * games / 10.0);
    }
}

/// Titles belong to the team, and do not count.
int personalAwards(const PlayerRecord& player) {
    // Each year in which an award was won counts separately, so the same award won three times
    // adds 3.
    int count = 0;
    for (Award award : allOf<Award>())
        if (award != Award::Championship)
            count += static_cast<int>(player.AwardYears[award].size());
    return count;
}

} // namespace

void ProgressAllTraits(League& league, Random& random, PlayerId id) {
    PlayerRecord& player = league.player(id);
    // A bonus that a teammate's trait gave him lasts until this point of his own next step.
    player.TraitGrowthBonus = 0;
    player.GamesWithTeam = std::max(player.GamesWithTeam, 0);
    if (!league.inPlayoffs())
        countTenure(player);

    // Traits are counted before they act, so one that runs out in this step still fills a place
    // during the rolls below.
    player.ActiveTraitCount = static_cast<int>(
        std::ranges::count_if(player.Traits, [](double value) { return value > 0; }));
    if (player.ActiveTraitCount > 0)
        actOutTraits(league, random, player);

    rollForTraits(player, random, characterGains, league.vars.GamesPerTeam);
    // Neither chance nor `maxActiveTraits` plays a part in this grant.
    if (personalAwards(player) >= hallOfFameAwards)
        grant(player, Trait::FutureHallOfFamer, 1);
    rollForTraits(player, random, loyaltyGains, league.vars.GamesPerTeam);

    for (double* mood : {&player.Morale, &player.Personality, &player.Flashiness, &player.Energy})
        *mood = std::clamp(*mood, 0.0, 100.0);
    if (player.ActiveTraitCount == 0)
        player.NewTraitCount = 0;
}

} // namespace zelvor
