// Keeps the default league, the name pools and three careers in the store.
#pragma once

#include "platform/bytes.h"
#include "platform/store.h"

#include <memory>
#include <optional>
#include <string>

namespace zelvor {

struct DefaultLeague;
struct League;
struct NamePools;
class Random;

/// Slots are numbered from 1.
inline constexpr int saveSlotCount = 3;

/// What the player must be told after the start. All is well if it equals `StartUpReport{}`.
struct StartUpReport {
    Store::Opening opening = Store::Opening::Fine;
    bool defaultsRebuilt = false; ///< The default league was damaged; the careers are kept.
    bool namesRebuilt = false;    ///< A name pool was damaged; the careers are kept.
    bool saveFailed = false;      ///< What had to be built is in memory only.

    bool operator==(const StartUpReport&) const = default;
};

enum class SlotState { Empty, Used, Damaged };

/// What a slot's card shows. Only a used slot has the fields after `state`.
struct SlotSummary {
    SlotState state = SlotState::Empty;
    std::string CityName, ClubName;
    int SeasonYear = 0, Wins = 0, Losses = 0;
    std::optional<Bytes> LogoImage;
};

enum class LoadResult { Loaded, Empty, Damaged };

/// Why a save failed. What fails `checkLeague` stays in memory only, on every save until it is
/// sound again; a store that failed is tried again by the next save.
struct SaveFailure {
    bool storeFailed = false;
    bool defaultsUnsound = false, namesUnsound = false, careerUnsound = false;

    bool anyUnsound() const { return defaultsUnsound || namesUnsound || careerUnsound; }
    bool operator==(const SaveFailure&) const = default;
};

/// Moves the game's lasting state between the objects it was made with and the store.
class Saves {
public:
    /// Touches none of the four, which must outlive it.
    Saves(Store& store, League& league, DefaultLeague& defaults, NamePools& names);
    ~Saves();

    /// Fills the default league and the name pools from the store. On the first run, and where
    /// they are damaged, builds them from the factory data and stores them. Loads no career.
    StartUpReport startUp(Random& random);

    /// Stores the default league, the name pools and, if `SaveSlotNumber` names a slot, the
    /// career, all in one transaction. After a failure the next save tries again. A league that
    /// fails `checkLeague` is not written, since it would replace a save that still loads; the
    /// others are. `lastFailure` tells which.
    [[nodiscard]] bool saveData();
    /// Of the last save, or of the start-up where it had to store what it built.
    const SaveFailure& lastFailure() const { return failure_; }

    /// Replaces the career with that of `slot`, which becomes its `SaveSlotNumber`; the unsaved
    /// `TradesPossible` and `FreeAgencyCounter` keep their values. Unless the whole slot is
    /// sound, changes nothing, neither in memory nor in the store.
    [[nodiscard]] LoadResult loadData(int slot);

    /// Reads only the slot's teams and variables: one that looks used may still fail to load.
    SlotSummary summary(int slot) const;

    /// Erases the three careers and all edits and stores a new factory league, in one
    /// transaction. If that fails, changes nothing.
    [[nodiscard]] bool FactoryReset(Random& random);

private:
    struct Written;

    /// These write to the store without flushing it, and say whether all was fit to be written;
    /// `failure_` keeps what was not.
    bool holdShared();
    bool holdCareer();

    Store& store_;
    League& league_;
    DefaultLeague& defaults_;
    NamePools& names_;
    std::unique_ptr<Written> stored_; ///< As the store holds it, so that saves can skip it.
    SaveFailure failure_;
};

} // namespace zelvor
