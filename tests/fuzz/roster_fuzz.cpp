// A roster file: it imports as a league that can be saved and played, or nothing changes.
#include "data/names.h"
#include "editor/fields.h"
#include "editor/import.h"
#include "fuzz/fuzzing.h"
#include "league/check.h"
#include "league/factory.h"
#include "league/initialisation.h"
#include "league/moves.h"
#include "league/new_game.h"
#include "league/roster_order.h"
#include "league/saves.h"
#include "league/store_keys.h"
#include "league/values.h"
#include "match/booking.h"
#include "match/engine.h"
#include "match/engine/court_odds.h"
#include "match/engine/rotation.h"
#include "match/game_plan.h"
#include "platform/random.h"
#include "support/roster_lines.h"
#include "support/sample_league.h"
#include "support/temporary_folder.h"

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string_view>

namespace zelvor {
namespace {

/// Under libFuzzer, one accepted input in so many, chosen by its hash, is also saved, read back,
/// and starts a career that plays a game. Built without it, as the tests feed it the seed files,
/// the target does so with every file that it accepts.
constexpr std::size_t playedOneIn = 50;

/// No team has a player to spare, so that a changed team id leaves one short.
DefaultLeague smallDefaults() {
    DefaultLeague defaults = sampleDefaults();
    defaults.players.resize(defaultTeamCount * minPlayersToOrder);
    for (PlayerRecord& player : defaults.players)
        player.TeamId = player.PlayerId / minPlayersToOrder;
    defaults.Rookies.resize(1);
    defaults.Coaches.resize(2);
    Random random(1);
    FillPlayersStatsIn(defaults, random);
    completeCoaches(defaults, random, 0);
    return defaults;
}

/// A tied game goes into overtime after overtime. A league that the import takes must settle it
/// long before the engine's last resort ends it: docs/roster-file.md gives the odds.
constexpr int mostOvertimes = lastResortOvertime;

/// A game of team 0 against team 1, to which the file's first players belong, watched by the
/// user of team 0 so that he keeps his five on the court, with the pace at its slowest.
void playAGame(const DefaultLeague& defaults, Random& random) {
    League league;
    league.vars.UserTeamId = 0;
    league.vars.RunMode = RunMode::Watch;
    StartNewSeason(league, defaults, sampleNames(), random);
    league.Schedule.at(league.vars.NextGameIndex) = {1, 0};
    Match match;
    fuzz::require(setUpGame(league, random, match) == SetUpResult::Ready, "no game is played");
    startGame(league, random, match);
    while (!match.isOver()) {
        fuzz::require(match.clock.OTVariable < mostOvertimes, "a game needs the last resort");
        resumePlay(league, random, match);
        match.TimeManagement = PaceOrder::Slow;
        playPeriod(league, random, match);
        endPeriod(league, random, match);
    }
    bookGame(league, random, match);
    fuzz::require(checkLeague(league).empty(), "a game left the career unsound");
}

/// The league's five who block most, or who steal most, as `pick` is even or odd, traded to the
/// user's club for as many of his own: a court that the user could field. Against them, at the
/// defence set that `pick` names and as hard as they go, every other club must field five who
/// score, as the rotation finds them in overtime. The roster rule reckons with a defence at least
/// as hard, so a league that it takes and this refuses is a fault of the rule.
void requireEveryClubScores(const DefaultLeague& defaults, std::size_t pick, Random& random) {
    League first;
    first.vars.UserTeamId = 0;
    first.vars.RunMode = RunMode::Watch;
    StartNewSeason(first, defaults, sampleNames(), random);
    const bool blockers = pick % 2 == 0;
    std::vector<PlayerId> ranked;
    for (const PlayerRecord& player : first.players)
        if (first.hasTeam(player.TeamId))
            ranked.push_back(player.PlayerId);
    const auto perMinute = [&](PlayerId id) {
        const StatLine& line = first.player(id).Statline;
        return (blockers ? line.Blocks : line.Steals) / std::max(line.Minutes, 1e-9);
    };
    std::stable_sort(ranked.begin(), ranked.end(), [&](PlayerId one, PlayerId other) {
        return perMinute(one) > perMinute(other);
    });
    ranked.resize(std::min<std::size_t>(ranked.size(), playersOnCourt));
    std::vector<PlayerId> own = first.roster(0);
    std::erase_if(own, [&](PlayerId id) { return std::ranges::find(ranked, id) != ranked.end(); });
    for (PlayerId id : ranked)
        if (const TeamId from = first.player(id).TeamId; from != 0) {
            movePlayer(first, own.back(), from);
            own.pop_back();
            movePlayer(first, id, 0);
        }
    for (PlayerId id : first.roster(0))
        first.player(id).DefensiveIntensity = hardestIntensity;
    first.vars.DefenceSetId = 1 + static_cast<int>(pick / 2 % defenceSetCount);
    applyDefenceSet(first);

    // The games are set up and not started: nobody's night or coach counts, as if all were plain.
    for (TeamId club = 1; club < first.teamCount(); ++club) {
        first.Schedule.at(first.vars.NextGameIndex) = {club, 0};
        Match match;
        fuzz::require(setUpGame(first, random, match) == SetUpResult::Ready, "no game is played");
        std::stable_partition(match.Away.begin(), match.Away.end(), [&](PlayerId id) {
            return std::ranges::find(ranked, id) != ranked.end();
        });
        match.clock = {PeriodName::Overtime, 1, 5, 0};
        engine::Court court(first, random, match);
        engine::Squad& attack = court.squads[Side::Home];
        engine::keepAScoringFive(court, attack);
        const double chance =
            engine::oddsAgainst(court, attack).chance(engine::attackersOf(court, attack));
        fuzz::require(chance >= engine::leastScoringChance,
                      "a club could hardly score against the league's best defenders");
    }
}

bool within(double value, double lowest, double highest) {
    return value >= lowest && value <= highest;
}

/// What the import's rules promise of every player and rookie that a file gives.
void requireRanges(const DefaultLeague& defaults) {
    constexpr double highestMeasure = 1000;
    for (const auto* table : {&defaults.players, &defaults.Rookies})
        for (const PlayerRecord& athlete : *table) {
            const StatLine& line = athlete.Statline;
            const std::array figures{line.Turnovers,
                                     line.FreeThrowAttempts,
                                     line.FreeThrowPct,
                                     line.TwoPointAttempts,
                                     line.TwoPointPct,
                                     line.ThreePointAttempts,
                                     line.ThreePointPct,
                                     line.OffensiveRebounds,
                                     line.DefensiveRebounds,
                                     line.Assists,
                                     line.Steals,
                                     line.Blocks};
            const std::array measures{static_cast<double>(athlete.Vitals.Age),
                                      athlete.Vitals.HeightCm,
                                      athlete.Vitals.WeightLb,
                                      athlete.Defence,
                                      athlete.Flashiness,
                                      athlete.FastBreak,
                                      athlete.Personality,
                                      athlete.Potential,
                                      athlete.Stamina};
            fuzz::require(
                std::ranges::all_of(
                    figures, [](double figure) { return within(figure, 0, highestStatFigure); }),
                "a stat figure is out of range");
            fuzz::require(std::ranges::all_of(
                              std::array{line.FreeThrowPct, line.TwoPointPct, line.ThreePointPct},
                              [](double accuracy) { return within(accuracy, 0, highestAccuracy); }),
                          "an accuracy is out of range");
            fuzz::require(
                std::ranges::all_of(
                    measures, [](double measure) { return within(measure, 0, highestMeasure); }),
                "an age, a body or a rating is out of range");
            fuzz::require(athlete.Salary >= minimumWage, "a wage is below the minimum");
        }
    for (TeamId team = 0; team < defaults.teamCount(); ++team)
        fuzz::require(defaults.rosterSize(team) >= minPlayersToOrder, "a team has too few players");
}

/// In memory where the system offers it, since every refused file saves.
std::filesystem::path scratchParent() {
    const std::filesystem::path memory = "/dev/shm";
    return std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
}

/// What the game keeps between roster files: the default tables and the address of the new
/// franchise's logo in memory, and the store that the editor's Done saves the tables to.
struct Kept {
    Kept() {
        save();
        for (const auto& [key, value] : stored::encode(defaults))
            storedTables[key] = store.read(key);
    }

