/*
 * Puts the store through real files in a temporary folder: values are saved, then the game is
 * killed, the disk fills up or bytes of the SQLite file are changed, and a later start shows what
 * is left. The checks cover the opening it reports, the values it gives and the files in the
 * folder. Kills happen in forked children, because a store that closes normally would fold its log
 * into the file. Tests that alter the file's bytes first let the saving store close, so that the
 * values lie in the file itself.
 */
#include "platform/random.h"
#include "platform/store.h"
#include "support/file_contents.h"
#include "support/full_disk.h"
#include "support/killed_at_a_write.h"
#include "support/ordinary_account.h"
#include "support/sudden_kill.h"
#include "support/temporary_folder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace zelvor {
namespace {

namespace fs = std::filesystem;
using enum Store::Opening;

// A set, because the order in which a folder lists its entries is not fixed.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class Storing : public testing::Test {
protected:
    // The store closes when this returns, which leaves the file free for the next store or for
    // changes to its bytes.
    void save(const Store::Entries& entries) {
        Store store(folder.path());
        for (const auto& [key, value] : entries)
            store.write(key, value);
        ASSERT_TRUE(store.flush());
    }

    // Opened without leave to create, so a missing file throws here and is not quietly replaced by
    // an empty one.
    SQLite::Database stockTool() { return {file.string(), SQLite::OPEN_READWRITE}; }

    /// What a start would read under `key` now; the store that runs keeps other stores out.
    std::optional<Bytes> onDisk(const std::string& key) {
        const SQLite::Database database = stockTool();
        SQLite::Statement select(database, "SELECT value FROM entries WHERE key = ?");
        select.bind(1, key);
        if (!select.executeStep())
            return std::nullopt;
        const auto* first = static_cast<const std::uint8_t*>(select.getColumn(0).getBlob());
        // Copied out because the column's memory goes with the statement.
        return Bytes(first, first + select.getColumn(0).getBytes());
    }

    // Must stay ahead of `file`, which is built from its path.
    TemporaryFolder folder;
    fs::path file = folder.path() / Store::fileName;
};

TEST_F(Storing, OnlyWhatWasFlushedOutlivesTheRun) {
    // Neither folder exists yet, so the store has to create both, one of them with a name beyond
    // ASCII.
    const fs::path nested = folder.path() / "存档" / "zelvor";
    {
        Store store(nested);
        store.write("kept", {1, 0, 2});
        ASSERT_TRUE(store.flush());
        store.write("kept", {3});
        store.write("dropped", {4});
        // The running game sees its latest write at once, although the disk still holds the
        // flushed value.
        EXPECT_EQ(store.read("kept"), Bytes{3});
    }
    const Store store(nested);
    EXPECT_EQ(store.opening(), Fine);
    EXPECT_EQ(store.read("kept"), (Bytes{1, 0, 2}));
    EXPECT_EQ(store.read("dropped"), std::nullopt);
}

TEST_F(Storing, AFullDiskFailsTheFlushWholeAndTheNextOneTriesAgain) {
    const Bytes large(1 << 20, 7);
    save({{"a", {1}}, {"b", {1}}});
    Store store(folder.path());
    store.write("a", {2});
    store.write("b", large);
    {
        // Room for half of the large value. The small "a" would fit by itself, so finding its old
        // value on the disk afterwards shows that the flush failed as a whole.
        const FullDisk full(large.size() / 2);
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(store.replaceAll({{"c", large}}));
    }
    EXPECT_EQ(onDisk("a"), Bytes{1});
    EXPECT_EQ(store.read("a"), Bytes{2});

    // Nothing is written again before this, so the failed flush must have kept both values
    // pending. The failed replaceAll must not have dropped them either.
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(onDisk("b") == large);
    ASSERT_TRUE(store.replaceAll({{"c", {3}}}));
    EXPECT_EQ(store.read("a"), std::nullopt);
    EXPECT_EQ(onDisk("c"), Bytes{3});
}

