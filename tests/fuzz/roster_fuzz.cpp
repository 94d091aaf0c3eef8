// Damages a roster file: it imports as a league that can be saved and played, or nothing changes.
#include "editor/import.h"
#include "fuzz/fuzzing.h"
#include "league/check.h"
#include "league/initialisation.h"
#include "league/new_game.h"
#include "league/roster_order.h"
#include "match/engine.h"
#include "support/roster_lines.h"
#include "support/sample_league.h"

namespace zelvor {
namespace {

constexpr auto tokens = textTable(",", "\n", "\r\n", " ", "-", ".", "0", "9", "-1", "30", "999",
                                  "e9", "1e308", "1e-320", "nan", "inf", "\xEF\xBB\xBF", "\xFF",
                                  "\nTeam,", "\nplayers,", "\nRookies,", "\nCoaches,");

/// One accepted file in so many also starts a career and plays a game.
constexpr int playedOneIn = 50;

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

class RosterImport {
public:
    bool accepts(Random& random) {
        const std::optional<RosterFile> file =
            parseRosterFile(fuzz::mutated(sound_, tokens, 12, random));
        if (!file)
            return false;
        const std::optional<DefaultLeague> imported = importRoster(*file, defaults_, random);
        if (!imported) {
            fuzz::require(defaults_ == before_, "a refused file changed the tables");
            return false;
        }
        fuzz::require(checkLeague(*imported).empty(), "an unsound league was imported");
        if (random.below(playedOneIn) == 0)
            playAGame(*imported, random);
        return true;
    }

private:
    DefaultLeague defaults_ = smallDefaults(), before_ = defaults_;
    std::string sound_ = rosterText(
        {"# a heading", teamLine("Gales", "http://a/b.png"), playerLine("0", "R"),
         playerLine("0", "HF"), playerLine("0", "2012"), rookieLine(), rookieLine(), coachLine(),
         coachLine("0", "SC"), coachLine("-1", "NA"), "NewFranchiseLogo,,,,,,http://a/c.png"});
};

} // namespace
} // namespace zelvor

int main(int argc, char** argv) {
    return zelvor::fuzz::run<zelvor::RosterImport>(argc, argv);
}
