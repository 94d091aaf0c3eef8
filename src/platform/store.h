// The key-value file that outlives a run of the game.
#pragma once

#include "platform/bytes.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zelvor {

/// Where this system keeps the game's data for the current user.
std::filesystem::path userDataFolder();

/// Nothing here throws. Writes are held in memory, where reads see them, until a flush works.
class Store {
public:
    using Entries = std::map<std::string, Bytes>;

    static constexpr std::string_view fileName = "Quarnet.sqlite";
    static constexpr int formatVersion = 1;

    /// After `Unrepaired` and every opening below it every flush fails for the whole run, and the
    /// file is left alone, since a career that could not be shown must not be overwritten. The one
    /// exception is a `CannotCreate` after a repair has moved the damaged file aside: what could
    /// be read is then read from memory, and the next start puts its salvage in place.
    enum class Opening {
        Fine,
        MovedAside, ///< Unreadable, and now at `movedTo()` as found, with its logs beside it under
                    ///< the same name. What could be read was carried over; if the disk then
                    ///< refuses the repaired file, it is read from memory and flushes fail.
        Unrepaired, ///< Unreadable, and left where it is as found, since the disk or the folder
                    ///< refused what could be read of it. That is read from memory for this run.
        Locked,     ///< Held by another game, or by another program that writes to it.
        NewerVersion,
        CannotCreate,
        ReadOnly, ///< Sound, and read where it lies for this run, which writes nothing of the
                  ///< folder; `whyReadOnly()` says what keeps it from being written.
    };

    /// What keeps a sound file from being written.
    enum class Refusal { None, Permissions, ReadOnlyDisk, FullDisk };

    /// The steps by which an unreadable file makes way for what could be read of it, in order.
    /// `MoveLogAside` comes once for each log beside the file.
    enum class RepairStep { WriteSalvage, MoveFileAside, MoveLogAside, PutSalvageInPlace };
    /// Asked before each step. A step that it refuses fails, as a full disk would fail it.
    using StepCheck = std::function<bool(RepairStep)>;

    /// Opens the file in `folder`, making both if need be, and holds it until destroyed: a
    /// second store on the same folder, in this process or another, opens as `Locked`.
    explicit Store(const std::filesystem::path& folder, StepCheck beforeStep = {});
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    Opening opening() const { return opening_; }
    const std::filesystem::path& movedTo() const { return movedTo_; }
    Refusal whyReadOnly() const { return refusal_; }
    /// False where every flush of this run fails, whatever the disk does meanwhile.
    bool canSave() const { return file_ && opening_ != Opening::ReadOnly; }

    /// Nothing for an absent key; no bytes for a value that the disk does not give back.
    std::optional<Bytes> read(const std::string& key) const;
    void write(const std::string& key, Bytes value);
    /// Commits all that is held in one durable transaction, or nothing and keeps it for next time.
    [[nodiscard]] bool flush();
    /// Erases every key and stores `entries` in one durable transaction, or changes nothing.
    [[nodiscard]] bool replaceAll(const Entries& entries);
    /// After `MovedAside`, once the player has been told: later starts open as `Fine`. Until
    /// then each start tells of the repair again, since the one that made it may have been cut
    /// short before it could.
    void repairTold();

private:
    class File;
    class Hold;

    Opening start(const std::filesystem::path& path);
    Opening open(const std::filesystem::path& path);
    Opening openReadOnly(const std::filesystem::path& path, Refusal why);
    Opening checkCopy(const std::filesystem::path& path);
    bool resumeRepair(const std::filesystem::path& path);
    Opening untoldRepair(const std::filesystem::path& path);
    Opening replaceUnreadable(const std::filesystem::path& path, bool logged);
    bool step(RepairStep repairStep) const;
    bool commit(const Entries& entries, bool clearFirst);

    std::unique_ptr<Hold> hold_;
    StepCheck beforeStep_;
    std::unique_ptr<File> file_;
    Entries held_;
    Opening opening_ = Opening::Fine;
    Refusal refusal_ = Refusal::None;
    std::filesystem::path movedTo_;
};

} // namespace zelvor
