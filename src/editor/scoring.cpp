#include "editor/scoring.h"

#include "data/numbers.h"
#include "development/game_modifiers.h"
#include "match/engine/odds.h"
#include "match/engine/streaks.h"
#include "match/game_plan.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <span>
#include <vector>

namespace zelvor {
namespace {

using Five = std::array<double, playersOnCourt>;

/// What a coach of a career can reach in a skill: generated coaches and a season's development
/// keep every skill within it, and only an imported coach can stand above it.
constexpr double topCoachSkill = 100;

/// The offensive intensity of a computer's player, which the user does not set.
constexpr int unmoved = 0;

/// Of a court's shots, the most that the engine's rounding to thousandths can move.
constexpr double shotsHandedOver = 2.0 / 1000;

/// Of the whole draws `first`, `first` + 1, .., `count` of them, the share that lie below `bound`:
/// the chance that a figure of `bound` beats the draw.
double shareBelow(double bound, int first, int count) {
    return std::clamp(std::ceil(bound) - first, 0.0, static_cast<double>(count)) / count;
}

double perMinute(double figure, const StatLine& line) {
    return ratio(figure, line.Minutes).value_or(0);
}

double sum(const Five& figures) {
    return std::accumulate(figures.begin(), figures.end(), 0.0);
}

/// What the rule needs of a player or rookie.
struct Athlete {
    StatLine line;
    double defence;
    bool explosive;
};

/// The five highest of a figure in the league.
Five highest(std::span<const Athlete> athletes,
             const std::function<double(const StatLine&)>& figure) {
    std::vector<double> figures;
    figures.reserve(athletes.size());
    for (const Athlete& athlete : athletes)
        figures.push_back(figure(athlete.line));
    Five top{};
    std::partial_sort_copy(figures.begin(), figures.end(), top.begin(), top.end(),
                           std::greater<>());
    return top;
}

/// That none of the five beats his draw.
double noneOf(const Five& figures, double factor, int first, int count) {
    double none = 1;
    for (double figure : figures)
        none *= 1 - shareBelow(figure * factor, first, count);
    return none;
}

/// That none of the five defenders fouls, the shooter's own man at twice the `limit`.
double noFoulBy(int limit, int lowestDraw) {
    double none = 1;
    for (int slot = 0; slot < playersOnCourt; ++slot)
        none *= 1 - shareBelow((slot == 0 ? 2 * limit : limit) - lowestDraw, 0, 1000);
    return none;
}

/// What the league's most can do to any possession.
struct Extremes {
    explicit Extremes(std::span<const Athlete> athletes)
        : steals(
              highest(athletes, [](const StatLine& line) { return perMinute(line.Steals, line); })),
          turnovers(highest(athletes,
                            [](const StatLine& line) { return perMinute(line.Turnovers, line); })),
          blocks(
              highest(athletes, [](const StatLine& line) { return perMinute(line.Blocks, line); })),
          throws(highest(athletes, [](const StatLine& line) { return line.FreeThrowAttempts; })),
          defence(std::ranges::max(athletes, {}, &Athlete::defence).defence) {}

    Five steals, turnovers, blocks, throws;
    double defence; ///< Of the best defender, who guards the shooter.
};

/// The possessions of one side as the engine plays them at their worst for the attack.
struct Matchup {
    bool userAttacks;
    DefenceModifiers defence; ///< What the defence's set does to the attack.
    int ownTurnover;          ///< What the attack's own set does to its turnovers.
    int defensiveIntensity;   ///< Of every defender.
    double defenderScale;     ///< Of the defenders' steals and blocks.
    double turnoverScale;     ///< Of the attackers' turnovers.
    double shotBase;          ///< Before the shot's kind and the shooter's hand.
    double accuracyScale;     ///< Of every shooter's accuracies.
};

/// The most that a head coach whom the user can hire does for the figures of a skill.
double mostCoaching(const DefaultLeague& defaults, CoachSkill skill) {
    double most = topCoachSkill;
    for (const CoachRecord& coach : defaults.Coaches)
        most = std::max(most, coach.Skills[skill]);
    return coachingFactor(most);
}

/// The user's possessions: his set costs him turnovers and moves his shots, he slows the pace away
/// from home, gives each shooter the intensity that scores least, and plays without a head coach,
/// or with the one who teaches ball movement most, whose players lose the ball most.
Matchup userAttacking(const DefenceModifiers& own, const DefaultLeague& defaults) {
    return {.userAttacks = true,
            .defence = {},
            .ownTurnover = own.UserTurnover,
            .defensiveIntensity = 0,
            .defenderScale = 1,
            .turnoverScale = mostCoaching(defaults, CoachSkill::BallMovementCoaching),
            .shotBase = engine::plainShot + own.UserShot - engine::slowedShotAway,
            .accuracyScale = coachingFactor(0)};
}

/// The computer's possessions against the user's set, his defenders playing as hard as they may
/// under the coach who teaches defence most, and the shooter double-teamed by one of two teams.
Matchup computerAttacking(const DefenceModifiers& userSet, const DefaultLeague& defaults) {
    return {.userAttacks = false,
            .defence = userSet,
            .ownTurnover = 0,
            .defensiveIntensity = hardestIntensity,
            .defenderScale = mostCoaching(defaults, CoachSkill::DefenceCoaching),
            .turnoverScale = 1,
            .shotBase = engine::plainShot + engine::openManBonus - engine::doubleTeamCost,
            .accuracyScale = 1};
}

/// One way that he can play a game, as his intensity and his night let him: the shots a minute
/// that he takes for his five, in proportion, and the share of them that score.
struct Way {
    double shots, value;