    /// As the editor's Done does.
    void save() { fuzz::require(saves.saveData(), "the tables cannot be saved"); }

    /// Whether the store holds the tables as they were first saved, byte for byte.
    bool storedAsFirst() const {
        return std::ranges::all_of(storedTables, [&](const auto& entry) {
            return store.read(entry.first) == entry.second;
        });
    }

    DefaultLeague defaults = smallDefaults();
    std::string newFranchiseLogoUrl = "http://a/kept.png";
    League league;
    NamePools names = sampleNames();
    TemporaryFolder folder{scratchParent()};
    Store store{folder.path()};
    Saves saves{store, league, defaults, names};
    std::map<std::string, std::optional<Bytes>> storedTables; ///< By key.
};

} // namespace

bool fuzz::tryInput(Input input) {
    static Kept kept;
    static const DefaultLeague defaults = kept.defaults;
    static const std::string newFranchiseLogoUrl = kept.newFranchiseLogoUrl;
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    Random random(1);
    if (!importRosterText(text, kept.defaults, kept.newFranchiseLogoUrl, random)) {
        require(kept.defaults == defaults, "a refused file changed the tables");
        require(kept.newFranchiseLogoUrl == newFranchiseLogoUrl,
                "a refused file changed the logo's address");
        kept.save();
        require(kept.storedAsFirst(), "a refused file changed the stored tables");
        return false;
    }
    require(checkLeague(kept.defaults).empty(), "an unsound league was imported");
    requireRanges(kept.defaults);
    const std::size_t hash = std::hash<std::string_view>()(text);
    for (std::size_t defence : {hash, hash + 1})
        requireEveryClubScores(kept.defaults, defence, random);
    if (!forLibFuzzer || hash % playedOneIn == 0) {
        kept.save();
        require(stored::decodeDefaults(kept.store) == kept.defaults,
                "the imported league does not come back from the store");
        playAGame(kept.defaults, random);
    }
    // The next refused file saves them back.
    kept.defaults = defaults;
    kept.newFranchiseLogoUrl = newFranchiseLogoUrl;
    return true;
}

#ifdef ZELVOR_LIBFUZZER

namespace {

/// Where the 18 figures of a "players" or "Rookies" line lie, and the most that each may be.
constexpr std::size_t firstFigure = 8, figureCount = 18;
constexpr std::array<double, figureCount> mostOf{1000, 50, 50,   1,  50,   1,    50, 1,  50,
                                                 1000, 50, 1000, 50, 1000, 1000, 50, 50, 1000};

bool isAthlete(std::string_view line) {
    return line.starts_with("players,") || line.starts_with("Rookies,");
}

/// Moves the figures of a file the way that leads to the rule's edge: one figure of a few players
/// at once, to its bounds, to twice or half what it was, or anywhere between; or copies a run of
/// lines, so that files grow towards the most that the import page takes.
std::string mutated(std::string_view text, std::size_t most, std::minstd_rand& random) {
    std::vector<std::string> lines;
    for (std::string_view line : split(text, '\n'))
        lines.emplace_back(line);
    std::vector<std::size_t> athletes;
    for (std::size_t index = 0; index < lines.size(); ++index)
        if (isAthlete(lines[index]))
            athletes.push_back(index);
    const auto below = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    if (athletes.empty())
        return std::string(text);

    if (below(8) == 0) {
        // A run of up to all lines, up to 16 times over, so that files reach the most that is
        // taken.
        const std::size_t from = below(lines.size()), count = 1 + below(lines.size() - from);
        const std::vector<std::string> run(lines.begin() + from, lines.begin() + from + count);
        const std::size_t at = below(lines.size() + 1);
        for (std::size_t copies = 1 + below(16); copies > 0; --copies)
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
    } else {
        const std::size_t figure = below(figureCount), players = 1 + below(16);
        const double most = mostOf[figure];
        const int how = static_cast<int>(below(6));
        const double anywhere = std::uniform_real_distribution<double>(0, most)(random);
        for (std::size_t count = 0; count < players; ++count) {
            std::string& line = lines[athletes[below(athletes.size())]];
            std::vector<std::string> fields;
            for (std::string_view field : split(line, ','))
                fields.emplace_back(field);
            const std::size_t at = firstFigure + figure;
            if (fields.size() <= at)
                continue;
            const double was = std::strtod(fields[at].c_str(), nullptr);
            const std::array choices{0.0, most, was * 2, was / 2, anywhere, was + 1};
            fields[at] = fmt::format("{:.4g}", std::clamp(choices[how], 0.0, most));
            line = fmt::format("{}", fmt::join(fields, ","));
        }
    }
    // Cut where a line ends, so that a file that grew too long stays sound.
    std::string result = fmt::format("{}", fmt::join(lines, "\n"));
    if (result.size() > most)
        result.resize(result.rfind('\n', most) == std::string::npos ? most
                                                                    : result.rfind('\n', most));
    return result;
}

} // namespace

} // namespace zelvor

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t most);

