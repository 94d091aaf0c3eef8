#include "driver/driver.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

namespace zelvor {
namespace {

/// A frame of the 318 cities gliding over the map, at 1440 x 960 pixels.
void ScrollingFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver game(folder.path(), 1);
    for (const char* path : {"MainMenuImg.Btn2", "MainMenuImg.MMInfo.Btn0", "MainMenuImg.Slot1"})
        game.tap(path);
    game.paint();
    game.touchDown({150, 400});
    for (int frame = 0; auto _ : state) {
        const int sweep = std::abs(frame++ % 1000 - 500); // down the whole list and back
        game.touchMove({150, 400 - 33 * (500 - sweep)});
        game.wait(frameTime);
        game.paint();
    }
}
BENCHMARK(ScrollingFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelvor
