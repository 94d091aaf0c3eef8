#include "editor/scoring.h"

#include "data/numbers.h"
#include "development/game_modifiers.h"
#include "match/engine/odds.h"
#include "match/game_plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <span>

namespace zelvor {
namespace {

using engine::Attacker;
using engine::Defenders;
using engine::PossessionOdds;

/// What a coach of a career can reach in a skill: generated coaches and a season's development
/// keep every skill within it, and only an imported coach can stand above it.
constexpr double topCoachSkill = 100;

/// The offensive intensity of a computer's player, which the user does not set.
constexpr int unmoved = 0;

/// Below this, the chance that the league's best defenders let a possession through is named.
constexpr double stoppingDefence = 0.5;

double perMinute(double figure, const StatLine& line) {
    return ratio(figure, line.Minutes).value_or(0);
}

/// A career makes him explosive by his tag, as it starts from the default league, or keeps him so.
bool isExplosive(const PlayerRecord& player) {
    return player.has(Trait::Explosive) || enumFrom<Trait>(player.ImportTag) == Trait::Explosive;
}

/// A player or rookie as the rule reads him, with an edit that is tried undone.
struct Athlete {
    const PlayerRecord* figures;
    bool rookie;
    int row;
};

class Athletes {
public:
    Athletes(const DefaultLeague& defaults, const PlayerRecord* edited, const PlayerRecord* before)
        : edited_(edited), before_(before) {
        all_.reserve(defaults.players.size() + defaults.Rookies.size());
        for (const bool rookie : {false, true}) {
            const auto& table = rookie ? defaults.Rookies : defaults.players;
            for (int row = 0; row < std::ssize(table); ++row)
                all_.push_back({&figuresOf(table[row]), rookie, row});
        }
    }

    const PlayerRecord& figuresOf(const PlayerRecord& athlete) const {
        return &athlete == edited_ ? *before_ : athlete;
    }
    std::span<const Athlete> all() const { return all_; }

private:
    const PlayerRecord* edited_;
    const PlayerRecord* before_;
    std::vector<Athlete> all_;
};

/// The five of the league who lead in a figure, highest first.
struct Leaders {
    std::array<double, playersOnCourt> figures{};
    std::array<const Athlete*, playersOnCourt> who{};
};

Leaders leadersIn(std::span<const Athlete> athletes,
                  const std::function<double(const StatLine&)>& figure) {
    std::vector<const Athlete*> ranked;
    ranked.reserve(athletes.size());
    for (const Athlete& athlete : athletes)
        ranked.push_back(&athlete);
    const auto count = std::min<std::ptrdiff_t>(playersOnCourt, std::ssize(ranked));
    const auto of = [&](const Athlete* athlete) { return figure(athlete->figures->Statline); };
    std::ranges::partial_sort(ranked, ranked.begin() + count, std::ranges::greater{}, of);
    Leaders leaders;
    for (int slot = 0; slot < count; ++slot) {
        leaders.who[slot] = ranked[slot];
        leaders.figures[slot] = of(ranked[slot]);
    }
    return leaders;
}

/// The skills of a head coach that the rule reckons with.
constexpr CoachSkill taughtSkills[] = {CoachSkill::DefenceCoaching,
                                       CoachSkill::BallMovementCoaching};

/// The row of the coach who teaches `skill` most, the first of equals, where he teaches it beyond
/// what a coach of a career reaches.
std::optional<int> teacherOf(const DefaultLeague& defaults, CoachSkill skill) {
    std::optional<int> teacher;
    double most = topCoachSkill;
    for (int row = 0; row < std::ssize(defaults.Coaches); ++row)
        if (const double taught = defaults.Coaches[row].Skills[skill]; taught > most) {
            most = taught;
            teacher = row;
        }
    return teacher;
}

/// Of each skill that the rule reckons with, the most that a coach whom the user can hire
/// teaches.
CoachSkills teachingOf(const DefaultLeague& defaults) {
    CoachSkills most;
    for (const CoachSkill skill : taughtSkills) {
        const std::optional<int> teacher = teacherOf(defaults, skill);
        most[skill] = teacher ? defaults.Coaches[*teacher].Skills[skill] : topCoachSkill;
    }
    return most;
}

/// The league's defence at its hardest: its five who steal most and its five who block most, as
/// the head coach who teaches defence most makes them, and its best defender on every shooter,
/// all at the hardest intensity.
struct LeagueDefence {
    LeagueDefence(std::span<const Athlete> athletes, const CoachSkills& teaching)
        : steals(leadersIn(athletes,
                           [](const StatLine& line) { return perMinute(line.Steals, line); })),
          blocks(leadersIn(athletes,
                           [](const StatLine& line) { return perMinute(line.Blocks, line); })),
          scale(coachingFactor(teaching[CoachSkill::DefenceCoaching])) {
        for (const Athlete& athlete : athletes)
            bestDefence = std::max(bestDefence, athlete.figures->Defence);
    }

