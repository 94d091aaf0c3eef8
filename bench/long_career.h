// One career of 80-game seasons, played by touch once for all the benchmarks that need its years.
#pragma once

#include "driver/driver.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

namespace zelvor {

/// A copy of its store as it was before the first game of `season`. Lies below the working folder,
/// since the temporary one may be in memory.
struct StoreInSeason : TemporaryFolder {
    explicit StoreInSeason(std::int64_t season);
};

/// That career, continued at its hub.
struct CareerInSeason {
    explicit CareerInSeason(std::int64_t season);

    StoreInSeason store;
    Driver game{store.path(), 1};
};

/// As the window does it: hand-overs for most of a frame, then the frame.
void settleWithFrames(Driver& game);

/// The schedule's Simulate, then every result screen through to the hub, frame by frame.
void simulateFromSchedule(Driver& game);

/// From hub to hub, with playoffs and off-season, and a frame after every move.
void playPaintedYear(Driver& game);

} // namespace zelvor
