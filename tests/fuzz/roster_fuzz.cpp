// A roster file: it imports as a league that can be saved and played, or nothing changes.
#include "data/names.h"
#include "editor/fields.h"
#include "editor/import.h"
#include "fuzz/fuzzing.h"
#include "league/check.h"
#include "league/factory.h"
#include "league/initialisation.h"
#include "league/new_game.h"
#include "league/roster_order.h"
#include "league/saves.h"
#include "league/store_keys.h"
#include "league/values.h"
#include "match/booking.h"
#include "match/engine.h"
#include "platform/random.h"
#include "support/roster_lines.h"
#include "support/sample_league.h"
#include "support/temporary_folder.h"

#include <algorithm>
#include <functional>
#include <map>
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

/// A tied game goes into overtime after overtime. A league that the import takes must settle
/// it long before this many: docs/roster-file.md gives the odds.
constexpr int mostOvertimes = 40;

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
        fuzz::require(match.clock.OTVariable < mostOvertimes, "a game does not end");
        resumePlay(league, random, match);
        match.TimeManagement = PaceOrder::Slow;
        playPeriod(league, random, match);
        endPeriod(league, random, match);
    }
    bookGame(league, random, match);
    fuzz::require(checkLeague(league).empty(), "a game left the career unsound");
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
    if (!forLibFuzzer || std::hash<std::string_view>()(text) % playedOneIn == 0) {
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