    Defenders against(const DefenceModifiers& set) const {
        Defenders defenders{.contest = engine::contest(bestDefence, hardestIntensity),
                            .intensity = hardestIntensity,
                            .set = set};
        for (int slot = 0; slot < playersOnCourt; ++slot) {
            defenders.steals[slot] = steals.figures[slot] * scale;
            defenders.blocks[slot] = blocks.figures[slot] * scale;
        }
        return defenders;
    }

    Leaders steals, blocks;
    double scale;
    double bestDefence = 0;
};

/// One way in which a club's game may be set: by the user's orders, as his club or against it, or
/// between two computer clubs.
struct Setting {
    DefenceModifiers defence; ///< The set that the attack meets.
    int ownTurnover = 0;
    double shotBase = engine::plainShot;
    bool userAttacks = false; ///< The intensities are his to choose.
    double turnoverScale = 1, accuracyScale = 1;
};

/// Against the user: his set, and the shooter double-teamed by one of two teams. As the user's
/// club: the set's own turnovers and shots, the slow pace away from home, and no head coach, or
/// the one who teaches ball movement most, whose players lose the ball most.
std::vector<Setting> settingsOf(const CoachSkills& teaching) {
    using namespace engine;
    std::vector<Setting> settings{{}};
    const double fumbling = coachingFactor(teaching[CoachSkill::BallMovementCoaching]);
    for (const DefenceModifiers& set : defenceSetChoices()) {
        settings.push_back({.defence = set, .shotBase = plainShot + openManBonus - doubleTeamCost});
        settings.push_back({.ownTurnover = set.UserTurnover,
                            .shotBase = plainShot + set.UserShot - slowedShotAway,
                            .userAttacks = true,
                            .turnoverScale = fumbling,
                            .accuracyScale = coachingFactor(0)});
    }
    return settings;
}

/// One way that he can play a game, as his intensity and his night let him: his weight among his
/// five's shots, and the share of his shots that score.
struct Way {
    double shots, value;
};

/// A club's player, as the odds of one setting see him.
struct Prospect {
    const Athlete* athlete;
    double keepsBall, throws;
    std::array<Way, intensities.size() * 2> ways;
    std::size_t count = 0;

