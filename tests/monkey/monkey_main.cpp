// zelvor-monkey SEED ACTIONS [PICTURE]: lets the monkey loose on a fresh store. If it finds a
// fault, the picture shows the screen.
#include "driver/offscreen.h"
#include "monkey/monkey.h"
#include "support/loopback_server.h"
#include "support/roster_lines.h"
#include "support/temporary_folder.h"

#include <QNetworkProxy>
#include <fmt/ranges.h>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace zelvor;
    if (argc < 3) {
        fmt::print(stderr, "usage: zelvor-monkey SEED ACTIONS [PICTURE]\n");
        return 2;
    }
    const std::uint64_t seed = std::stoull(argv[1]);
    const long actions = std::stol(argv[2]);
    fmt::print("seed {}\n", seed); // first, as a crash leaves no time for it
    std::fflush(stdout);

    const Offscreen offscreen;
    // The import page must not get beyond this machine: nothing listens on this port.
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", 1});
    LoopbackServer server;
    const std::string roster = rosterText(
        {teamLine("Gales", server.url("/absent")), playerLine(), rookieLine(), coachLine()});
    const TemporaryFolder folder;
    Driver game(folder.path(), seed);
    Monkey monkey(game, seed, server.serve("/roster", roster));
    int latestYear = 0;
    for (long action = 1; action <= actions; ++action) {
        try {
            monkey.act();
        } catch (const std::exception& fault) {
            fmt::print("seed {}, action {} ({}): {}\n", seed, action, monkey.lastAction(),
                       fault.what());
            if (argc > 3)
                game.shot(argv[3]);
            return 1;
        }
        latestYear = std::max(latestYear, game.app().league.vars.SeasonYear);
    }
    fmt::print("{} actions, up to the season of {}; seen: {}\n", actions, latestYear,
               fmt::join(monkey.symbolsSeen(), " "));
}
