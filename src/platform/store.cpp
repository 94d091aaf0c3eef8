#include "platform/store.h"

#include <QStandardPaths>
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>

namespace zelvor {
namespace {

namespace fs = std::filesystem;

constexpr int lockPatienceMs = 250;

// A save is a few megabytes in a few values. Large pages and a log that takes several saves
// before it is folded into the file make that one sequential write and one sync.
constexpr const char* tuning = R"(
    PRAGMA page_size = 32768;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA fullfsync = ON;
    PRAGMA wal_autocheckpoint = 1024;
    PRAGMA cache_size = -24000;
    PRAGMA secure_delete = OFF;
)";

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
    case SQLITE_ERROR: // a database, but not with our table
        return Store::Opening::MovedAside;
    default:
        return Store::Opening::CannotCreate;
    }
}

/// SQLite would take a file that has lost all it held for a new one, and delete its log.
bool isCutToNothing(const fs::path& path) {
    constexpr std::uintmax_t headerBytes = 100;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return !error && size < headerBytes;
}

/// What SQLite keeps beside its file: the log of the last saves, the log's index, and the
/// journal of a file that is not kept with a log.
constexpr std::array logs{"-wal", "-shm", "-journal"};
/// What a copy needs to read as the file does: SQLite builds the index anew.
constexpr std::array readLogs{"-wal", "-journal"};

fs::path withLog(const fs::path& path, const char* log) {
    return fs::path(path) += log;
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

bool sameBytes(const fs::path& one, const fs::path& other) {
    std::error_code error;
    const bool present = fs::exists(one, error);
    if (present != fs::exists(other, error))
        return false;
    if (!present)
        return true;
    std::ifstream first(one, std::ios::binary), second(other, std::ios::binary);
    std::array<char, 1 << 16> part, otherPart;
    while (first && second) {
        first.read(part.data(), part.size());
        second.read(otherPart.data(), otherPart.size());
        if (first.gcount() != second.gcount() ||
            !std::equal(part.begin(), part.begin() + first.gcount(), otherPart.begin()))
            return false;
    }
    return first.eof() && second.eof();
}

bool sameWithLogs(const fs::path& path, const fs::path& copy) {
    return sameBytes(path, copy) && std::ranges::all_of(readLogs, [&](const char* log) {
               return sameBytes(withLog(path, log), withLog(copy, log));
           });
}

/// Renames the file and its logs to a name not yet taken; the empty path if that fails.
fs::path moveAside(const fs::path& path) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = fs::path(path) += fmt::format(".damaged-{}", number);
    fs::rename(path, aside, error);
    if (error)
        return {};
    for (const char* log : logs)
        fs::rename(withLog(path, log), withLog(aside, log), error);
    return aside;
}

} // namespace

/// The SQL behind the store. Throws SQLite::Exception.
class Store::File {
public:
    explicit File(const fs::path& path)
        : database_(reinterpret_cast<const char*>(path.u8string().c_str()),
                    SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, lockPatienceMs) {}

    int version() { return database_.execAndGet("PRAGMA user_version").getInt(); }

    /// Checks the file and readies it for writing. A blank one gets its table.
    void prepare() {
        // A file with pages past the first and no table has lost its list of tables: damage.
        const bool blank =
            database_.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0 &&
            database_.execAndGet("PRAGMA page_count").getInt() <= 1;
        if (!blank && !isSound())
            throw SQLite::Exception("not a sound store", SQLITE_CORRUPT);
        database_.exec(tuning);
        SQLite::Transaction transaction(database_, SQLite::TransactionBehavior::IMMEDIATE);
        if (blank) {
            database_.exec("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value BLOB)");
            database_.exec(fmt::format("PRAGMA user_version = {}", formatVersion));
        }
        transaction.commit();
    }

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

fs::path userDataFolder() {
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return fs::path(root.toStdU16String()) / "zelvor";
}

Store::Store(const fs::path& folder) {
    std::error_code reportedByOpening;
    fs::create_directories(folder, reportedByOpening);
    const fs::path path = folder / fileName;
    const bool logged = hasLogs(path);
    if (isCutToNothing(path))
        opening_ = Opening::MovedAside;
    else if (logged)
        opening_ = checkCopy(path);
    if (opening_ == Opening::Fine)
        opening_ = open(path);
    if (opening_ == Opening::MovedAside)
        opening_ = replaceUnreadable(path, logged);
    if (opening_ != Opening::Fine && opening_ != Opening::MovedAside) {
        if (file_ && logged)
            file_->keepLogOnClose(); // left alone, log and all
        file_.reset();
    }
    // What a full disk leaves of a new file must not look like damage at the next start.
    if (opening_ == Opening::CannotCreate && fs::file_size(path, reportedByOpening) == 0)
        fs::remove(path, reportedByOpening);
}

Store::~Store() = default;

Store::Opening Store::open(const fs::path& path) {
    try {
        file_ = std::make_unique<File>(path);
        if (file_->version() > formatVersion)
            return Opening::NewerVersion;
        file_->prepare();
        return Opening::Fine;
    } catch (const SQLite::Exception& error) {
        return diagnose(error);
    }
}

// A file with logs beside it was left by a game that was killed, or is in use by one that runs.
// SQLite rebuilds the index of a log as it first reads, and folds the log into the file as it
// closes; so the file is checked, and salvaged, from a copy, and a damaged one is moved aside with
// its logs as they were found.
Store::Opening Store::checkCopy(const fs::path& path) {
    const fs::path copy = copyToCheck(path);
    if (!copyWithLogs(path, copy)) {
        removeWithLogs(copy);
        return Opening::Fine; // then the file itself is read, and its log is kept if it is damaged
    }
    const Opening found = open(copy);
    if (file_)
        file_->keepLogOnClose(); // folding it in would only cost time
    // A copy taken while another game saved may look damaged: only one that is still what the
    // disk holds tells of damage.
    if (found == Opening::MovedAside && sameWithLogs(path, copy))
        return Opening::MovedAside;
    file_.reset();
    removeWithLogs(copy);
    switch (found) {
    case Opening::MovedAside:
        return Opening::Locked;
    case Opening::NewerVersion:
        return found; // and the file itself is never opened
    default:
        return Opening::Fine;
    }
}

Store::Opening Store::replaceUnreadable(const fs::path& path, bool logged) {
    Entries saved = file_ ? file_->salvage() : Entries();
    if (file_ && logged)
        file_->keepLogOnClose();
    file_.reset();
    removeWithLogs(copyToCheck(path));
    movedTo_ = moveAside(path);
    if (movedTo_.empty() || open(path) != Opening::Fine)
        return Opening::CannotCreate;
    held_ = std::move(saved);
    std::ignore = flush(); // if it fails, the first save tries again and reports
    return Opening::MovedAside;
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
    if (!file_)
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
