#include "platform/store.h"

#include <QStandardPaths>
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zelvor {
namespace {

namespace fs = std::filesystem;

constexpr int lockPatienceMs = 250;

// A save is a few megabytes in a few values. Large pages and a log that takes several saves
// before it is folded into the file make that one sequential write and one sync.
constexpr const char* tuning = R"(
    PRAGMA page_size = 32768;
    PRAGMA synchronous = FULL;
    PRAGMA fullfsync = ON;
    PRAGMA wal_autocheckpoint = 1024;
    PRAGMA cache_size = -24000;
    PRAGMA secure_delete = OFF;
)";

/// How a file keeps a save that is under way. The store keeps it in a log beside the file; a
/// salvage, written once and then closed, in a journal that is gone once the save is whole.
enum class Journal { Log, Rollback };

/// A file read where it lies, which the store never writes, reads as it is on the disk: it makes
/// nothing beside it, and a log beside it is not read.
std::string readOnlyName(const fs::path& path) {
    std::string name = "file:";
    for (const char c : path.string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || std::string_view("/-._~").find(c) != std::string_view::npos)
            name += c;
        else
            name += fmt::format("%{:02X}", byte);
    }
    return name + "?immutable=1";
}

Bytes bytesOf(const SQLite::Column& column) {
    const auto* first = static_cast<const std::uint8_t*>(column.getBlob());
    return {first, first + column.getBytes()};
}

Store::Opening diagnose(const SQLite::Exception& error) {
    switch (error.getErrorCode()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Store::Opening::Locked;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR:  // a database, but not with our table
    case SQLITE_TOOBIG: // a damaged length: no value of ours comes near the limit
        return Store::Opening::MovedAside;
    default:
        return Store::Opening::CannotCreate;
    }
}

/// What SQLite keeps beside its file: the log of the last saves, the log's index, and the
/// journal of a file that is not kept with a log.
constexpr std::array logs{"-wal", "-shm", "-journal"};
/// What a copy needs to read as the file does: SQLite builds the index anew.
constexpr std::array readLogs{"-wal", "-journal"};

fs::path withLog(const fs::path& path, const char* log) {
    return fs::path(path) += log;
}

/// SQLite would take a file that has lost all it held for a new one, and delete its log.
bool isCutToNothing(const fs::path& path) {
    constexpr std::uintmax_t headerBytes = 100;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return !error && size < headerBytes;
}

bool holdsNothing(const fs::path& path) {
    std::error_code error;
    return !fs::exists(path, error) || fs::file_size(path, error) == 0;
}

