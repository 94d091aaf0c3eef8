/*
 * Builds the factory names and league once, on first use, and starts each sample league from those
 * shared, constant copies.
 */
#include "support/sample_league.h"

#include "league/factory.h"
#include "league/new_game.h"
#include "platform/random.h"

namespace zelvor {

const NamePools& sampleNames() {
    static const NamePools names = builtInNames();
    return names;
}

const DefaultLeague& sampleDefaults() {
    static const DefaultLeague defaults = [] {
        // This generator has a seed of its own, so the factory league is the same whatever seed a
        // test gives in its options.
        Random random(2016);
        return LoadFactoryData(sampleNames(), random);
    }();
    return defaults;
}

League sampleLeague(const SampleOptions& options) {
    Random random(options.seed);
    League league;
    league.vars.UserTeamId = options.userTeam;
    league.vars.GamesPerTeam = options.gamesPerTeam;
    StartNewSeason(league, sampleDefaults(), sampleNames(), random);
    if (options.userTeam == newFranchiseId)
        foundFranchise(league, sampleDefaults(), random, 0, "新星");
    return league;
}

} // namespace zelvor