// Both the length and the content tell the save: number 1 gives 901,000 bytes of 1. A value put
// together from two saves therefore matches neither.
Bytes valueOfSave(std::uint8_t number) {
    return Bytes(900'000 + 1000 * number, number);
}

TEST_F(Storing, AGameKilledWhileItSavesLeavesAllOldOrAllNewValues) {
    Random random(1);
    std::uint8_t stored = 0;
    for (int round = 0; round < 20; ++round) {
        // The child saves without end until it is killed and confirms each flush. The count of
        // confirmations is added to what the round before had left on the disk.
        const int confirmed = stored + savesBeforeKill(random, [&](const auto& confirm) {
                                  Store store(folder.path());
                                  for (std::uint8_t number = stored + 1;; ++number) {
                                      for (const char* key : {"a", "b", "c"})
                                          store.write(key, valueOfSave(number));
                                      confirm(store.flush());
                                  }
                              });

        const Store store(folder.path());
        ASSERT_EQ(store.opening(), Fine);
        // The first byte of a value is the number of its save, and the other two keys must carry
        // the same one.
        stored = store.read("a").value().at(0);
        // The kill may fall between a finished save and its confirmation, so the disk may be one
        // ahead. It may not be behind: -1 becomes 255 in a byte and fails. The cast also keeps the
        // difference right when the number wraps past 255.
        EXPECT_LE(static_cast<std::uint8_t>(stored - confirmed), 1);
        for (const char* key : {"a", "b", "c"})
            ASSERT_TRUE(store.read(key) == valueOfSave(stored)) << key << " in round " << round;
    }
}

/// Ends this process at once, as a game that is killed with what it has open.
void dieNow() {
    // SIGKILL cannot be caught and runs no destructors, so an open store leaves its log and its
    // index behind.
    kill(getpid(), SIGKILL);
}

/// Runs `game` in a process of its own, which must end by `dieNow`.
void runAndGetKilled(const std::function<void()>& game) {
    const pid_t process = fork();
    ASSERT_GE(process, 0);
    if (process == 0) {
        game();
        // Reached if the game returned instead of dying. The plain exit keeps the child from
        // running the test program's own clean-up a second time.
        _exit(1);
    }
    int status = 0;
    waitpid(process, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game failed before it was killed";
}

/// Saves in a process of its own, which is killed before it closes the store.
void saveAndGetKilled(const fs::path& folder, const Store::Entries& entries) {
    runAndGetKilled([&] {
        Store store(folder);
        for (const auto& [key, value] : entries)
            store.write(key, value);
        // Still inside the store's scope, so the kill finds it open. After a failed flush the
        // child ends normally, which fails the test in runAndGetKilled.
        if (store.flush())
            dieNow();
    });
}

/// A game in a process of its own that has opened the store and holds it until it is killed.
pid_t holdElsewhere(const fs::path& folder) {
    // The child reports through this pipe once it has tried to open the store, so the parent
    // cannot get ahead of it. The caller must kill and reap the process returned.
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t process = fork();
    if (process == 0) {
        const Store store(folder);
        const char opened = store.opening() == Fine ? '+' : '-';
        if (write(ready[1], &opened, 1) == 1)
            pause();
        _exit(1);
    }
    // With the parent's writing end closed, a child that dies early makes the read below return 0
    // instead of blocking for good.
    close(ready[1]);
    char opened = 0;
    EXPECT_EQ(read(ready[0], &opened, 1), 1);
    close(ready[0]);
    EXPECT_EQ(opened, '+');
    return process;
}

TEST_F(Storing, ARunningGameKeepsEveryOtherGameOffItsStoreAndAKilledOneKeepsNobodyOff) {
    save({{"a", {1}}});
    const auto expectKeptOff = [&] {
        // Compared again after the second store has closed, so that its closing is covered as well
        // as its opening and its failed saves.
        const auto before = filesIn(folder.path());
        {
            Store second(folder.path());
            EXPECT_EQ(second.opening(), Locked);
            EXPECT_EQ(second.read("a"), std::nullopt);
            second.write("a", {2});
            EXPECT_FALSE(second.flush());
            EXPECT_FALSE(second.replaceAll({}));
        }
        EXPECT_TRUE(filesIn(folder.path()) == before) << "a game kept off changed the folder";
    };
    {
        Store first(folder.path()); // in this process
        first.write("a", {3});
        ASSERT_TRUE(first.flush()); // which leaves a log beside the file
        expectKeptOff();
        EXPECT_EQ(first.read("a"), Bytes{3});
    }
    const pid_t other = holdElsewhere(folder.path()); // and in another
    expectKeptOff();
    kill(other, SIGKILL);
    // Once the process has been reaped it is certainly gone, so the next start cannot meet its
    // hold on the store.
    waitpid(other, nullptr, 0);

    const Store next(folder.path());
    EXPECT_EQ(next.opening(), Fine);
    EXPECT_EQ(next.read("a"), Bytes{3});
}

/// A store saved once, then again by a game that was killed before it closed the store, which
/// leaves that save in the log; then noise over a page that only the first save wrote.
class KilledAndDamaged : public Storing {
protected:
    void SetUp() override {
        // This store closes, so both values go into the file. The save after it stays in the log,
        // which leaves the old "a" in the file and the new one beside it.
        save({{"a", Bytes(200'000, 'a')}, {"b", Bytes(200'000, 'b')}});
        saveAndGetKilled(folder.path(), {{"a", second}, {"c", {3}}});
        ASSERT_TRUE(fs::exists(log) && fs::exists(index));

        damaged = contentsOf(file);
        // The header holds the page size with its high byte first: 128 there means 32,768. Without
        // the cast that byte could be read as negative.
        const std::size_t pageSize = 256 * static_cast<std::uint8_t>(damaged.at(16));
        // A run of 30,000 lies within one page, and the page two further on is still one of the
        // same value. The assertion below confirms that it holds nothing but that value behind its
        // first four bytes, the link to the next page.
        const std::size_t page = damaged.find(std::string(30'000, 'b')) / pageSize + 2;
        ASSERT_EQ(damaged.substr(page * pageSize + 4, pageSize - 4),
                  std::string(pageSize - 4, 'b'));
        Random random(1);
        // The link is overwritten too, so the rest of the value cannot be reached through this
        // page.
        for (std::size_t at = page * pageSize; at < (page + 1) * pageSize; ++at)
            damaged[at] = static_cast<char>(random.below(256));
        // The stream is a temporary and closes at the end of the statement, so the bytes are on
        // the file before anything reads it.
        std::ofstream(file, std::ios::binary) << damaged;
        logFound = contentsOf(log);
        indexFound = contentsOf(index);
    }

    // Works on a copy, since += changes the path itself; it also adds the ending without a
    // separator, as / would not.
    static fs::path logOf(const fs::path& path) { return fs::path(path) += "-wal"; }
    static fs::path indexOf(const fs::path& path) { return fs::path(path) += "-shm"; }

    /// The folder as it was after the set-up, and nothing else in it.
    void layDamagedStoreAgain() {
        // Files moved aside by an earlier round go as well, so that the next repair can use the
        // ending "-1" again.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
            fs::remove(entry.path());
        std::ofstream(file, std::ios::binary) << damaged;
        std::ofstream(log, std::ios::binary) << logFound;
        std::ofstream(index, std::ios::binary) << indexFound;
    }

    /// The next start moves the file aside with its logs as found, and keeps what could be read.
    void expectRepaired() {
        const Store store(folder.path());
        EXPECT_EQ(store.opening(), MovedAside);
        EXPECT_EQ(store.movedTo(), fs::path(file) += ".damaged-1");
        EXPECT_TRUE(contentsOf(store.movedTo()) == damaged);
        EXPECT_TRUE(contentsOf(logOf(store.movedTo())) == logFound);
        EXPECT_TRUE(contentsOf(indexOf(store.movedTo())) == indexFound);
        EXPECT_TRUE(store.read("a") == second);
        // A value that was lost reads as empty, where a key never saved gives nothing at all.
        EXPECT_TRUE(store.read("b") == Bytes());
        EXPECT_EQ(store.read("c"), Bytes{3});
        // Listed while the store is open, so the new file has its own log and index next to the
        // three that were moved.
        EXPECT_EQ(namesIn(folder.path()),
                  (std::set<std::string>{"Quarnet.sqlite", "Quarnet.sqlite-shm",
                                         "Quarnet.sqlite-wal", "Quarnet.sqlite.lock",
                                         "Quarnet.sqlite.damaged-1", "Quarnet.sqlite.damaged-1-shm",
                                         "Quarnet.sqlite.damaged-1-wal"}));
    }

    const Bytes second = Bytes(200'000, 'c');
    // Set from the base's `file`, which exists by then, and ready before SetUp uses them.
    const fs::path log = logOf(file), index = indexOf(file);
    std::string damaged, logFound, indexFound;
};

TEST_F(KilledAndDamaged, TheStoreIsMovedAsideWithItsLogAsTheyWereFound) {
    const Store store(folder.path());
    EXPECT_EQ(store.opening(), MovedAside);
    EXPECT_TRUE(contentsOf(store.movedTo()) == damaged);
    EXPECT_TRUE(contentsOf(logOf(store.movedTo())) == logFound);
    EXPECT_TRUE(contentsOf(indexOf(store.movedTo())) == indexFound);
    EXPECT_TRUE(store.read("a") == second) << "the last save, in the log";
    EXPECT_TRUE(store.read("b") == Bytes()) << "lost, which is not the same as never saved";
    EXPECT_EQ(store.read("c"), Bytes{3});
}

TEST_F(KilledAndDamaged, WithNoRoomForTheSalvageTheFileStaysAsFoundUntilAStartWithRoom) {
    {
        const FullDisk full(1 << 16); // room for the index of the log, not for a copy
        Store store(folder.path());
        EXPECT_EQ(store.opening(), Unrepaired);
        EXPECT_TRUE(store.read("a") == second) << "what could be read, for this run";
        // The store goes on in memory, but a flush must not touch a file that has not been rescued
        // yet.
        store.write("a", {1});
        EXPECT_FALSE(store.flush());
    }
    EXPECT_TRUE(contentsOf(file) == damaged);
    EXPECT_TRUE(contentsOf(log) == logFound);
    EXPECT_EQ(namesIn(folder.path()),
              (std::set<std::string>{"Quarnet.sqlite", "Quarnet.sqlite-shm", "Quarnet.sqlite-wal",
                                     "Quarnet.sqlite.lock"}));
    // Taken afresh because expectRepaired compares the index that is moved aside with this text.
    indexFound = contentsOf(index); // which reading the file where it lies may have rebuilt
    expectRepaired();
}

TEST_F(KilledAndDamaged, AStartKilledOrFailingAtAnyStepOfTheRepairLosesNothing) {
    using enum Store::RepairStep;
    std::vector<Store::RepairStep> steps;
    {
        // The store asks before each step, and true lets it go on. MoveLogAside is asked twice,
        // once for the log and once for its index.
        Store seen(folder.path(), [&](Store::RepairStep step) {
            steps.push_back(step);
            return true;
        });
    }
    ASSERT_EQ(steps, (std::vector{WriteSalvage, MoveFileAside, MoveLogAside, MoveLogAside,
                                  PutSalvageInPlace}));
    for (int stopped = 0; stopped < std::ssize(steps); ++stopped) {
        for (const bool killed : {true, false}) {
            SCOPED_TRACE(fmt::format("{} at step {}", killed ? "killed" : "failed", stopped));
            layDamagedStoreAgain();
            // Says no at the call numbered `stopped`, counting from 0. With 2, the salvage is
            // written and the file moved, and the log still lies in the old place.
            auto stopAt = [stopped, count = 0](Store::RepairStep) mutable {
                return count++ != stopped;
            };
            if (killed) {
                runAndGetKilled([&] {
                    const Store store(folder.path(), [&](Store::RepairStep step) {
                        // The child dies before the step is taken, so the disk shows the work of
                        // the earlier steps alone.
                        if (!stopAt(step))
                            dieNow();
                        return true;
                    });
                });
            } else {
                const Store store(folder.path(), stopAt);
                // Until the file has gone aside, the start leaves it as it was found.
                EXPECT_EQ(store.opening(), stopped < 2 ? Unrepaired : CannotCreate);
                EXPECT_TRUE(store.read("a") == second);
                if (stopped < 2) {
                    EXPECT_TRUE(contentsOf(file) == damaged);
                    EXPECT_TRUE(contentsOf(log) == logFound);
                    EXPECT_TRUE(contentsOf(index) == indexFound);
                }
            }
            // However the start ended, the next one has to finish the same repair, with the file,
            // its log and its index together under the one ending.
            expectRepaired();
        }
    }
}

TEST_F(Storing, ANewerStoreLeftWithTheLogOfAKilledGameKeepsBoth) {
    save({{"a", {1}}});
    runAndGetKilled([this] {
        // Changed through SQLite directly and then killed, so the higher version and the new value
        // stand in the log and not yet in the file.
        SQLite::Database newer = stockTool();
        newer.exec("PRAGMA user_version = 2; UPDATE entries SET value = x'02'");
        dieNow();
    });
    const fs::path log = fs::path(file) += "-wal";
    const std::string found = contentsOf(file), logFound = contentsOf(log);
    ASSERT_FALSE(logFound.empty());

    EXPECT_EQ(Store(folder.path()).opening(), NewerVersion);
    // An ordinary opening and closing could fold the log into the file, so both must still match
    // byte for byte.
    EXPECT_TRUE(contentsOf(file) == found);
    EXPECT_TRUE(contentsOf(log) == logFound);
}

TEST_F(Storing, AFileThatIsNoStoreIsMovedAsideAndNeverOverwritten) {
    std::vector<fs::path> kept;
    for (const char* junk : {"the first file that is no store", "the second"}) {
        // In the second round this overwrites the store that the first round made, so a second
        // file has to go aside without replacing the first.
        std::ofstream(file) << junk;
        Store store(folder.path());
        EXPECT_EQ(store.opening(), MovedAside);
        kept.push_back(store.movedTo());
        store.write("a", {1});
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(contentsOf(kept[0]), "the first file that is no store");
    EXPECT_EQ(contentsOf(kept[1]), "the second");
    EXPECT_EQ(Store(folder.path()).read("a"), Bytes{1});
}

TEST_F(Storing, DamageInOneValueSparesTheOthers) {
    const Bytes before(200'000, 'a'), hit(200'000, 'b'), after(200'000, 'c');
    save({{"a", before}, {"b", hit}, {"c", after}});
    std::string damaged = contentsOf(file);
    // The 70,000 bytes reach over more than two pages and so destroy links between them as well.
    // As many go in as come out, so nothing behind them shifts.
    damaged.replace(damaged.find(std::string(30'000, 'b')), 70'000, 70'000, '\xFF');
    std::ofstream(file, std::ios::binary) << damaged;

    const Store store(folder.path());
    EXPECT_EQ(store.opening(), MovedAside);
    EXPECT_TRUE(contentsOf(store.movedTo()) == damaged);
    EXPECT_TRUE(store.read("a") == before);
    EXPECT_TRUE(store.read("b") == Bytes()) << "lost, which is not the same as never saved";
    EXPECT_TRUE(store.read("c") == after);
}

TEST_F(Storing, AnIndexThatLeadsRoundInCirclesEndsItsReadingAndTheTableGivesTheValues) {
    save({{"first", {7}}, {"second", {8}}, {"third", {9}}});
    // The index's entry of the second key loses the byte of its row. Reading its value then
    // fails, and sets the reading of the index back to that key, again and again.
    std::string damaged = contentsOf(file);
    const std::size_t entry = damaged.find("\x03\x19\x01second");
    ASSERT_NE(entry, std::string::npos);
    // The byte ahead of the match is the entry's length: three bytes of header, six letters and
    // one byte for the row make ten, and nine cuts off the row.
    --damaged[entry - 1];
    std::ofstream(file, std::ios::binary) << damaged;

    // A reader that kept following the index would not return from here.
    const Store store(folder.path());
    EXPECT_EQ(store.opening(), MovedAside);
    EXPECT_EQ(store.read("first"), Bytes{7});
    EXPECT_EQ(store.read("second"), Bytes{8});
    EXPECT_EQ(store.read("third"), Bytes{9});
}

TEST_F(Storing, AFileThatLostItsListOfTablesIsDamageAndNotANewStore) {
    save({{"a", {1}}});
    std::string damaged = contentsOf(file);
    // The header takes 100 bytes, and the number of entries on the page follows three bytes later.
    // At zero the file is well formed but looks like a database without tables, which must not be
    // taken for a fresh one.
    constexpr std::size_t tablesListed = 100 + 3; // on the first page, after the file's header
    damaged.replace(tablesListed, 2, 2, '\0');
    std::ofstream(file, std::ios::binary) << damaged;

    const Store store(folder.path());
    EXPECT_EQ(store.opening(), MovedAside);
    EXPECT_TRUE(contentsOf(store.movedTo()) == damaged);
}

/// SQLite's form of a whole number of up to 32 bits: seven bits a byte, the first byte first.
std::string varint(std::uint32_t number) {
    // The last byte has its top bit clear, and those put ahead of it have it set. 300 is 2 * 128 +
    // 44 and becomes 0x82 0x2C; zero gives a single zero byte.
    std::string bytes(1, static_cast<char>(number & 0x7F));
    while (number >>= 7)
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (number & 0x7F)));
    return bytes;
}

TEST_F(Storing, AFileWhoseListOfTablesHoldsATextLongerThanAnyIsDamage) {
    save({{"a", {1}}});
    // A third entry of the list of tables on the first page, whose text would run to two
    // thousand million bytes on pages that follow; SQLite finds it too long to read at all.
    std::string damaged = contentsOf(file);
    const auto number16 = [&](std::size_t at) -> std::size_t {
        return 256 * static_cast<std::uint8_t>(damaged.at(at)) +
               static_cast<std::uint8_t>(damaged.at(at + 1));
    };
    constexpr std::size_t list = 100; // on the first page, after the file's header
    // The byte at 20 tells how much of each page is set aside, and the rule for long payloads
    // counts without it.
    const std::size_t usable = number16(16) - static_cast<std::uint8_t>(damaged.at(20));
    const auto put16 = [&](std::size_t at, std::size_t value) {
        damaged.at(at) = static_cast<char>(value >> 8);
        damaged.at(at + 1) = static_cast<char>(value & 0xFF);
    };
    constexpr std::uint32_t textType = 0xFFFFFFFF; // odd: a text of (type - 13) / 2 bytes
    const std::string types = std::string("\x17\x0F\x0F\x01") + varint(textType);
    const std::string fields =
        std::string(1, static_cast<char>(types.size() + 1)) + types + "table" + "x" + "x" + '\x04';
    // 18 + 2,147,483,641 is 2,147,483,659, more than a signed 32-bit number holds.
    const std::uint32_t payload = fields.size() + (textType - 13) / 2;
    // The part of a long payload that stays on the page, by SQLite's rule for a table's leaf.
    const std::size_t least = (usable - 12) * 32 / 255 - 23, most = usable - 35;
    // With 32,768 usable bytes, least is 4,087 and most 32,733. The formula gives 32,807, which is
    // over most, so 4,087 bytes stay on the page.
    const std::size_t kept = least + (payload - least) % (usable - 4);
    std::string entry = varint(payload) + varint(3) + fields;
    // The entry also holds its two leading numbers, so the growth is counted from the size of the
    // fields alone.
    entry.resize(entry.size() + (kept <= most ? kept : least) - fields.size(), '\0');
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    entry += std::string("\0\0\0\x05", 4); // the first of the pages that follow

    const std::size_t entries = number16(list + 3), contentStart = number16(list + 5);
    ASSERT_EQ(entries, 2u) << "the table and its index";
    // Entries fill the page from its end towards the front, so the new one goes just below the
    // lowest. The first page starts the file, so places on the page and in the file are the same.
    const std::size_t at = contentStart - entry.size();
    damaged.replace(at, entry.size(), entry);
    // The new entry counts once its place is listed behind the two others; the number of entries
    // and the start of the content must then follow, or the page would contradict itself.
    put16(list + 8 + 2 * entries, at);
    put16(list + 3, entries + 1);
    put16(list + 5, at);
    std::ofstream(file, std::ios::binary) << damaged;

    const Store store(folder.path());
    EXPECT_EQ(store.opening(), MovedAside);
    EXPECT_TRUE(contentsOf(store.movedTo()) == damaged);
    EXPECT_TRUE(store.canSave());
}

TEST_F(Storing, AFileCutShortKeepsTheValuesBeforeTheCut) {
    save({{"a", {1}}, {"b", Bytes(200'000, 'b')}});
    // The large value takes up most of the file, so the cut falls within its pages, and the small
    // one has to survive.
    fs::resize_file(file, fs::file_size(file) - 100'000);

    const Store store(folder.path());
    EXPECT_EQ(store.opening(), MovedAside);
    EXPECT_EQ(store.read("a"), Bytes{1});
}

/// Starts a game in a process of its own, which is killed at its first write of `bytes` bytes.
void startAndGetKilledAtAWriteOf(const fs::path& folder, std::uint32_t bytes) {
    const pid_t process = fork();
    ASSERT_GE(process, 0);
    if (process == 0) {
        // Set up in the child, so the parent's own writes are unaffected. A start that makes no
        // write of that size ends normally and fails the assertion on the signal.
        if (dieAtTheFirstWriteOf(bytes))
            Store{folder};
        _exit(1);
    }
    int status = 0;
    waitpid(process, &status, 0);
    // Checking for this very signal tells the intended end from a crash or any other kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS) << "it was not killed";
}

TEST_F(Storing, AnEmptyFileWithNothingBesideItIsANewStoreAndAnyOtherFileCutShortIsDamage) {
    const fs::path journal = fs::path(file) += "-journal";
    // A new file's first three writes: its journal's header, the mark that makes it whole, and the
    // file's first page. Then a full disk.
    for (const std::uint32_t killedAt : {512, 12, 32768, 0}) {
        SCOPED_TRACE(killedAt);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
            fs::remove(entry.path());
        if (killedAt > 0) {
            startAndGetKilledAtAWriteOf(folder.path(), killedAt);
            ASSERT_EQ(fs::file_size(file), 0);
            // The kill comes before the write takes effect: at 512 the journal is still empty, and
            // at 12 and 32768 its header of 512 bytes is there.
            ASSERT_EQ(fs::file_size(journal), killedAt == 512 ? 0 : 512);
        } else {
            // Ends with this block, so the start that follows has room again.
            const FullDisk full;
            EXPECT_EQ(Store(folder.path()).opening(), CannotCreate);
        }
        Store store(folder.path());
        EXPECT_EQ(store.opening(), Fine);
        store.write("a", {1});
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(namesIn(folder.path()),
                  (std::set<std::string>{"Quarnet.sqlite", "Quarnet.sqlite-shm",
                                         "Quarnet.sqlite-wal", "Quarnet.sqlite.lock"}));
    }

    // A single byte is enough: the file is no longer empty, so something was lost.
    fs::resize_file(file, 1);
    EXPECT_EQ(Store(folder.path()).opening(), MovedAside);

    // A journal that tells of a page that the file held before is not one of nothing.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        fs::remove(entry.path());
    startAndGetKilledAtAWriteOf(folder.path(), 32768);
    std::string told = contentsOf(journal);
    constexpr std::size_t pagesBefore = 16 + 3;
    // The number of pages before the change is stored in four bytes, highest first, and this is
    // the lowest. It goes from 0 to 1, so the journal now speaks of a file that had a page.
    told.at(pagesBefore) = 1;
    std::ofstream(journal, std::ios::binary) << told;
    EXPECT_EQ(Store(folder.path()).opening(), MovedAside);

    // An empty file beside a log that holds a save goes aside with it, as any damaged one.
    saveAndGetKilled(folder.path(), {{"a", {2}}});
    const std::string logFound = contentsOf(fs::path(file) += "-wal");
    ASSERT_FALSE(logFound.empty());
    // The file now looks as bare as a new one, and the log beside it alone shows that something
    // was saved.
    fs::resize_file(file, 0);
    const Store store(folder.path());
    EXPECT_EQ(store.opening(), MovedAside);
    EXPECT_EQ(contentsOf(store.movedTo()), "");
    EXPECT_TRUE(contentsOf(fs::path(store.movedTo()) += "-wal") == logFound);
}

TEST_F(Storing, AStoreThatCannotBeWrittenIsReadWhereItLiesAndNothingOfTheFolderChanges) {
    using enum Store::Refusal;
    save({{"a", Bytes(200'000, 'a')}});
    OrdinaryAccount::ownsAllButTheStore(folder.path());
    // Taken after the ownership is set up, so that this change is not counted against the store.
    const auto before = filesIn(folder.path());
    for (const Store::Refusal refusal : {Permissions, FullDisk}) {
        SCOPED_TRACE(static_cast<int>(refusal));
        {
            std::optional<OrdinaryAccount> player;
            // The class needs its namespace here, because the enumerator of the same name hides
            // it.
            std::optional<zelvor::FullDisk> full;
            if (refusal == Permissions)
                player.emplace();
            else
                full.emplace(8 << 10);
            Store store(folder.path());
            EXPECT_EQ(store.opening(), ReadOnly);
            EXPECT_EQ(store.whyReadOnly(), refusal);
            EXPECT_FALSE(store.canSave());
            EXPECT_TRUE(store.read("a") == Bytes(200'000, 'a'));
            store.write("a", {2});
            EXPECT_FALSE(store.flush());
            EXPECT_FALSE(store.replaceAll({}));
            // What is written stays readable for this run, even though it cannot be saved.
            EXPECT_EQ(store.read("a"), Bytes{2});
            EXPECT_TRUE(filesIn(folder.path()) == before) << "written beside the file";
        }
        // Checked a second time after closing, when a store could still leave something behind or
        // clear something away.
        EXPECT_TRUE(filesIn(folder.path()) == before) << "written beside the file";
    }
}

TEST_F(Storing, AFileWhoseHeaderForbidsWritingIsDamageWhereTheAccountMayWriteIt) {
    save({{"a", {1}}});
    std::string damaged = contentsOf(file);
    constexpr std::size_t writeVersion = 18;
    damaged[writeVersion] ^= 1; // 2, kept with a log, becomes 3, which this SQLite may only read
    std::ofstream(file, std::ios::binary) << damaged;

    Store store(folder.path());
    // The account may write here, so the bar lies in the file itself, and the store is rebuilt
    // instead of being opened for reading.
    EXPECT_EQ(store.opening(), MovedAside);
    EXPECT_TRUE(contentsOf(store.movedTo()) == damaged);
    EXPECT_EQ(store.read("a"), Bytes{1});
    store.write("a", {2});
    EXPECT_TRUE(store.flush());
}

TEST_F(Storing, ALockedOrNewerStoreIsLeftUntouched) {
    save({{"a", {1}}});
    // The version must come last, as it stays in the file, while the lock ends with its round.
    for (const auto& [command, opening] :
         {std::pair{"BEGIN EXCLUSIVE", Locked}, {"PRAGMA user_version = 2", NewerVersion}}) {
        SQLite::Database other = stockTool();
        other.exec(command);
        Store store(folder.path());
        EXPECT_EQ(store.opening(), opening);
        // Frees the lock in the first round; in the second no transaction is open, and tryExec
        // returns the error where exec would throw. The store must still refuse to save after
        // this, since its opening has already been decided.
        other.tryExec("COMMIT");
        store.write("a", {2});
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(store.replaceAll({}));
        EXPECT_EQ(other.execAndGet("SELECT hex(value) FROM entries").getString(), "01");
    }
}

TEST_F(Storing, WithoutAFolderTheGameRunsFromMemory) {
    // A plain file stands where a folder would be needed, so the path below it cannot be created.
    std::ofstream(file) << "in the way";
    Store store(file / "below");
    EXPECT_EQ(store.opening(), CannotCreate);
    store.write("a", {1});
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.read("a"), Bytes{1});
}

} // namespace
} // namespace zelvor
