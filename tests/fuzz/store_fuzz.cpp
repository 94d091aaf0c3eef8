// A store file, and perhaps the log that a killed game left beside it. The game starts from them as
// it always does; each slot's card, read as the continue screen reads it, tells the truth about
// the slot's load; each career loads as a sound league, or nothing changes, neither in memory nor
// on the disk; a file that cannot be read is moved aside as it was found, and all that plain
// SQLite can still read of it comes back; and a store that no other game holds is never taken
// for one that is held.
#include "fuzz/fuzzing.h"
#include "league/check.h"
#include "league/saves.h"
#include "league/store_keys.h"
#include "platform/random.h"
#include "support/sample_league.h"
#include "support/temporary_folder.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <array>
#include <map>
#include <optional>

namespace zelvor {
namespace {

namespace fs = std::filesystem;
using Contents = std::vector<std::uint8_t>;

/// An input is the file, and then, after this, its log.
constexpr std::string_view logFollows = "\n--log--\n";

/// Something under every key, and little of each, since every input decodes all of it. `club` has
/// the two players and the one coach.
template <class Tables>
void shrink(Tables& tables, TeamId club = 0) {
    tables.players.resize(2);
    tables.Rookies.resize(1);
    tables.Coaches.resize(1);
    tables.FreeAgents = tables.Unemployed = {};
    for (TeamRecord& team : tables.TeamInfo) {
        tables.roster(team.TeamId).clear();
        team.HeadCoachId = team.AssistantCoachId = noCoach;
    }
    tables.roster(club) = {0, 1};
    for (PlayerRecord& player : tables.players)
        player.TeamId = club;
    tables.team(club).HeadCoachId = 0;
    tables.coach(0).TeamId = club;
}

League smallCareer(int slot) {
    League league = sampleLeague();
    shrink(league);
    league.vars.SaveSlotNumber = slot;
    league.vars.SeasonYear += slot;
    league.player(0).Career.resize(2);
    league.Schedule.resize(2);
    league.LeagueNews = {{"a", "b"}, {"c", "", 1, 2}};
    league.TeamHype = {{"a", "b", 1.5}};
    league.team(0).LogoImage = Bytes{0x89, 'P', 'N', 'G'};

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

/// Slot 3: club 7 in the regular season, after `played` games of which it lost one, so that a card
/// of another club or with its record turned round shows.
League midSeasonCareer(int played) {
    constexpr TeamId club = 7;
    League league = sampleLeague({.seed = 3, .userTeam = club});
    shrink(league, club);
    league.vars.SaveSlotNumber = 3;
    league.Schedule.resize(8);
    league.vars.NextGameIndex = played;
    league.team(club).Wins = played - 1;
    league.team(club).Losses = 1;
    league.team(club).LogoImage = Bytes{0x89, 'P', 'N', 'G', 7};
    return league;
}

DefaultLeague smallDefaults() {
    DefaultLeague defaults = sampleDefaults();
    shrink(defaults);
    return defaults;
}

/// Empty for a file that is not there.
Contents contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    Contents bytes(stream ? static_cast<std::size_t>(stream.tellg()) : 0);
    stream.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return bytes;
}

void writeFile(const fs::path& file, std::span<const std::uint8_t> bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

fs::path logOf(const fs::path& file) {
    return fs::path(file) += "-wal";
}

/// The files of the store as the disk holds them, apart from one moved aside and its logs.
std::map<fs::path, Contents> storeOnDisk(const fs::path& folder, const fs::path& movedTo) {
    std::map<fs::path, Contents> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (movedTo.empty() || !entry.path().string().starts_with(movedTo.string()))
            files[entry.path().filename()] = contentsOf(entry.path());
    return files;
}

/// In memory where the system offers it, since every input is a file of its own.
fs::path scratchParent() {
    const fs::path memory = "/dev/shm";
    return fs::is_directory(memory) ? memory : fs::temp_directory_path();
}

/// The two halves of an input: the file, and the log if there is one.
std::pair<fuzz::Input, std::optional<fuzz::Input>> split(fuzz::Input input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    const std::size_t marker = text.find(logFollows);
    if (marker == std::string_view::npos)
        return {input, std::nullopt};
    return {input.first(marker), input.subspan(marker + logFollows.size())};
}

/// The file, and the log beside it if there is one, as `folder`'s store.
void putInFolder(const fs::path& folder, fuzz::Input file, std::optional<fuzz::Input> log) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        fs::remove_all(entry.path());
    writeFile(folder / Store::fileName, file);
    if (log)
        writeFile(logOf(folder / Store::fileName), *log);
}

/// What plain SQLite reads of a store, from a copy so that the store is not changed: the table's
/// rows in the order in which it keeps them, up to the first that fails or that repeats a key.
///
/// Each row given is one whose pages SQLite could follow to the end: a key and a value that the
/// file holds, as they stand in it. After an error or a key seen before, the walk may have gone
/// astray, so nothing further counts. The game must carry over what can still be read, and so must
/// give back each of these byte for byte, however it finds them.
Store::Entries readSoundly(fuzz::Input file, std::optional<fuzz::Input> log) {
    static const TemporaryFolder folder(scratchParent());
    putInFolder(folder.path(), file, log);
    Store::Entries read;
    try {
        SQLite::Database database((folder.path() / Store::fileName).string(),
                                  SQLite::OPEN_READWRITE);
        SQLite::Statement rows(database, "SELECT key, value FROM entries");
        while (rows.executeStep()) {
            const SQLite::Column value = rows.getColumn(1);
            const auto* first = static_cast<const std::uint8_t*>(value.getBlob());
            if (!read.try_emplace(rows.getColumn(0).getString(), first, first + value.getBytes())
                     .second)
                break;
        }
    } catch (const SQLite::Exception&) {
        // What was read before the damage stands.
    }
    return read;
}

/// Whether the career loaded is the one that its card showed.
bool showsOnItsCard(const League& league, const SlotSummary& card) {
    const TeamRecord& team = league.userTeam();
    return card.CityName == team.CityName && card.ClubName == team.ClubName &&
           card.SeasonYear == league.vars.SeasonYear && card.Wins == team.Wins &&
           card.Losses == team.Losses && card.LogoImage == team.LogoImage;
}

/// Every entry that the store file holds now under a key of another slot than `slot`, read as a
/// later start would read it.
Store::Entries otherSlotsOnDisk(const fs::path& folder, int slot) {
    Store::Entries entries;
    try {
        const SQLite::Database database((folder / Store::fileName).string(), SQLite::OPEN_READONLY);
        SQLite::Statement rows(database, "SELECT key, value FROM entries");
        while (rows.executeStep()) {
            const std::string key = rows.getColumn(0).getString();
            if (key.empty() || !std::isdigit(static_cast<unsigned char>(key.back())) ||
                key.back() - '0' == slot)
                continue;
            const SQLite::Column value = rows.getColumn(1);
            const auto* first = static_cast<const std::uint8_t*>(value.getBlob());
            entries.try_emplace(key, first, first + value.getBytes());
        }
    } catch (const SQLite::Exception&) {
        // What was read before the damage stands.
    }
    return entries;
}

/// Starts the game on `store`, which lies in `folder`, as it starts; then loads each slot from the
/// continue screen and saves it as the game does. Whether any career loaded.
bool playEachSlot(Store& store, const fs::path& folder) {
    // As the game starts: the default league and the name pools, built anew where they are lost.
    League league;
    DefaultLeague defaults;
    NamePools names;
    Saves saves(store, league, defaults, names);
    Random random(1);
    std::ignore = saves.startUp(random);

    // The continue screen shows all three cards before one is tapped.
    std::array<SlotSummary, saveSlotCount> cards;
    for (int slot = 1; slot <= saveSlotCount; ++slot)
        cards[slot - 1] = saves.summary(slot);

    bool accepted = false;
    for (int slot = 1; slot <= saveSlotCount; ++slot) {
        const League before = league;
        const auto diskBefore = storeOnDisk(folder, store.movedTo());
        const SlotSummary& card = cards[slot - 1];
        const LoadResult result = saves.loadData(slot);
        switch (card.state) {
        case SlotState::Empty:
            fuzz::require(result == LoadResult::Empty, "an empty card has a career behind it");
            break;
        case SlotState::Damaged:
            fuzz::require(result == LoadResult::Damaged, "a card that shows damage was loaded");
            break;
        case SlotState::Used:
            // Either the career comes, or the player is told that the slot is damaged.
            fuzz::require(result != LoadResult::Empty, "a card that shows a career loads nothing");
            fuzz::require(result != LoadResult::Loaded || showsOnItsCard(league, card),
                          "the career loaded is not the one on its card");
            break;
        }
        if (result == LoadResult::Loaded) {
            fuzz::require(checkLeague(league).empty(), "an unsound league was loaded");
            fuzz::require(league.vars.SaveSlotNumber == slot, "the career forgot its slot");
            accepted = true;
            // As the game saves the career that it plays.
            const Store::Entries others = otherSlotsOnDisk(folder, slot);
            std::ignore = saves.saveData();
            fuzz::require(otherSlotsOnDisk(folder, slot) == others,
                          "a save of one slot changed another's");
        } else {
            fuzz::require(league == before, "a refused slot changed the career");
            fuzz::require(storeOnDisk(folder, store.movedTo()) == diskBefore,
                          "a refused slot changed the store");
        }
    }
    return accepted;
}

void hold(Store& store, Store::Entries entries) {
    for (auto& [key, value] : entries)
        store.write(key, std::move(value));
    fuzz::require(store.flush(), "the seed cannot be written");
}

/// The shared keys and the careers `inFile` in the file, with small pages and no padding, so that
/// most of what the fuzzer changes is the careers. The careers `inLog` are saved after them into
/// the log, which the input keeps as a game killed then leaves it; with none, the game closed the
/// store, which leaves no log. `afterARepair`, the file is one that a start made of a damaged one,
/// which tells of that repair since the player never read of it.
Contents storeInput(const std::vector<League>& inFile, const std::vector<League>& inLog,
                    bool afterARepair = false) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / Store::fileName;
    const DefaultLeague defaults = smallDefaults();
    fuzz::require(checkLeague(defaults).empty(), "the seed's default league is unsound");
    stored::PlayerRows playerRows;
    const auto saveEach = [&](Store& store, const std::vector<League>& careers) {
        for (const League& career : careers) {
            fuzz::require(checkLeague(career).empty(), "a career of the seed is unsound");
            hold(store, stored::encode(career, playerRows));
        }
    };
    if (afterARepair)
        std::ofstream(file) << "no store";
    {
        Store store(folder.path());
        fuzz::require((store.opening() == Store::Opening::MovedAside) == afterARepair,
                      "the seed's store did not open as it should");
        Store::Entries entries = stored::encodeMarks(0);
        entries.merge(stored::encode(defaults));
        entries.merge(stored::encode(NamePools{{"甲", "乙"}, {"丙"}}));
        hold(store, std::move(entries));
        saveEach(store, inFile);
    }
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE)
        .exec("PRAGMA journal_mode = DELETE; PRAGMA page_size = 1024; VACUUM;");

