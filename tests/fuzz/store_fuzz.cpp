// A store file: each career in it loads as a sound league, or nothing changes.
#include "fuzz/fuzzing.h"
#include "league/check.h"
#include "league/saves.h"
#include "league/store_keys.h"
#include "support/sample_league.h"
#include "support/temporary_folder.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace zelvor {
namespace {

namespace fs = std::filesystem;

constexpr int seedSlot = 1;

/// Something under every key, and little of each, since every input decodes all of it.
League smallCareer() {
    League league = sampleLeague();
    league.vars.SaveSlotNumber = seedSlot;
    league.players.resize(2);
    league.player(0).Career.resize(2);
    league.Rookies.resize(1);
    league.Coaches.resize(1);
    league.Schedule.resize(2);
    league.LeagueNews = {{"a", "b"}, {"c", "", 1, 2}};
    league.TeamHype = {{"a", "b", 1.5}};
    league.FreeAgents = league.Unemployed = {};
    for (TeamRecord& team : league.TeamInfo) {
        league.roster(team.TeamId).clear();
        team.HeadCoachId = team.AssistantCoachId = noCoach;
    }
    league.roster(0) = {0, 1};
    league.team(0).HeadCoachId = 0;

    league.playoffsStarted = PlayoffStage::NBAFinals;
    league.EastPlayoffs = {0, 1, 2, 3, 4, 5, 8, 11};
    league.WestPlayoffs = {6, 7, 9, 10, 12, 13, 14, 17};
    league.EastRoundPlayoffs = {0, 1, 2, 3};
    league.WestRoundPlayoffs = {6, 7, 9, 10};
    league.EastConfFinals = {0, 1};
    league.WestConfFinals = {6, 7};
    league.NBAFinals = {0, 6};
    return league;
}

std::vector<std::uint8_t> contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// In memory where the system offers it, since every input is a file of its own.
fs::path scratchParent() {
    const fs::path memory = "/dev/shm";
    return fs::is_directory(memory) ? memory : fs::temp_directory_path();
}

} // namespace

bool fuzz::tryInput(Input input) {
    static const TemporaryFolder folder(scratchParent());
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        fs::remove_all(entry.path());
    std::ofstream(folder.path() / Store::fileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()), static_cast<long>(input.size()));

    Store store(folder.path());
    if (store.opening() == Store::Opening::MovedAside && !store.movedTo().empty())
        require(std::ranges::equal(contentsOf(store.movedTo()), input),
                "the unreadable file was not kept as it was");
    League league;
    DefaultLeague defaults;
    NamePools names;
    Saves saves(store, league, defaults, names);
    bool accepted = false;
    for (int slot = 1; slot <= saveSlotCount; ++slot) {
        const League before = league;
        const bool cardEmpty = saves.summary(slot).state == SlotState::Empty;
        const LoadResult result = saves.loadData(slot);
        require(cardEmpty == (result == LoadResult::Empty), "the card and the load disagree");
        if (result == LoadResult::Loaded) {
            require(checkLeague(league).empty(), "an unsound league was loaded");
            require(league.vars.SaveSlotNumber == slot, "the career forgot its slot");
            accepted = true;
        } else {
            require(league == before, "a refused slot changed the career");
        }
    }
    return accepted;
}

void fuzz::writeSeed(const fs::path& file) {
    const TemporaryFolder folder;
    {
        Store store(folder.path());
        stored::PlayerRows playerRows;
        for (auto& [key, value] : stored::encode(smallCareer(), playerRows))
            store.write(key, std::move(value));
        require(store.flush(), "the seed cannot be written");
    }
    // Small pages and no padding, so that most of what the fuzzer changes is the career.
    SQLite::Database database((folder.path() / Store::fileName).string(), SQLite::OPEN_READWRITE);
    database.exec("PRAGMA journal_mode = DELETE; PRAGMA page_size = 1024; VACUUM;");
    fs::copy_file(folder.path() / Store::fileName, file, fs::copy_options::overwrite_existing);
}

} // namespace zelvor
