// One run of the program, as far as saves go: it opens the store in a folder and starts up.
#pragma once

#include "data/names.h"
#include "league/league.h"
#include "league/saves.h"
#include "platform/random.h"
#include "support/temporary_folder.h"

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

} // namespace zelvor
