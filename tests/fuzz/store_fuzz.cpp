// A store file, and perhaps the log that a killed game left beside it. The game starts from them as
// it always does; each slot's card, read as the continue screen reads it, tells the truth about
// the slot's load; each career loads as a sound league, or nothing changes, neither in memory nor
// on the disk; and a file that cannot be read is moved aside as it was found.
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

namespace zelvor {
namespace {

namespace fs = std::filesystem;
using Contents = std::vector<std::uint8_t>;

/// An input is the file, and then, after this, its log.
constexpr std::string_view logFollows = "\n--log--\n";

/// Something under every key, and little of each, since every input decodes all of it.
template <class Tables>
void shrink(Tables& tables) {
    tables.players.resize(2);
    tables.Rookies.resize(1);
    tables.Coaches.resize(1);
    tables.FreeAgents = tables.Unemployed = {};
    for (TeamRecord& team : tables.TeamInfo) {
        tables.roster(team.TeamId).clear();
        team.HeadCoachId = team.AssistantCoachId = noCoach;
    }
    tables.roster(0) = {0, 1};
    tables.team(0).HeadCoachId = 0;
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

/// Whether the career loaded is the one that its card showed.
bool showsOnItsCard(const League& league, const SlotSummary& card) {
    const TeamRecord& team = league.userTeam();
    return card.CityName == team.CityName && card.ClubName == team.ClubName &&
           card.SeasonYear == league.vars.SeasonYear && card.Wins == team.Wins &&
           card.Losses == team.Losses && card.LogoImage == team.LogoImage;
}

} // namespace

bool fuzz::tryInput(Input input) {
    static const TemporaryFolder folder(scratchParent());
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        fs::remove_all(entry.path());
    const fs::path file = folder.path() / Store::fileName;
    const auto [found, logFound] = split(input);
    writeFile(file, found);
    if (logFound)
        writeFile(logOf(file), *logFound);

    Store store(folder.path());
    if (store.opening() == Store::Opening::MovedAside && !store.movedTo().empty())
        require(
            std::ranges::equal(contentsOf(store.movedTo()), found) &&
                std::ranges::equal(contentsOf(logOf(store.movedTo())), logFound.value_or(Input())),
            "the unreadable file was not kept as it was found, with its log");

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
        const auto diskBefore = storeOnDisk(folder.path(), store.movedTo());
        const SlotSummary& card = cards[slot - 1];
        const LoadResult result = saves.loadData(slot);
        switch (card.state) {
        case SlotState::Empty:
            require(result == LoadResult::Empty, "an empty card has a career behind it");
            break;
        case SlotState::Damaged:
            require(result == LoadResult::Damaged, "a card that shows damage was loaded");
            break;
        case SlotState::Used:
            // Either the career comes, or the player is told that the slot is damaged.
            require(result != LoadResult::Empty, "a card that shows a career loads nothing");
            require(result != LoadResult::Loaded || showsOnItsCard(league, card),
                    "the career loaded is not the one on its card");
            break;
        }
        if (result == LoadResult::Loaded) {
            require(checkLeague(league).empty(), "an unsound league was loaded");
            require(league.vars.SaveSlotNumber == slot, "the career forgot its slot");
            accepted = true;
        } else {
            require(league == before, "a refused slot changed the career");
            require(storeOnDisk(folder.path(), store.movedTo()) == diskBefore,
                    "a refused slot changed the store");
        }
    }
    return accepted;
}

/// Slot 1 and the shared keys in the file, with small pages, and the save of slot 2 in the log
/// beside it, as a game killed after that save leaves them.
void fuzz::writeSeed(const fs::path& seed) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / Store::fileName;
    const auto hold = [](Store& store, Store::Entries entries) {
        for (auto& [key, value] : entries)
            store.write(key, std::move(value));
        require(store.flush(), "the seed cannot be written");
    };
    const DefaultLeague defaults = smallDefaults();
    require(checkLeague(defaults).empty(), "the seed's default league is unsound");
    stored::PlayerRows playerRows;
    {
        Store store(folder.path());
        Store::Entries entries = stored::encodeMarks(0);
        entries.merge(stored::encode(defaults));
        entries.merge(stored::encode(NamePools{{"甲", "乙"}, {"丙"}}));
        entries.merge(stored::encode(smallCareer(1), playerRows));
        hold(store, std::move(entries));
    }
    // No padding, so that most of what the fuzzer changes is the careers.
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE)
        .exec("PRAGMA journal_mode = DELETE; PRAGMA page_size = 1024; VACUUM;");

    Store killed(folder.path());
    hold(killed, stored::encode(smallCareer(2), playerRows));
    Contents bytes = contentsOf(file);
    const Contents log = contentsOf(logOf(file));
    require(!log.empty(), "the second save is not in the log");
    bytes.insert(bytes.end(), logFollows.begin(), logFollows.end());
    bytes.insert(bytes.end(), log.begin(), log.end());
    writeFile(seed, bytes);
}

} // namespace zelvor
