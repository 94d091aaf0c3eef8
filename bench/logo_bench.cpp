// A career whose 31 logos are noise at the largest size that an import keeps, against the same
// career without logos: a save, and a simulated game through the screens.
#include "driver/openings.h"
#include "editor/screens/editor.h"
#include "league/saves.h"
#include "long_career.h"

#include <QBuffer>
#include <QImage>

#include <random>

namespace zelvor {
namespace {

using Clock = std::chrono::steady_clock;

/// What a PNG keeps of noise is all of it: the most that an imported logo can weigh.
Bytes noiseLogo(std::mt19937& noise) {
    QImage image(logoSide, logoSide, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, static_cast<QRgb>(noise()));
    QBuffer file;
    image.save(&file, "png");
    return {file.data().begin(), file.data().end()};
}

/// At the hub of a new career of 80-game seasons, saved once. The logos come from the default
/// league, as an import leaves them.
struct LogoCareer {
    explicit LogoCareer(bool logos) {
        if (logos) {
            std::mt19937 noise(1);
            for (TeamRecord& team : game.app().defaults.TeamInfo)
                team.LogoImage = noiseLogo(noise);
            game.app().defaults.NewFranchiseLogo = noiseLogo(noise);
        }
        startCareer(game, {.gamesPerTeam = 80});
    }

    TemporaryFolder folder{std::filesystem::current_path()};
    Driver game{folder.path(), 1};
};

void withAndWithoutLogos(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("logos")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

/// A save of the career and of the default league, which has not changed since the last.
void SaveWithLogos(benchmark::State& state) {
    LogoCareer career(state.range() == 1);
    Saves& saves = career.game.app().saves;
    for ([[maybe_unused]] auto round : state)
        if (!saves.saveData())
            return state.SkipWithError("the save failed");
    std::size_t bytes = 0;
    for (const TeamRecord& team : career.game.app().league.TeamInfo)
        bytes += team.LogoImage ? team.LogoImage->size() : 0;
    state.counters["careerLogosMB"] = static_cast<double>(bytes) / 1e6;
}

/// From the schedule's Simulate to the hub after the user's next game, with every frame and the
/// save after the game. Each round plays the next game of the season.
void SimulatedGameWithLogos(benchmark::State& state) {
    LogoCareer career(state.range() == 1);
    Driver& game = career.game;
    for ([[maybe_unused]] auto round : state) {
        game.tap("MainTeamMenu.Btn2");
        game.paint();
        const auto start = Clock::now();
        simulateFromSchedule(game);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (game.shows("FASortOptionsMC")) // a computer team's proposal, declined
            game.tap("FASortOptionsMC.Trade.Btn5");
        if (!game.shows("MainTeamMenu") || game.shows("AlertPage"))
            return state.SkipWithError("the game was not played and saved");
    }
}

BENCHMARK(SaveWithLogos)->Apply(withAndWithoutLogos)->UseRealTime();
BENCHMARK(SimulatedGameWithLogos)->Apply(withAndWithoutLogos)->UseManualTime()->Iterations(40);

} // namespace
} // namespace zelvor