    // The game keeps its store with a log, and folds that into the file as it closes.
    std::optional<Store> running(std::in_place, folder.path());
    saveEach(*running, inLog);
    if (inLog.empty()) {
        running.reset();
        return contentsOf(file);
    }
    Contents bytes = contentsOf(file);
    const Contents log = contentsOf(logOf(file));
    fuzz::require(!log.empty(), "the last save is not in the log");
    bytes.insert(bytes.end(), logFollows.begin(), logFollows.end());
    bytes.insert(bytes.end(), log.begin(), log.end());
    return bytes;
}

} // namespace

bool fuzz::tryInput(Input input) {
    static const TemporaryFolder folder(scratchParent());
    const auto [found, logFound] = split(input);
    putInFolder(folder.path(), found, logFound);

    std::optional<Store> store(std::in_place, folder.path());
    require(store->opening() != Store::Opening::Locked,
            "a store that no other game holds is taken for a held one");
    // The folder is in memory, with room for all that the game writes.
    require(store->opening() != Store::Opening::Unrepaired &&
                store->opening() != Store::Opening::CannotCreate &&
                store->opening() != Store::Opening::ReadOnly,
            "a store in a folder with room is left unrepaired or cannot be written");
    if (store->opening() == Store::Opening::MovedAside) {
        // A sound file that tells of an earlier repair stays where it is; any other goes aside.
        if (!std::ranges::equal(contentsOf(folder.path() / Store::fileName), found))
            require(std::ranges::equal(contentsOf(store->movedTo()), found) &&
                        std::ranges::equal(contentsOf(logOf(store->movedTo())),
                                           logFound.value_or(Input())),
                    "the unreadable file was not kept as it was found, with its log");
        // Before the start, which builds anew and stores what it finds damaged.
        for (const auto& [key, value] : readSoundly(found, logFound))
            require(store->read(key) == value, "what could still be read did not come back");
    }

    const bool accepted = playEachSlot(*store, folder.path());
    const Store::Opening opening = store->opening();
    const fs::path movedTo = store->movedTo();
    store.reset();
    if (opening == Store::Opening::MovedAside) {
        // Until the player has been told, which this run never does.
        const Store again(folder.path());
        require(again.opening() == Store::Opening::MovedAside && again.movedTo() == movedTo,
                "a second start does not tell of the same repair");
    }
    return accepted;
}

/// By the name of `seed`:
/// - killed-in-mid-season.sqlite: club 7's career in slot 3 after three games in the file, and
///   its save after the fourth in the log;
/// - mid-season.sqlite: the same after the fourth game, in a store that the game closed;
/// - repaired-mid-season.sqlite: the same, in a store that a start repaired and that still tells
///   of it;
/// - any other: slot 1 in the file, and the save of slot 2 in the log, both club 0 in the finals.
void fuzz::writeSeed(const fs::path& seed) {
    const fs::path name = seed.filename();
    if (name == "killed-in-mid-season.sqlite")
        writeFile(seed, storeInput({midSeasonCareer(3)}, {midSeasonCareer(4)}));
    else if (name == "mid-season.sqlite")
        writeFile(seed, storeInput({midSeasonCareer(4)}, {}));
    else if (name == "repaired-mid-season.sqlite")
        writeFile(seed, storeInput({midSeasonCareer(4)}, {}, true));
    else
        writeFile(seed, storeInput({smallCareer(1)}, {smallCareer(2)}));
}

} // namespace zelvor