    /// What he adds to his five's shots that score, over what `share` of them would.
    double margin(double share) const { return shots * (value - share); }
};

/// Each way that the user's intensities and an explosive player's two nights let him play.
struct Shooter {
    std::array<Way, intensities.size() * 2> ways;
    std::size_t count = 0;

    std::span<const Way> played() const { return {ways.data(), count}; }
    /// The way in which he falls furthest short of `share`.
    const Way& worst(double share) const {
        return *std::ranges::min_element(played(), {},
                                         [share](const Way& way) { return way.margin(share); });
    }
};

class Possessions {
public:
    Possessions(const Extremes& most, const Matchup& matchup)
        : matchup_(matchup), contest_(engine::contest(most.defence, matchup.defensiveIntensity)) {
        using namespace engine;
        const DefenceModifiers& set = matchup.defence;
        const int intensity = matchup.defensiveIntensity;
        const double defender = matchup.defenderScale;
        beforeTheShot_ =
            noneOf(most.steals, stealFactor(set.Steal) * defender, 0, stealDraws) *
            noneOf(most.turnovers, turnoverFactor(matchup.ownTurnover) * matchup.turnoverScale, 0,
                   turnoverDraws) *
            (1 - shareBelow(foulsDrawnPerThrow * sum(most.throws), 0, 1000)) *
            noFoulBy(foulLimit(foulBeforeShotLimit, intensity), 0);
        unblocked_ = {noneOf(most.blocks, blockFactor(false, set.Block) * defender, 1, 1000),
                      noneOf(most.blocks, blockFactor(true, set.Block) * defender, 1, 1000)};
        fouled_ = {1 - noFoulBy(foulLimit(foulOnTwoLimit, intensity), 1),
                   shareBelow(2 * foulLimit(foulOnThreeLimit, intensity), 1, 1000)};
    }

    /// The chance that a possession comes to a shot without a steal, a turnover or a foul.
    double beforeTheShot() const { return beforeTheShot_; }

    Shooter shooter(const Athlete& athlete) const {
        const StatLine& line = athlete.line;
        const double shots = line.TwoPointAttempts + line.ThreePointAttempts;
        const double threes =
            shareBelow(ratio(line.ThreePointAttempts, shots).value_or(0) * 1000, 1, 1000);
        const double rate = perMinute(ratio(shots, line.Games).value_or(0), line);
        constexpr Night plain{1, 1, 1};
        const std::array nights{athlete.explosive ? hotNight : plain, coldNight};
        const std::span<const int> levels =
            matchup_.userAttacks ? std::span(intensities) : std::span(&unmoved, 1);
        Shooter shooter;
        for (const Night& night : std::span(nights).first(athlete.explosive ? 2 : 1))
            for (int intensity : levels) {
                const double value =
                    threes * unblocked_[1] * made(line, night.threePointPct, intensity, true) +
                    (1 - threes) * unblocked_[0] * made(line, night.twoPointPct, intensity, false);
                shooter.ways[shooter.count++] = {
                    engine::shotShare(rate * night.attempts, intensity), value};
            }
        return shooter;
    }