/// Whether a rollback journal tells of a file that held no page before the write that it was
/// made for, and keeps no page of it: what the first write of a new file leaves when it is cut
/// short. Its header gives the pages kept and the file's pages before, each in four bytes; past the
/// header a kept page would begin with its number, which is never 0.
bool journalOfNothing(const fs::path& journal) {
    constexpr std::uintmax_t headerBytes = 28, largest = 64 << 10;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(journal, error);
    if (error || size < headerBytes || size > largest)
        return false;
    std::string bytes(size, '\0');
    if (!std::ifstream(journal, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return false;
    const auto isZero = [](char byte) { return byte == '\0'; };
    return std::all_of(bytes.begin() + 8, bytes.begin() + 12, isZero) &&
           std::all_of(bytes.begin() + 16, bytes.begin() + 20, isZero) &&
           std::all_of(bytes.begin() + headerBytes, bytes.end(), isZero);
}

/// What a first start leaves that was killed before its store held anything: an empty file, with
/// nothing beside it but empty files or a journal of nothing.
bool isNeverWritten(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error) && holdsNothing(path) &&
           std::ranges::all_of(logs, [&](const char* log) {
               const fs::path beside = withLog(path, log);
               return holdsNothing(beside) ||
                      (std::string_view(log) == "-journal" && journalOfNothing(beside));
           });
}

/// Whether a log beside the file holds saves that only writing beside it would let SQLite read.
bool logsHoldSaves(const fs::path& path) {
    return !std::ranges::all_of(readLogs,
                                [&](const char* log) { return holdsNothing(withLog(path, log)); });
}

/// What keeps this account from writing the file, its logs, or new files beside them.
Store::Refusal refusalOf(const fs::path& path) {
    using enum Store::Refusal;
    struct statvfs disk {};
    if (::statvfs(path.parent_path().c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0)
        return ReadOnlyDisk;
    std::vector<std::pair<fs::path, int>> needed{{path.parent_path(), W_OK | X_OK}, {path, W_OK}};
    for (const char* log : logs)
        needed.emplace_back(withLog(path, log), W_OK);
    std::error_code error;
    for (const auto& [file, access] : needed) {
        if (!fs::exists(file, error) ||
            ::faccessat(AT_FDCWD, file.c_str(), access, AT_EACCESS) == 0)
            continue;
        if (errno == EROFS)
            return ReadOnlyDisk;
        if (errno == EACCES || errno == EPERM)
            return Permissions;
    }
    return None;
}

/// Whether SQLite failed for want of room, by what the system last told it.
bool lacksRoom(sqlite3* database) {
    const int cause = sqlite3_system_errno(database);
    return cause == ENOSPC || cause == EDQUOT || cause == EFBIG;
}

bool hasLogs(const fs::path& path) {
    std::error_code error;
    return std::ranges::any_of(
        logs, [&](const char* log) { return fs::exists(withLog(path, log), error); });
}

fs::path copyToCheck(const fs::path& path) {
    return fs::path(path) += ".checking";
}

void removeWithLogs(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    for (const char* log : logs)
        fs::remove(withLog(path, log), error);
}

/// The file and what it needs to be read, at `copy`; false if the disk did not take them.
bool copyWithLogs(const fs::path& path, const fs::path& copy) {
    removeWithLogs(copy); // what a check cut short left behind
    std::error_code error;
    if (!fs::copy_file(path, copy, error))
        return false;
    for (const char* log : readLogs)
        if (fs::exists(withLog(path, log), error) &&
            !fs::copy_file(withLog(path, log), withLog(copy, log), error))
            return false;
    return true;
}

fs::path lockOf(const fs::path& path) {
    return fs::path(path) += ".lock";
}

/// What could be read of a damaged file, written beside it, to take its name once it is whole.
/// Its number is that of the name that the damaged file goes aside under.
fs::path salvageOf(const fs::path& path, int number) {
    return fs::path(path) += fmt::format(".salvage-{}", number);
}

fs::path asideOf(const fs::path& path, int number) {
    return fs::path(path) += fmt::format(".damaged-{}", number);
}

/// The first number under which neither a damaged file, nor a log of one, nor a salvage lies.
int freeNumber(const fs::path& path) {
    std::error_code error;
    int number = 1;
    while (fs::exists(salvageOf(path, number), error) || fs::exists(asideOf(path, number), error) ||
           hasLogs(asideOf(path, number)))
        ++number;
    return number;
}

/// The number of a name that `numbered` gives the store at `path`, such as its salvage N.
std::optional<int> numberOf(std::string_view name, const fs::path& path,
                            fs::path (*numbered)(const fs::path&, int)) {
    const std::string zero = numbered(path.filename(), 0).string();
    const std::string_view before = std::string_view(zero).substr(0, zero.size() - 1); // no "0"
    if (!name.starts_with(before))
        return std::nullopt;
    const std::string_view digits = name.substr(before.size());
    int number = 0;
    const auto [end, problem] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (problem != std::errc() || end != digits.data() + digits.size() || number <= 0)
        return std::nullopt;
    return number;
}

/// The numbers of the salvages beside the store, as a repair that was cut short leaves them.
std::vector<int> salvagesBeside(const fs::path& path) {
    std::vector<int> numbers;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error))
        if (const auto number = numberOf(entry.path().filename().string(), path, salvageOf))
            numbers.push_back(*number);
    std::ranges::sort(numbers);
    return numbers;
}

/// Makes the names in `folder` as they are now outlast a loss of power.
bool syncFolder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}

bool renamed(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

} // namespace

/// The SQL behind the store. Throws SQLite::Exception.
class Store::File {
public:
    enum class Access { Write, ReadOnly };

