// A save at its largest, after the last game of an 80-game season, beside what the disk alone
// costs.
#include "data/names.h"
#include "league/new_game.h"
#include "league/saves.h"
#include "league/store_keys.h"
#include "platform/random.h"
#include "support/temporary_folder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelvor {
namespace {

constexpr int gamesPerTeam = 80;

/// Saved below the working folder, since the temporary one may be in memory.
struct Career {
    // Season 1 adds no retired class; season 50 adds 49 of them, which is 3430 players.
    explicit Career(int season) {
        saves.startUp(random);
        league.vars = {.SaveSlotNumber = 1, .GamesPerTeam = gamesPerTeam};
        StartNewSeason(league, defaults, names, random);
        for (int year = 1; year < season; ++year)
            addRetiredClass();
        // Fills each grown rating of the players in a club up to 81 entries, one more than the
        // games of a season. Players with a negative TeamId keep the history they have.
        for (PlayerRecord& player : league.players)
            for (const Rating rating : grownRatings)
                while (player.TeamId >= 0 && std::ssize(player.History[rating]) <= gamesPerTeam)
                    player.History[rating].push_back(random.real(1, 100));
    }

    /// Every draft adds 70 rows for good. Here each has ten seasons, half of them with playoffs.
    void addRetiredClass() {
        const CareerSeason season{90'000.5, 900, 400, 200, 60,  40, 99, 350,
                                  800,      70,  210, 130, 170, 80, 12, 2030};
        for (int rookie = 0; rookie < 70; ++rookie) {
            PlayerRecord player = league.player(rookie);
            // The size before the push is the index the player will get, so ids and positions stay
            // equal. The record is a copy, so the growing vector cannot pull it away.
            player.PlayerId = static_cast<int>(league.players.size());
            player.TeamId = outOfLeague;
            player.Career.assign(10, season);
            player.PlayoffCareer.assign(5, season);
            league.players.push_back(std::move(player));
        }
    }

    /// Changes the length of the first row, so that no later byte stays in its place.
    void playOn() { league.player(0).LastName.resize(1 + ++saveCount % 20, 'x'); }

