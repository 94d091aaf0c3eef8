/*
 * Completes the default tables by running the league's shared initialisation with the settings
 * that suit default data. Rookies get their own figures first and then go through the shared step,
 * while coaches go through it first and have one field put back.
 */
#include "editor/rebuild.h"

#include "data/numbers.h"
#include "league/initialisation.h"
#include "platform/random.h"

namespace zelvor {
namespace {

/// Points come more easily before the league.
constexpr double amateurScoring = 1.2;
constexpr int lowestCoachMorale = 40;

} // namespace

void FillPlayersStatsInDefault(DefaultLeague& defaults, Random& random) {
    FillPlayersStatsIn(defaults, random, ValueForm::DefaultPlayer);
}

void FillRookiesStatsInDefault(DefaultLeague& defaults, Random& random) {
    for (PlayerRecord& rookie : defaults.Rookies) {
        calcRookieStockDefault(rookie);
        // Depends on the row's id alone, not on the value just computed.
        rookie.Salary = rookieScaleWage(rookie.PlayerId);
        // For example, 10.4 points a game become 12.48, stored as 12.5.
        rookie.AmateurPoints = roundToTenths(amateurScoring * pointsPerGame(rookie.Statline));
        rookie.SignDesire = random.between(61, 100);
    }
    FillRookiesStatsIn(defaults, random);
}

void FillCoachStatsInDefault(DefaultLeague& defaults, Random& random) {
    // A new career draws each coach's desire to sign; the default tables keep the given one.
    const std::vector<CoachRecord> given = defaults.Coaches;
    completeCoaches(defaults, random, lowestCoachMorale);
    for (CoachRecord& coach : defaults.Coaches)
        coach.SignDesire = given[coach.CoachId].SignDesire;
}

void calcPlayerStockDefault(PlayerRecord& player) {
    player.Overall = PlayerValue(player, ValueForm::DefaultPlayer);
}

void calcRookieStockDefault(PlayerRecord& rookie) {
    rookie.Overall = PlayerValue(rookie, ValueForm::DraftClass);
}

} // namespace zelvor
