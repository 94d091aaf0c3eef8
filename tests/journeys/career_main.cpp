// zelvor-career: plays a long career by touch, and prints a line on the league for each season.
#include "driver/offscreen.h"
#include "driver/openings.h"
#include "journeys/career_player.h"
#include "season/finances.h"
#include "support/temporary_folder.h"

#include <QCommandLineParser>
#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace zelvor {
namespace {

/// The least, the mean and the most.
std::string spread(const std::vector<double>& values) {
    // Needs at least one value, since an empty range has no least or most and the mean would
    // divide by zero. The values 70, 80 and 96 come out as 70/82.0/96.
    const auto [least, most] = std::ranges::minmax(values);
    const double mean = std::reduce(values.begin(), values.end()) / std::ssize(values);
    return fmt::format("{:.0f}/{:.1f}/{:.0f}", least, mean, most);
}

// Expects thirteen cells, one for each column. The heading and the seasons share these widths and
// so line up; a cell wider than its column is not cut, but pushes the rest of its line to the
// right.
void printLine(const auto&... cells) {
    fmt::print(
        "{:>4} {:>6} {:>5} {:>6} {:>14} {:>6} {:>12} {:>11} {:>11} {:>13} {:>5} {:>7} {:>7}\n",
        cells...);
    // Pushes the line out now, so that a long run shows its progress even when the output goes to
    // a pipe or a file.
    std::fflush(stdout);
}

void printSeason(const League& league) {
    std::vector<double> points, overalls, ages, sizes, payrolls;
    double bestScorer = 0;
    for (const TeamRecord& team : league.TeamInfo) {
        // The factor 1.0 makes this a floating division. The team must have played, so this
        // belongs late in a season.
        points.push_back(1.0 * team.Season.Points / team.gamesPlayed());
        sizes.push_back(league.rosterSize(team.TeamId));
        payrolls.push_back(team.Payroll);
        for (const PlayerId id : league.roster(team.TeamId)) {
            const PlayerRecord& player = league.player(id);
            overalls.push_back(player.Overall);
            ages.push_back(player.Vitals.Age);
            // Shared out over the team's games, not the player's own: 1,800 points in a team's 60
            // games count as 30.0, even if he sat out ten of them.
            bestScorer = std::max(bestScorer, 1.0 * player.Season.Points / team.gamesPlayed());
        }
    }
    printLine(league.vars.SeasonYear,
              fmt::format("{}-{}", league.userTeam().Wins, league.userTeam().Losses),
              fmt::format("{:.0f}", league.vars.TeamFunds),
              fmt::format("{:.0f}", projectFinances(league).revenue), spread(points),
              fmt::format("{:.1f}", bestScorer), spread(overalls), spread(ages), spread(sizes),
              spread(payrolls), league.FreeAgents.size(), league.players.size(),
              league.Unemployed.size());
}

void play(Driver& game, std::uint64_t seed, int seasons) {
    CareerPlayer player(game, seed);
    printLine("year", "record", "funds", "income", "points", "scorer", "overall", "age", "roster",
              "payroll", "free", "players", "jobless");
    for (int season = 1; season <= seasons; ++season) {
        player.playUntil(Scene::Awards);
        printSeason(game.app().league);
        // Leaves the awards for the next season's hub. Without this the next playUntil would find
        // the awards still showing and return at once.
        player.playSeasons(1);
    }
    // These names bind by position, so they must keep the order of the fields in Tally.
    const auto& [watchedGames, proposals, picks, continues] = player.tally();
    fmt::print("{} titles, {} games watched, {} trade proposals, {} picks, {} continues\n",
               game.app().league.vars.TitlesWon, watchedGames, proposals, picks, continues);
}

} // namespace
} // namespace zelvor

int main(int argc, char** argv) {
    const zelvor::Offscreen offscreen;
    QCommandLineParser options;
    options.addHelpOption();
    options.addOptions({{"seasons", "How many to play.", "N", "50"},
                        {"games", "For each team: 30, 60 or 80.", "N", "30"},
                        {"team", "0 to 29, or 30 for a new franchise.", "ID", "0"},
                        {"seed", "The seed of all chance.", "N", "1"},
                        {"store", "Keeps the saves in this folder.", "DIR"}});
    options.process(QStringList(argv, argv + argc));

    // Declared before the game, and so destroyed after it, because the game may keep its saves
    // here.
    const zelvor::TemporaryFolder scratch;
    const std::uint64_t seed = options.value("seed").toULongLong();
    zelvor::Driver game(options.isSet("store") ? options.value("store").toStdString()
                                               : scratch.path().string(),
                        seed);
    try {
        zelvor::startCareer(game, {.team = options.value("team").toInt(),
                                   .gamesPerTeam = options.value("games").toInt()});
        zelvor::play(game, seed, options.value("seasons").toInt());
    } catch (const std::exception& fault) {
        // The game is built outside the try block, so its league can still be read here to tell
        // how far the career came.
        const zelvor::GameVariables& vars = game.app().league.vars;
        fmt::print(stderr, "Seed {}, {}, {}: {}\n", seed, vars.SeasonYear, textOf(vars.SeasonPhase),
                   fault.what());
        return 1;
    }
}