    explicit File(const fs::path& path, Access access = Access::Write)
        : database_(access == Access::Write
                        ? std::string(reinterpret_cast<const char*>(path.u8string().c_str()))
                        : readOnlyName(path),
                    access == Access::Write ? SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE
                                            : SQLite::OPEN_READONLY | SQLite::OPEN_URI,
                    lockPatienceMs) {}

    int version() { return database_.execAndGet("PRAGMA user_version").getInt(); }

    /// SQLite opens a file for reading only, although writing was asked for, when the system
    /// refuses to write it or when its header says that this SQLite may not.
    bool isReadOnly() { return sqlite3_db_readonly(database_.getHandle(), "main") == 1; }

    bool lacksRoom() { return zelvor::lacksRoom(database_.getHandle()); }

    /// A new file, which holds nothing yet. One with pages past the first and no table has lost its
    /// list of tables, which is damage.
    bool isBlank() {
        return database_.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0 &&
               database_.execAndGet("PRAGMA page_count").getInt() <= 1;
    }

    /// Throws unless the file is a sound store with its table.
    void check() {
        if (!isSound())
            throw SQLite::Exception("not a sound store", SQLITE_CORRUPT);
    }

    /// Checks the file and readies it for writing. A blank one gets its table.
    void prepare(Journal journal = Journal::Log) {
        const bool blank = isBlank();
        if (!blank)
            check();
        database_.exec(tuning);
        database_.exec(journal == Journal::Log ? "PRAGMA journal_mode = WAL"
                                               : "PRAGMA journal_mode = DELETE");
        SQLite::Transaction transaction(database_, SQLite::TransactionBehavior::IMMEDIATE);
        if (blank) {
            database_.exec("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value BLOB)");
            database_.exec(fmt::format("PRAGMA user_version = {}", formatVersion));
        }
        transaction.commit();
    }

    /// A new file at `path` that holds `entries` and outlasts a loss of power, with nothing beside
    /// it; or nothing at all. It tells of the file that it repairs, `movedTo`, until
    /// `forgetRepair`.
    static bool writeWhole(const fs::path& path, const Entries& entries, const fs::path& movedTo) {
        removeWithLogs(path);
        try {
            File file(path);
            file.prepare(Journal::Rollback);
            SQLite::Transaction transaction(file.database_, SQLite::TransactionBehavior::IMMEDIATE);
            file.database_.exec("CREATE TABLE repairNotTold(movedTo TEXT)");
            SQLite::Statement tell(file.database_, "INSERT INTO repairNotTold VALUES(?)");
            tell.bind(1, movedTo.filename().string());
            tell.exec();
            for (const auto& [key, value] : entries)
                file.put(key, value);
            transaction.commit();
        } catch (const SQLite::Exception&) {
            removeWithLogs(path);
            return false;
        }
        if (hasLogs(path) || !syncFolder(path.parent_path())) {
            removeWithLogs(path);
            return false;
        }
        return true;
    }

    /// The name of the damaged file that this one repairs, if the player was not told of it.
    std::optional<std::string> untoldRepair() {
        if (database_.execAndGet("SELECT count(*) FROM sqlite_master WHERE name = 'repairNotTold'")
                .getInt() == 0)
            return std::nullopt;
        SQLite::Statement select(database_, "SELECT movedTo FROM repairNotTold");
        if (!select.executeStep())
            return std::nullopt;
        return select.getColumn(0).getString();
    }

    void forgetRepair() { database_.exec("DROP TABLE IF EXISTS repairNotTold"); }

