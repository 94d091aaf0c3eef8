// One run of the program, as far as saves go: it opens the store in a folder and starts up.
#pragma once

#include "data/names.h"
#include "league/league.h"
#include "league/saves.h"
#include "platform/random.h"
#include "support/temporary_folder.h"

#include <filesystem>

namespace zelvor {

struct Session {
    explicit Session(const TemporaryFolder& folder, std::uint64_t seed = 1)
        : random(seed), store(folder.path()) {}

    bool save(League career, int slot) {
        league = std::move(career);
        league.vars.SaveSlotNumber = slot;
        return saves.saveData();
    }

    Random random;
    Store store;
    League league;
    DefaultLeague defaults;
    NamePools names;
    Saves saves{store, league, defaults, names};
    StartUpReport report = saves.startUp(random);
};

/// A folder with the store of `folder` as the disk holds it now: what a start would find if the
/// game that holds the store were killed at this moment. That game keeps other starts out.
class StoreOnDisk : public TemporaryFolder {
public:
    explicit StoreOnDisk(const TemporaryFolder& folder) {
        namespace fs = std::filesystem;
        for (const char* part : {"", "-wal"}) {
            const fs::path file = fs::path(folder.path() / Store::fileName) += part;
            if (fs::exists(file))
                fs::copy_file(file, fs::path(path() / Store::fileName) += part);
        }
    }
};

} // namespace zelvor