    std::span<const Way> played() const { return {ways.data(), count}; }
    double leastValue() const { return std::ranges::min(played(), {}, &Way::value).value; }
};

Prospect prospectOf(const Athlete& athlete, const Setting& setting, const PossessionOdds& odds) {
    const PlayerRecord& player = *athlete.figures;
    const StatLine& line = player.Statline;
    const double shots = line.TwoPointAttempts + line.ThreePointAttempts;
    const double rate = perMinute(ratio(shots, line.Games).value_or(0), line);
    Attacker attacker{.turnovers = perMinute(line.Turnovers, line) * setting.turnoverScale,
                      .throws = line.FreeThrowAttempts,
                      .threes = ratio(line.ThreePointAttempts, shots).value_or(0),
                      .base = setting.shotBase};
    Prospect prospect{&athlete, odds.keepsBall(attacker), attacker.throws};

    constexpr Night plain{1, 1, 1};
    const bool explosive = isExplosive(player);
    const std::array nights{explosive ? hotNight : plain, coldNight};
    const std::span<const int> levels =
        setting.userAttacks ? std::span(intensities) : std::span(&unmoved, 1);
    for (const Night& night : std::span(nights).first(explosive ? 2 : 1))
        for (int intensity : levels) {
            attacker.intensity = intensity;
            attacker.twoPct = line.TwoPointPct * setting.accuracyScale * night.twoPointPct;
            attacker.threePct = line.ThreePointPct * setting.accuracyScale * night.threePointPct;
            prospect.ways[prospect.count++] = {engine::shotShare(rate * night.attempts, intensity),
                                               odds.shotValue(attacker)};
        }
    return prospect;
}

using FiveOf = std::array<const Prospect*, playersOnCourt>;

/// The least share of their shots that score, however each plays: of his ways, each takes the one
/// that falls furthest short of the five's share, until none falls further.
double worstShare(const FiveOf& five) {
    std::array<double, playersOnCourt> shots{}, values{};
    bool anyShots = false;
    for (const Prospect* prospect : five)
        for (const Way& way : prospect->played())
            anyShots |= way.shots > 0;
    // The least value among the ways stands in for the last man, who shoots when nobody does.
    double share = 1;
    for (;;) {
        for (int slot = 0; slot < playersOnCourt; ++slot) {
            const auto played = five[slot]->played();
            const Way& way =
                anyShots ? *std::ranges::min_element(
                               played, {},
                               [share](const Way& way) { return way.shots * (way.value - share); })
                         : *std::ranges::min_element(played, {}, &Way::value);
            shots[slot] = way.shots;
            values[slot] = way.value;
        }
        if (!anyShots)
            break;
        double scoring = 0, weight = 0;
        for (int slot = 0; slot < playersOnCourt; ++slot) {
            scoring += shots[slot] * values[slot];
            weight += shots[slot];
        }
        const double next = scoring / weight;
        if (!(next < share - 1e-12))
            break;
        share = next;
    }
    if (!anyShots)
        return PossessionOdds::courtShare(shots, values);
    // The handing over of thousandths is reckoned at the best value of any way.
    double best = 0;
    for (const Prospect* prospect : five)
        best = std::max(best, std::ranges::max(prospect->played(), {}, &Way::value).value);
    return std::max(share - 2.0 / 1000 * best, 0.0);
}

double chanceOf(const FiveOf& five, const PossessionOdds& odds) {
    double keepBall = 1, throws = 0;
    for (const Prospect* prospect : five) {
        keepBall *= prospect->keepsBall;
        throws += prospect->throws;
    }
    return odds.chance(keepBall, throws, worstShare(five));
}

/// A club's five who score most in one setting, and their chance.
struct BestFive {
    double chance = 0;
    FiveOf five{};
};

/// The five who would score most alone come first; unless `exact`, they settle it if they score
/// with at least `least`. Otherwise every five of the club is tried.
BestFive bestFiveOf(std::vector<Prospect>& club, const PossessionOdds& odds, bool exact,
                    double least) {
    BestFive best;
    const int count = static_cast<int>(club.size());
    if (count < playersOnCourt)
        return best;
    std::ranges::sort(club, std::ranges::greater{}, [](const Prospect& prospect) {
        return prospect.keepsBall * prospect.leastValue();
    });
    FiveOf five;
    for (int slot = 0; slot < playersOnCourt; ++slot)
        five[slot] = &club[slot];
    best = {chanceOf(five, odds), five};
    if (!exact && best.chance >= least)
        return best;

    // Short of the exact figure, any five who score enough will do.
    engine::forEachFive(count, [&](const std::array<int, playersOnCourt>& places) {
        for (int slot = 0; slot < playersOnCourt; ++slot)
            five[slot] = &club[places[slot]];
        if (const double chance = chanceOf(five, odds); chance > best.chance)
            best = {chance, five};
        return exact || best.chance < least;
    });
    return best;
}

/// What the rule finds: the least chance of any club's best five, as far as it was looked for,
/// and where it falls short, the club, its five and how far the defence lets them through.
struct Verdict {
    double worst = 1;
    std::optional<TeamId> club;
    std::array<const Athlete*, playersOnCourt> five{};
    std::array<double, playersOnCourt> keepsBall{};
    double noSteal = 1, unblocked = 1;
};

enum class Search {
    FirstFault, ///< Stops at the first club that falls short.
    Shortfall,  ///< The least chance of every club, up to the line.
    Exact,      ///< The least chance of every club.
};

Verdict judge(const DefaultLeague& defaults, const Athletes& athletes, const CoachSkills& teaching,
              double least, Search search) {
    const LeagueDefence defence(athletes.all(), teaching);
    std::vector<std::vector<const Athlete*>> clubs(defaults.teamCount());
    for (const Athlete& athlete : athletes.all())
        if (!athlete.rookie && defaults.hasTeam(athlete.figures->TeamId))
            clubs[athlete.figures->TeamId].push_back(&athlete);
    for (std::vector<const Athlete*>& club : clubs)
        engine::keepTheBestShooters(club, [](const Athlete* athlete) -> const StatLine& {
            return athlete->figures->Statline;
        });

    Verdict verdict;
    std::vector<Prospect> prospects;
    for (const Setting& setting : settingsOf(teaching)) {
        const PossessionOdds odds(defence.against(setting.defence), setting.ownTurnover,
                                  engine::bestTwoPointChance);
        for (TeamId club = 0; club < defaults.teamCount(); ++club) {
            prospects.clear();
            for (const Athlete* athlete : clubs[club])
                prospects.push_back(prospectOf(*athlete, setting, odds));
            const BestFive best = bestFiveOf(prospects, odds, search == Search::Exact, least);
            const double chance =
                search == Search::Exact ? best.chance : std::min(best.chance, least);
            if (!(chance < verdict.worst))
                continue;
            verdict = {.worst = chance,
                       .club = club,
                       .noSteal = odds.noSteal(),
                       .unblocked = odds.unblocked(false)};
            for (int slot = 0; slot < playersOnCourt; ++slot)
                if (const Prospect* prospect = best.five[slot]) {
                    verdict.five[slot] = prospect->athlete;
                    verdict.keepsBall[slot] = prospect->keepsBall;
                }
            if (search == Search::FirstFault && chance < least)
                return verdict;
        }
    }
    return verdict;
}

std::string figure(double value) {
    return fmt::format("{:g}", value);
}

/// What in a shooter's line keeps his five from scoring.
std::string shootingOf(const StatLine& line, double keepsBall) {
    std::vector<std::string> parts;
    if (line.TwoPointAttempts + line.ThreePointAttempts <= 0)
        parts.push_back("不投篮");
    if (line.TwoPointAttempts > 0)
        parts.push_back(fmt::format("两分出手 {}，命中率 {}", figure(line.TwoPointAttempts),
                                    figure(line.TwoPointPct)));
    if (line.ThreePointAttempts > 0)
        parts.push_back(fmt::format("三分出手 {}，命中率 {}", figure(line.ThreePointAttempts),
                                    figure(line.ThreePointPct)));
    if (keepsBall < 0.9)
        parts.push_back(fmt::format("失误 {}", figure(line.Turnovers)));
    if (engine::foulsDrawnPerThrow * line.FreeThrowAttempts >= 100)
        parts.push_back(fmt::format("罚球出手 {}，命中率 {}", figure(line.FreeThrowAttempts),
                                    figure(line.FreeThrowPct)));
    std::string text = parts.front();
    for (const std::string& part : std::span(parts).subspan(1))
        text += "，" + part;
    return text;
}

/// A coach who teaches a skill beyond a career's coach, and which.
struct Teacher {
    CoachSkill skill;
    int row;
};

/// The coaches whose teaching beyond a career's tips a league out of the rule: where they taught
/// as a career's coach at most does, it would keep to it. Each is tried alone, and if none tips
/// it alone, all together.
std::vector<Teacher> tippingTeachers(const DefaultLeague& defaults, const Athletes& athletes,
                                     const CoachSkills& teaching) {
    std::vector<Teacher> beyond;
    for (const CoachSkill skill : taughtSkills)
        if (const std::optional<int> row = teacherOf(defaults, skill))
            beyond.push_back({skill, *row});
    const auto keptWithout = [&](std::span<const Teacher> teachers) {
        CoachSkills held = teaching;
        for (const Teacher& teacher : teachers)
            held[teacher.skill] = topCoachSkill;
        return judge(defaults, athletes, held, leastScoringChance, Search::FirstFault).worst >=
               leastScoringChance;
    };
    std::vector<Teacher> tipping;
    for (const Teacher& teacher : beyond)
        if (keptWithout(std::span(&teacher, 1)))
            tipping.push_back(teacher);
    if (tipping.empty() && beyond.size() > 1 && keptWithout(beyond))
        tipping = beyond;
    return tipping;
}

/// Whether the league as `after` reads it keeps to the rule, or falls no further outside it than
/// as `before` reads it.
bool mayStand(const DefaultLeague& defaults, const Athletes& after, const Athletes& before) {
    const CoachSkills teaching = teachingOf(defaults);
    const double worst =
        judge(defaults, after, teaching, leastScoringChance, Search::Shortfall).worst;
    return worst >= leastScoringChance ||
           worst >= judge(defaults, before, teaching, leastScoringChance, Search::Shortfall).worst;
}

} // namespace

double worstScoringChance(const DefaultLeague& defaults) {
    return judge(defaults, Athletes(defaults, nullptr, nullptr), teachingOf(defaults), 1,
                 Search::Exact)
        .worst;
}

bool everyClubCanScore(const DefaultLeague& defaults, double least) {
    return judge(defaults, Athletes(defaults, nullptr, nullptr), teachingOf(defaults), least,
                 Search::FirstFault)
               .worst >= least;
}

std::optional<ScoringFault> scoringFault(const DefaultLeague& defaults) {
    const Athletes athletes(defaults, nullptr, nullptr);
    const CoachSkills teaching = teachingOf(defaults);
    const Verdict verdict =
        judge(defaults, athletes, teaching, leastScoringChance, Search::FirstFault);
    if (verdict.worst >= leastScoringChance)
        return std::nullopt;

    ScoringFault fault{.club = verdict.club};
    // A person is named once, with all that gives him his part.
    const auto name = [&](LineKind kind, int row, const std::string& what) {
        const auto named = std::ranges::find_if(fault.culprits, [&](const ScoringCulprit& culprit) {
            return culprit.kind == kind && culprit.row == row;
        });
        if (named == fault.culprits.end())
            fault.culprits.push_back({kind, row, what});
        else
            named->what += "，" + what;
    };
    const auto nameAthlete = [&](const Athlete& athlete, const std::string& what) {
        name(athlete.rookie ? LineKind::Rookie : LineKind::Player, athlete.row, what);
    };
    // A coach who tips the league comes first: his line alone would let it keep to the rule.
    for (const auto& [skill, row] : tippingTeachers(defaults, athletes, teaching))
        name(LineKind::Coach, row,
             fmt::format("{} {}", textOf(skill), figure(defaults.Coaches[row].Skills[skill])));
    for (int slot = 0; slot < playersOnCourt; ++slot)
        if (const Athlete* athlete = verdict.five[slot])
            nameAthlete(*athlete, shootingOf(athlete->figures->Statline, verdict.keepsBall[slot]));
    // The defenders are named where they stop most possessions by themselves.
    const LeagueDefence defence(athletes.all(), teaching);
    const auto nameLeaders = [&](const Leaders& leaders, const char* what, double StatLine::*of) {
        for (const Athlete* athlete : leaders.who)
            if (athlete && leaders.figures[0] > 0)
                nameAthlete(*athlete,
                            fmt::format("{} {}", what, figure(athlete->figures->Statline.*of)));
    };
    if (verdict.unblocked < stoppingDefence)
        nameLeaders(defence.blocks, "盖帽", &StatLine::Blocks);
    if (verdict.noSteal < stoppingDefence)
        nameLeaders(defence.steals, "抢断", &StatLine::Steals);
    return fault;
}

bool editMayStand(const DefaultLeague& defaults, const PlayerRecord& edited,
                  const PlayerRecord& before) {
    return mayStand(defaults, Athletes(defaults, nullptr, nullptr),
                    Athletes(defaults, &edited, &before));
}

bool moveMayStand(const DefaultLeague& defaults, PlayerId id, TeamId to) {
    const PlayerRecord& player = defaults.player(id);
    PlayerRecord moved = player;
    moved.TeamId = to;
    return mayStand(defaults, Athletes(defaults, &player, &moved),
                    Athletes(defaults, nullptr, nullptr));
}

} // namespace zelvor