    // Members are built in this order and destroyed in reverse. The store needs the folder's path,
    // saves needs the four objects above it, and the store is closed before its folder goes.
    TemporaryFolder folder{std::filesystem::current_path()};
    Random random{1};
    Store store{folder.path()};
    League league;
    DefaultLeague defaults;
    NamePools names;
    Saves saves{store, league, defaults, names};
    // Sets the length of the name in playOn: 2 letters at the first call, 20 at the nineteenth, 1
    // at the twentieth. Two calls in a row never give the same length.
    int saveCount = 0;
};

void SaveSlot(benchmark::State& state) {
    Career career(static_cast<int>(state.range()));
    std::ignore = career.saves.saveData(); // the first of a season encodes every row
    for ([[maybe_unused]] auto round : state) {
        // Without a change, every round would save the same data again.
        career.playOn();
        if (!career.saves.saveData())
            return state.SkipWithError("the save failed");
    }
}

void EncodeSlot(benchmark::State& state) {
    const Career career(static_cast<int>(state.range()));
    stored::PlayerRows playerRows;
    // This call gets an empty playerRows and is not timed. The rounds pass on the same object as
    // the call before left it, as one save after another would.
    stored::encode(career.league, playerRows);
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(stored::encode(career.league, playerRows));
}

// The floor under SaveSlot: the values of a whole encoded slot, without their keys, written as one
// run of bytes to a plain file and synced.
void PlainWriteAndSync(benchmark::State& state) {
    const Career career(static_cast<int>(state.range()));
    Bytes bytes;
    stored::PlayerRows playerRows;
    for (const auto& [key, value] : stored::encode(career.league, playerRows))
        bytes.insert(bytes.end(), value.begin(), value.end());
    const std::filesystem::path path = career.folder.path() / "plain";
    for ([[maybe_unused]] auto round : state) {
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // A short write counts as a failure, and the sync is part of the time, since without it
        // the bytes might only have reached the system's cache.
        const bool written =
            write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
        // The close stands first, so that it also runs after a failed write. If the open failed,
        // file is -1 and both calls fail.
        if (close(file) != 0 || !written)
            return state.SkipWithError("the write failed");
    }
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void LoadSlot(benchmark::State& state) {
    Career career(static_cast<int>(state.range()));
    if (!career.saves.saveData())
        return state.SkipWithError("the save failed");
    // Slot 1 is the one that the Career constructor chose, so it holds the save made above.
    for ([[maybe_unused]] auto round : state)
        if (career.saves.loadData(1) != LoadResult::Loaded)
            return state.SkipWithError("the load failed");
}

void StartUpFromStore(benchmark::State& state) {
    Career career(static_cast<int>(state.range()));
    // The league's own slot number is the counter, so each pass saves the same career into the
    // next slot.
    for (career.league.vars.SaveSlotNumber = 1; career.league.vars.SaveSlotNumber <= saveSlotCount;
         ++career.league.vars.SaveSlotNumber)
        if (!career.saves.saveData())
            return state.SkipWithError("the save failed");
    // As the game finds it after it closed the store: one file, no log beside it.
    const TemporaryFolder closed{std::filesystem::current_path()};
    // Writes a compact copy of the database into a new file, including what is still in the log,
    // while the career's own store stays open.
    SQLite::Database(career.folder.path() / Store::fileName)
        .exec(fmt::format("VACUUM INTO '{}'", (closed.path() / Store::fileName).string()));
    for ([[maybe_unused]] auto round : state) {
        // The store is local to the round, so closing it is timed along with opening it and
        // starting up.
        Store store(closed.path());
        Saves(store, career.league, career.defaults, career.names).startUp(career.random);
    }
}

/// The store of three careers opened: after the game closed it, and with the log of a last save
/// beside it, as a killed game leaves it.
void OpenStore(benchmark::State& state) {
    namespace fs = std::filesystem;
    const Career career(1);
    // The rounds open the store in folder; found keeps an untouched copy to restore it from.
    const TemporaryFolder folder{fs::current_path()}, found{fs::current_path()};
    const auto saveAll = [&](Store& store) {
        // A copy, because the career is const and the slot number has to change from pass to pass.
        League league = career.league;
        stored::PlayerRows playerRows;
        for (league.vars.SaveSlotNumber = 1; league.vars.SaveSlotNumber <= saveSlotCount;
             ++league.vars.SaveSlotNumber)
            for (auto& [key, value] : stored::encode(league, playerRows))
                store.write(key, std::move(value));
        for (auto& [key, value] : stored::encode(career.defaults))
            store.write(key, std::move(value));
        return store.flush();
    };
    {
        // The block closes this store before the child opens it again or its files are copied.
        Store store(folder.path());
        if (!saveAll(store))
            return state.SkipWithError("the save failed");
    }
    if (state.range() == 1) {
        const pid_t killed = fork();
        if (killed == 0) {
            Store store(folder.path());
            // SIGKILL ends the child before the store's destructor can run, so the log stays
            // beside the file. If the save failed, the child leaves with a normal exit instead,
            // without running the exit handlers it shares with its parent.
            if (saveAll(store))
                kill(getpid(), SIGKILL);
            _exit(1);
        }
        int status = 0;
        waitpid(killed, &status, 0);
        // Death by a signal is the child's sign of success. status starts at 0, which reads as a
        // normal exit, so a fork that failed ends here as well.
        if (!WIFSIGNALED(status))
            return state.SkipWithError("the save failed");
    }
    // Each round finds the store as it was left, since a start folds the log into the file.
    const std::vector<std::string> parts{std::string(Store::fileName),
                                         std::string(Store::fileName) + "-wal"};
    // The log may be absent, as it is when the store was closed properly.
    for (const std::string& part : parts)
        if (fs::exists(folder.path() / part))
            fs::copy_file(folder.path() / part, found.path() / part);
    std::optional<Store> store;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        // Closes the last round's store before its files are overwritten, and while the clock
        // stands still; otherwise emplace would close it within the measured time.
        store.reset();
        for (const std::string& part : parts)
            if (fs::exists(found.path() / part))
                fs::copy_file(found.path() / part, folder.path() / part,
                              fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        if (store.emplace(folder.path()).opening() != Store::Opening::Fine)
            return state.SkipWithError("the store did not open");
    }
    // Counted in found, because the rounds fold the log in the other folder and so change the
    // sizes there.
    std::uintmax_t bytes = 0;
    for (const auto& file : fs::directory_iterator(found.path()))
        bytes += file.file_size();
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// Real time, since waiting for the disk uses no processor time and would otherwise not count.
void bySeason(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("season")->Arg(1)->Arg(50)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(SaveSlot)->Apply(bySeason);
BENCHMARK(EncodeSlot)->Apply(bySeason);
BENCHMARK(PlainWriteAndSync)->Apply(bySeason);
BENCHMARK(LoadSlot)->Apply(bySeason);
BENCHMARK(StartUpFromStore)->Apply(bySeason);
BENCHMARK(OpenStore)->ArgName("log")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelvor
