// A roster file: it imports as a league that can be saved and played, or nothing changes.
#include "editor/import.h"
#include "fuzz/fuzzing.h"
#include "league/check.h"
#include "league/initialisation.h"
#include "league/new_game.h"
#include "league/roster_order.h"
#include "match/engine.h"
#include "platform/random.h"
#include "support/roster_lines.h"
#include "support/sample_league.h"

#include <functional>
#include <string_view>

namespace zelvor {
namespace {

/// One accepted file in so many also starts a career and plays a game; every seed file does.
constexpr std::size_t playedOneIn = 50;

/// No team has a player to spare, so that a changed team id leaves one short.
DefaultLeague smallDefaults() {
    DefaultLeague defaults = sampleDefaults();
    defaults.players.resize(defaultTeamCount * minPlayersToOrder);
    for (PlayerRecord& player : defaults.players)
        player.TeamId = player.PlayerId / minPlayersToOrder;
    defaults.Rookies.resize(1);
    defaults.Coaches.resize(2);
    Random random(1);
    FillPlayersStatsIn(defaults, random);
    completeCoaches(defaults, random, 0);
    return defaults;
}

/// The first game of team 0, to which the file's players belong.
void playAGame(const DefaultLeague& defaults, Random& random) {
    League league;
    league.vars.UserTeamId = 0;
    StartNewSeason(league, defaults, sampleNames(), random);
    while (!league.Schedule.at(league.vars.NextGameIndex).involves(0))
        ++league.vars.NextGameIndex;
    Match match;
    fuzz::require(playNextGame(league, random, match) == SetUpResult::Ready, "no game is played");
    fuzz::require(checkLeague(league).empty(), "a game left the career unsound");
}

} // namespace

bool fuzz::tryInput(Input input) {
    static DefaultLeague defaults = smallDefaults(), before = defaults;
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    const std::optional<RosterFile> file = parseRosterFile(text);
    if (!file)
        return false;
    Random random(1);
    const std::optional<DefaultLeague> imported = importRoster(*file, defaults, random);
    if (!imported) {
        require(defaults == before, "a refused file changed the tables");
        return false;
    }
    require(checkLeague(*imported).empty(), "an unsound league was imported");
    if (!forLibFuzzer || std::hash<std::string_view>()(text) % playedOneIn == 0)
        playAGame(*imported, random);
    return true;
}

void fuzz::writeSeed(const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary) << rosterText(
        {"# a heading", teamLine("Gales", "http://a/b.png"), playerLine("0", "R"),
         playerLine("0", "HF"), playerLine("0", "2012"), rookieLine(), rookieLine(), coachLine(),
         coachLine("0", "SC"), coachLine("-1", "NA"), "NewFranchiseLogo,,,,,,http://a/c.png"});
}

} // namespace zelvor