/// A time in four libFuzzer's own changes to the bytes, else changes to the figures that keep most
/// files sound, so that many reach the rule and the games behind it.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t most, unsigned int seed) {
    std::minstd_rand random(seed);
    if (random() % 4 == 0)
        return LLVMFuzzerMutate(data, size, most);
    const std::string text =
        zelvor::mutated({reinterpret_cast<const char*>(data), size}, most, random);
    std::ranges::copy(text, data);
    return text.size();
}

namespace zelvor {

#endif

/// A file named league.csv gets the whole built-in league, as it would be written out; any other
/// a few lines of each kind.
void fuzz::writeSeed(const std::filesystem::path& file) {
    std::ofstream seed(file, std::ios::binary);
    if (file.filename() == "league.csv") {
        Random random(1);
        const DefaultLeague league = LoadFactoryData(builtInNames(), random);
        seed << fmt::format("{}\n", fmt::join(rosterLinesOf(league), "\n"));
        return;
    }
    seed << rosterText({"# a heading", teamLine("Gales", "http://a/b.png"), playerLine("0", "R"),
                        playerLine("0", "HF"), playerLine("0", "2012"), rookieLine(), rookieLine(),
                        coachLine(), coachLine("0", "SC"), coachLine("-1", "NA"),
                        "NewFranchiseLogo,,,,,,http://a/c.png"});
}

} // namespace zelvor
