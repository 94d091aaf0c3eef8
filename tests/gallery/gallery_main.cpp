// zelvor-gallery: plays two careers by touch, and writes a picture of every screen, tab and box.
#include "driver/offscreen.h"
#include "gallery/extremes.h"
#include "gallery/tours.h"
#include "support/temporary_folder.h"

#include <QCommandLineParser>
#include <fmt/format.h>

namespace zelvor {
namespace {

/// Stops at the hub of most games, where the tours begin, and never quits.
constexpr Habits steady{100, 0, 0};

/// Granted each year: a club in debt hires no staff, and so could not show their screens.
constexpr double ampleFunds = 200;

struct Edition {
    std::string_view folder;
    bool extreme; ///< A new franchise in a stretched league, instead of an old club.
};
constexpr Edition editions[] = {{"usual", false}, {"longest", true}};

void fill(Album& album, bool extreme, int seasons) {
    Driver& game = album.game;
    if (extreme)
        stretchDefaults(game.app());
    tourChooser(album, extreme);
    CareerPlayer hurried(game, 1, inAHurry);
    for (int season = 0; season < seasons; ++season) {
        game.app().league.vars.TeamFunds = ampleFunds;
        hurried.playSeasons(1);
    }
    CareerPlayer player(game, 1, steady);
    tourYear(album, player);
    game.tap("HeaderDisplay.MainMenu");
    tourMainMenu(album);
    tourEditor(album);
}

} // namespace
} // namespace zelvor

int main(int argc, char** argv) {
    using namespace zelvor;
    const Offscreen offscreen;
    QCommandLineParser options;
    options.addHelpOption();
    options.addPositionalArgument("DIR", "Where the pictures go.");
    options.addOptions({{"seasons", "How many to play before the pictured one.", "N", "3"},
                        {"only", "One set of pictures: usual or longest.", "SET"}});
    options.process(QStringList(argv, argv + argc));
    if (options.positionalArguments().size() != 1)
        options.showHelp(2);
    const std::filesystem::path root = options.positionalArguments().front().toStdString();

    for (const auto& [folder, extreme] : editions) {
        if (options.isSet("only") && options.value("only").toStdString() != folder)
            continue;
        const TemporaryFolder store;
        Driver game(store.path(), 1);
        Album album(game, root / folder);
        try {
            fill(album, extreme, options.value("seasons").toInt());
        } catch (const std::exception& fault) {
            album.shoot("stuck");
            fmt::print(stderr, "{}: {}\n", folder, fault.what());
            return 1;
        }
    }
}