    /// The least share of the shots of any five of `shooters` that go in, however their shots are
    /// shared out among them.
    static double worstCourt(const std::vector<Shooter>& shooters) {
        // Where none of the five shoots, the last man does, and his shot may be no better than
        // none.
        const auto shootsNone = [](const Shooter& shooter) {
            return shooter.played().front().shots == 0;
        };
        if (std::ssize(shooters) < playersOnCourt ||
            std::ranges::count_if(shooters, shootsNone) >= playersOnCourt)
            return 0;
        // Against a trial share, the five whose ways fall furthest short of it make the court
        // that does worst; its own share is the next trial, until no court falls short of one.
        std::vector<const Way*> worst(shooters.size());
        double share = 1;
        for (;;) {
            std::ranges::transform(shooters, worst.begin(), [share](const Shooter& shooter) {
                return &shooter.worst(share);
            });
            std::ranges::nth_element(worst, worst.begin() + playersOnCourt - 1, {},
                                     [share](const Way* way) { return way->margin(share); });
            double shots = 0, scoring = 0;
            for (const Way* way : std::span(worst).first(playersOnCourt)) {
                shots += way->shots;
                scoring += way->shots * way->value;
            }
            const double next = scoring / shots;
            if (!(next < share - 1e-12))
                break;
            share = next;
        }
        // The engine shares the shots out in whole thousandths, which can hand up to two of them
        // from the shooters that the shares favour to the others.
        double best = 0;
        for (const Shooter& shooter : shooters)
            for (const Way& way : shooter.played())
                best = std::max(best, way.value);
        return std::max(share - shotsHandedOver * best, 0.0);
    }

private:
    /// The chance that an unblocked shot goes in, his accuracy scaled by his `night`: against the
    /// best defender, from a shooter who is as tired and as cold as he can be, whether the
    /// defence fouls him or not.
    double made(const StatLine& line, double night, int intensity, bool three) const {
        using namespace engine;
        const double accuracy =
            (three ? line.ThreePointPct : line.TwoPointPct) * matchup_.accuracyScale * night;
        const auto chance = [&](double base) {
            if (three)
                return accuracy * (base + matchup_.defence.OppThree + threePointBonus +
                                   threePointStreaks.floor);
            return std::min(accuracy * twoPointFocus(intensity) *
                                (base + matchup_.defence.OppTwo + twoPointStreaks.floor),
                            bestTwoPointChance);
        };
        const double beat = contest_ + tiredness(leastEnergy);
        const double fouled = fouled_[three];
        return (1 - fouled) * shareBelow(chance(matchup_.shotBase) - beat, 1, 1000) +
               fouled * shareBelow(chance(matchup_.shotBase / fouledShotDivisor) - beat, 1, 1000);
    }

    Matchup matchup_;
    double contest_;
    double beforeTheShot_;
    std::array<double, 2> unblocked_, fouled_; ///< Of a two and of a three.
};

double worstChance(std::span<const Athlete> athletes, const DefaultLeague& defaults) {
    const Extremes most(athletes);
    double worst = 1;
    std::vector<Shooter> shooters(athletes.size());
    for (const DefenceModifiers& set : defenceSetChoices())
        for (const Matchup& matchup :
             {userAttacking(set, defaults), computerAttacking(set, defaults)}) {
            const Possessions possessions(most, matchup);
            std::ranges::transform(athletes, shooters.begin(), [&](const Athlete& athlete) {
                return possessions.shooter(athlete);
            });
            worst =
                std::min(worst, possessions.beforeTheShot() * Possessions::worstCourt(shooters));
        }
    return worst;
}

/// With `edited`, if he is given, as he was `before`.
std::vector<Athlete> athletesOf(const DefaultLeague& defaults, const PlayerRecord* edited = nullptr,
                                const PlayerRecord* before = nullptr) {
    std::vector<Athlete> athletes;
    athletes.reserve(defaults.players.size() + defaults.Rookies.size());
    for (const auto* table : {&defaults.players, &defaults.Rookies})
        for (const PlayerRecord& athlete : *table) {
            const PlayerRecord& figures = &athlete == edited ? *before : athlete;
            athletes.push_back({figures.Statline, figures.Defence, figures.has(Trait::Explosive)});
        }
    return athletes;
}

} // namespace

double worstScoringChance(const DefaultLeague& defaults) {
    return worstChance(athletesOf(defaults), defaults);
}

bool everyCourtCanScore(const DefaultLeague& defaults) {
    return worstScoringChance(defaults) >= leastScoringChance;
}

std::optional<ScoringFault> scoringFault(const DefaultLeague& defaults) {
    if (everyCourtCanScore(defaults))
        return std::nullopt;
    return ScoringFault{};
}

bool editMayStand(const DefaultLeague& defaults, const PlayerRecord& edited,
                  const PlayerRecord& before) {
    const double worst = worstScoringChance(defaults);
    return worst >= leastScoringChance ||
           worst >= worstChance(athletesOf(defaults, &edited, &before), defaults);
}

} // namespace zelvor