    /// Closing then leaves the log as it is, instead of folding it into the file.
    void keepLogOnClose() {
        sqlite3_db_config(database_.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }

    std::optional<Bytes> read(const std::string& key) {
        SQLite::Statement select(database_, "SELECT value FROM entries WHERE key = ?");
        select.bind(1, key);
        if (!select.executeStep())
            return std::nullopt;
        return bytesOf(select.getColumn(0));
    }

    void commit(const Entries& entries, bool clearFirst) {
        SQLite::Transaction transaction(database_, SQLite::TransactionBehavior::IMMEDIATE);
        if (clearFirst)
            database_.exec("DELETE FROM entries");
        for (const auto& [key, value] : entries)
            put(key, value);
        transaction.commit();
    }

    /// Every entry that can still be read, found through the index or through the table.
    Entries salvage() {
        // Without this, SQLite reads nothing of a file that is shorter than its header says.
        database_.tryExec("PRAGMA writable_schema = ON");
        Entries saved;
        for (const char* query : {"SELECT key FROM entries ORDER BY key",
                                  "SELECT key, value FROM entries NOT INDEXED"}) {
            // Damage can lead a reading round in circles, back to a key that it gave before.
            std::set<std::string> given;
            try {
                SQLite::Statement rows(database_, query);
                while (rows.executeStep()) {
                    const std::string key = rows.getColumn(0).getString();
                    if (!given.insert(key).second)
                        break;
                    saved[key] =
                        rows.getColumnCount() > 1 ? bytesOf(rows.getColumn(1)) : readOrEmpty(key);
                }
            } catch (const SQLite::Exception&) {
                // The damage ends this way of reading; the other may get further.
            }
        }
        return saved;
    }

private:
    /// Makes room and then fills it. A value bound to a statement would be copied several times.
    void put(const std::string& key, const Bytes& value) {
        const int size = static_cast<int>(value.size());
        SQLite::Statement makeRoom(database_,
                                   "REPLACE INTO entries(key, value) VALUES(?, zeroblob(?))");
        makeRoom.bind(1, key);
        makeRoom.bind(2, size);
        makeRoom.exec();
        sqlite3_blob* room = nullptr;
        database_.check(sqlite3_blob_open(database_.getHandle(), "main", "entries", "value",
                                          database_.getLastInsertRowid(), 1, &room));
        const int written = sqlite3_blob_write(room, value.data(), size, 0);
        database_.check(sqlite3_blob_close(room));
        database_.check(written);
    }

    bool isSound() {
        const SQLite::Statement needsOurTable(database_, "SELECT key, value FROM entries");
        return database_.execAndGet("PRAGMA integrity_check(1)").getString() == "ok";
    }

    Bytes readOrEmpty(const std::string& key) {
        try {
            return read(key).value_or(Bytes());
        } catch (const SQLite::Exception&) {
            return {};
        }
    }

    SQLite::Database database_;
};

/// The lock that a running game keeps on its store, on a file beside it that stays there. The
/// system lets go of it when the process ends, however it ends: a killed game, or a machine that
/// lost its power, keeps no later start out.
class Store::Hold {
public:
    enum class Outcome { Held, HeldElsewhere, NoFile };

