/*
 * Checks a league in two ways: on its own, through checkLeague, and against the league found after
 * quitting and continuing. For the second, both copies are first brought to the state of entering
 * the hub, so that what this resets does not count as a difference.
 */
#include "journeys/league_audit.h"

#include "league/check.h"
#include "season/hype.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace zelvor {
namespace {

// Applied to both leagues alike. The brackets are cleared only outside the playoffs, so during
// them a difference there still counts.
void enterHub(League& league) {
    league.Prospects.clear();
    league.TradesPossible = false;
    league.FreeAgencyCounter = 0;
    if (!league.inPlayoffs()) {
        for (auto* bracket : {&league.EastPlayoffs, &league.WestPlayoffs, &league.EastRoundPlayoffs,
                              &league.WestRoundPlayoffs, &league.EastConfFinals,
                              &league.WestConfFinals, &league.NBAFinals})
            bracket->clear();
    }
    league.vars.ScreenMode = ScreenMode::DisplayRoster;
    league.vars.SeasonPhase = SeasonPhase::RegularSeason;
    for (PlayerRecord& player : league.players)
        player.GameFouls = 0;
    UpdateHype(league);
}

void requireSameRows(std::string_view table, const auto& saved, const auto& continued) {
    // Rows count from 0. If one table is merely longer, the row named is the length of the
    // shorter: 10 rows against 12 differ in row 10.
    if (saved != continued)
        throw std::runtime_error(
            fmt::format("the continued league differs in row {} of {}",
                        std::ranges::mismatch(saved, continued).in1 - saved.begin(), table));
}

} // namespace

void requireSound(const League& league) {
    if (const auto faults = checkLeague(league); !faults.empty())
        throw std::runtime_error(fmt::format("the league is unsound: {}", fmt::join(faults, " ")));
}

void requireContinued(League saved, League continued) {
    enterHub(saved);
    enterHub(continued);
    requireSameRows("players", saved.players, continued.players);
    requireSameRows("Rookies", saved.Rookies, continued.Rookies);
    requireSameRows("TeamInfo", saved.TeamInfo, continued.TeamInfo);
    requireSameRows("Coaches", saved.Coaches, continued.Coaches);
    requireSameRows("Schedule", saved.Schedule, continued.Schedule);
    // Catches what the tables above do not cover. They come first because they can name a row.
    if (saved != continued)
        throw std::runtime_error(fmt::format("the continued league differs in its {}",
                                             saved.vars != continued.vars ? "variables" : "lists"));
}

} // namespace zelvor