    explicit Hold(const fs::path& lock)
        : handle_(::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (handle_ < 0) // a lock file that another user made can still be locked
            handle_ = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    }
    ~Hold() {
        if (handle_ >= 0)
            ::close(handle_); // and with it the lock
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    Outcome take() {
        if (handle_ < 0)
            return Outcome::NoFile;
        // Each opening of the file is a holder of its own, so a second store in this process
        // is kept out as well as one in another. Where the file system has no locks, the game
        // runs all the same, held by nothing.
        held_ = ::flock(handle_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        return held_ ? Outcome::Held : Outcome::HeldElsewhere;
    }

    bool held() const { return held_; }

private:
    int handle_;
    bool held_ = false;
};

fs::path userDataFolder() {
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return fs::path(root.toStdU16String()) / "zelvor";
}

Store::Store(const fs::path& folder, StepCheck beforeStep) : beforeStep_(std::move(beforeStep)) {
    std::error_code reportedByOpening;
    fs::create_directories(folder, reportedByOpening);
    const fs::path path = folder / fileName;
    opening_ = start(path);
    // What a full disk leaves of a new file must not look like damage at the next start.
    if (opening_ == Opening::CannotCreate && hold_->held() &&
        fs::file_size(path, reportedByOpening) == 0)
        fs::remove(path, reportedByOpening);
}

Store::~Store() = default;

Store::Opening Store::start(const fs::path& path) {
    hold_ = std::make_unique<Hold>(lockOf(path));
    const Hold::Outcome held = hold_->take();
    if (held == Hold::Outcome::HeldElsewhere)
        return Opening::Locked; // and nothing of the folder is read or written
    // A file that this account may not write is read where it lies, and nothing of the folder is
    // written. Where even the lock cannot be made, no other game can write the file either.
    std::error_code error;
    const Refusal refusal = refusalOf(path);
    if (refusal != Refusal::None && fs::exists(path, error))
        return openReadOnly(path, refusal);
    if (held == Hold::Outcome::NoFile)
        return Opening::CannotCreate;

    removeWithLogs(copyToCheck(path)); // what a check cut short left behind
    if (!resumeRepair(path))
        return Opening::CannotCreate;
    if (isNeverWritten(path))
        removeWithLogs(path); // a new store, as if it had never begun

    const bool logged = hasLogs(path);
    const bool existed = fs::exists(path, error);
    std::array<bool, logs.size()> logsFound{};
    for (std::size_t log = 0; log < logs.size(); ++log)
        logsFound[log] = fs::exists(withLog(path, logs[log]), error);
    Opening found = Opening::Fine;
    if (isCutToNothing(path))
        found = Opening::MovedAside;
    else if (logged)
        found = checkCopy(path);
    if (found == Opening::Fine)
        found = open(path);
    if (found == Opening::MovedAside)
        return replaceUnreadable(path, logged);
    // A sound file on a disk with no room for what SQLite keeps beside it.
    if (found == Opening::CannotCreate && existed && file_ && file_->lacksRoom() &&
        !logsHoldSaves(path)) {
        file_.reset();
        for (std::size_t log = 0; log < logs.size(); ++log)
            if (!logsFound[log])
                fs::remove(withLog(path, logs[log]), error);
        return openReadOnly(path, Refusal::FullDisk);
    }
    if (found != Opening::Fine) {
        if (file_ && logged)
            file_->keepLogOnClose(); // left alone, log and all
        file_.reset();
        return found;
    }
    return untoldRepair(path);
}

// A start that repairs the store may be cut short before the player hears of it; the repaired
// file tells of it until the player has been told.
Store::Opening Store::untoldRepair(const fs::path& path) {
    try {
        // Only a name that a repair gives, so that the file cannot point elsewhere.
        const std::optional<std::string> aside = file_->untoldRepair();
        if (const auto number = aside ? numberOf(*aside, path, asideOf) : std::nullopt) {
            movedTo_ = asideOf(path, *number);
            return Opening::MovedAside;
        }
    } catch (const SQLite::Exception&) {
        // A note that cannot be read tells of nothing; the file itself is sound.
    }
    return Opening::Fine;
}

void Store::repairTold() {
    if (file_ && opening_ == Opening::MovedAside) {
        try {
            file_->forgetRepair();
        } catch (const SQLite::Exception&) {
            // then the next start tells again
        }
    }
}

Store::Opening Store::open(const fs::path& path) {
    try {
        file_ = std::make_unique<File>(path);
        if (file_->version() > formatVersion)
            return Opening::NewerVersion;
        // The account may write the file and its folder, so its header forbids it: damage.
        if (file_->isReadOnly())
            return Opening::MovedAside;
        file_->prepare();
        return Opening::Fine;
    } catch (const SQLite::Exception& error) {
        return diagnose(error);
    }
}

// Nothing beside the file is made, moved or read, since a log that holds saves would take writing
// beside it to be read; such a file is not read at all. A damaged one is repaired as far as the
// folder lets it be.
Store::Opening Store::openReadOnly(const fs::path& path, Refusal why) {
    if (logsHoldSaves(path) || holdsNothing(path))
        return Opening::CannotCreate;
    if (isCutToNothing(path))
        return replaceUnreadable(path, false);
    try {
        file_ = std::make_unique<File>(path, File::Access::ReadOnly);
        if (file_->version() > formatVersion) {
            file_.reset();
            return Opening::NewerVersion;
        }
        if (file_->isBlank()) {
            file_.reset();
            return Opening::CannotCreate; // a new store that cannot be made here
        }
        file_->check();
    } catch (const SQLite::Exception& error) {
        const Opening found = diagnose(error);
        if (found == Opening::MovedAside)
            return replaceUnreadable(path, false);
        file_.reset();
        return found;
    }
    refusal_ = why;
    return Opening::ReadOnly;
}

// A file with logs beside it was left by a game that was killed. SQLite rebuilds the index of a
// log as it first reads, and folds the log into the file as it closes; so the file is checked, and
// salvaged, from a copy, and a damaged one goes aside with its logs as they were found. No other
// game writes to it meanwhile: the store is held.
Store::Opening Store::checkCopy(const fs::path& path) {
    const fs::path copy = copyToCheck(path);
    if (!copyWithLogs(path, copy)) {
        removeWithLogs(copy);
        return Opening::Fine; // then the file itself is read, and its log is kept if it is damaged
    }
    const Opening found = open(copy);
    if (file_)
        file_->keepLogOnClose(); // folding it in would only cost time
    if (found == Opening::MovedAside)
        return found; // and it is salvaged from the copy
    file_.reset();
    removeWithLogs(copy);
    // A newer file is never opened itself.
    return found == Opening::NewerVersion ? found : Opening::Fine;
}

bool Store::step(RepairStep repairStep) const {
    return !beforeStep_ || beforeStep_(repairStep);
}

// What could be read is stored first, in a file of its own; only then does the damaged file go
// aside, and the salvage take its name. A start cut short anywhere leaves either the damaged
// file where it was, or the salvage whole beside it, which the next start puts in place.
Store::Opening Store::replaceUnreadable(const fs::path& path, bool logged) {
    Entries saved = file_ ? file_->salvage() : Entries();
    if (file_ && logged)
        file_->keepLogOnClose();
    file_.reset();
    removeWithLogs(copyToCheck(path));

    const int number = freeNumber(path);
    const fs::path salvage = salvageOf(path, number), aside = asideOf(path, number);
    if (!step(RepairStep::WriteSalvage) || !File::writeWhole(salvage, saved, aside) ||
        !step(RepairStep::MoveFileAside) || !renamed(path, aside)) {
        removeWithLogs(salvage);
        held_ = std::move(saved); // for this run; the file is as it was found
        return Opening::Unrepaired;
    }
    if (!resumeRepair(path)) {
        held_ = std::move(saved); // the next start puts the salvage in place, and tells
        return Opening::CannotCreate;
    }
    movedTo_ = aside;
    if (open(path) != Opening::Fine) {
        file_.reset(); // repaired, but nothing can be saved in this run
        held_ = std::move(saved);
    }
    return Opening::MovedAside;
}

// Once the damaged file has gone aside, the salvage beside it is whole: its logs follow it, and
// the salvage takes the store's name. A salvage beside a store is one that was not finished, or
// whose damaged file never went aside, which this start salvages again. False if the salvage
// could not be put in place.
bool Store::resumeRepair(const fs::path& path) {
    std::error_code error;
    for (const int number : salvagesBeside(path)) {
        const fs::path salvage = salvageOf(path, number), aside = asideOf(path, number);
        if (fs::exists(path, error)) {
            removeWithLogs(salvage);
            continue;
        }
        // The damaged file's new name outlasts a loss of power before its logs follow it.
        if (!syncFolder(path.parent_path()))
            return false;
        for (const char* log : logs)
            if (fs::exists(withLog(path, log), error) &&
                !(step(RepairStep::MoveLogAside) &&
                  renamed(withLog(path, log), withLog(aside, log))))
                return false;
        if (!syncFolder(path.parent_path()) || !step(RepairStep::PutSalvageInPlace) ||
            !renamed(salvage, path) || !syncFolder(path.parent_path()))
            return false;
    }
    return true;
}

std::optional<Bytes> Store::read(const std::string& key) const {
    if (const auto found = held_.find(key); found != held_.end())
        return found->second;
    if (!file_)
        return std::nullopt;
    try {
        return file_->read(key);
    } catch (const SQLite::Exception&) {
        return Bytes();
    }
}

void Store::write(const std::string& key, Bytes value) {
    held_[key] = std::move(value);
}

bool Store::flush() {
    return commit(held_, false);
}

bool Store::replaceAll(const Entries& entries) {
    return commit(entries, true);
}

bool Store::commit(const Entries& entries, bool clearFirst) {
    if (!canSave())
        return false;
    try {
        file_->commit(entries, clearFirst);
    } catch (const SQLite::Exception&) {
        return false;
    }
    held_.clear();
    return true;
}

} // namespace zelvor
