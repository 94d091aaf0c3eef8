/*
 * Ranks players by a figure chosen for each award, then writes the winner's gains straight into
 * his league record. Both public functions go through `decide`, which ranks with `merit`, rejects
 * a best figure of 0 or less and calls `grant`. Call each once a season, while `SeasonYear` still
 * names that season: a second call would raise the ratings again and record the year twice.
 */
#include "season/awards.h"

#include "data/numbers.h"
#include "league/ranking.h"
#include "league/roster_order.h"

#include <algorithm>

namespace zelvor {
namespace {

struct Bonus {
    double Morale = 0, Confidence = 0, Defence = 0, Overall = 0, Flashiness = 0;
};

// An award without a row here, such as `Championship`, keeps the zeros of `Bonus`, so granting it
// records the year and raises nothing.
constexpr EnumArray<Award, Bonus> bonuses = [] {
    EnumArray<Award, Bonus> table;
    table[Award::Mvp] = {.Morale = 3, .Confidence = 3, .Overall = 5, .Flashiness = 10};
    table[Award::ScoringTitle] = {.Morale = 3, .Confidence = 3, .Overall = 4, .Flashiness = 7};
    table[Award::DefensivePlayer] = {.Morale = 3, .Defence = 3, .Overall = 2, .Flashiness = 4};
    table[Award::AllLeague] = {.Morale = 3, .Confidence = 3, .Overall = 3, .Flashiness = 5};
    table[Award::RookieOfYear] = {.Morale = 3, .Confidence = 3, .Overall = 5, .Flashiness = 7};
    table[Award::FinalsMvp] = {.Morale = 3, .Confidence = 3, .Flashiness = 10};
    return table;
}();

// Stops at 100: an Overall of 97 with a bonus of 5 ends at 100, not 102. A bonus of 0 leaves the
// value untouched.
void raise(double& value, double bonus) {
    if (bonus > 0)
        value = std::min(value + bonus, 100.0);
}

// Gains add up when one player wins several awards: the most valuable player who also takes the
// scoring title gains 5 + 4 in Overall, up to the limit.
void grant(League& league, PlayerId id, Award award) {
    PlayerRecord& player = league.player(id);
    const Bonus& bonus = bonuses[award];
    raise(player.Morale, bonus.Morale);
    raise(player.Confidence, bonus.Confidence);
    raise(player.Defence, bonus.Defence);
    raise(player.Overall, bonus.Overall);
    raise(player.Flashiness, bonus.Flashiness);
    player.AwardYears[award].push_back(league.vars.SeasonYear);
}

/// What a player is ranked by; 0 for one who does not compete.
double merit(const League& league, const PlayerRecord& player, const Honour& honour) {
    const BoxScore& season = player.Season;
    switch (honour.award) {
    case Award::ScoringTitle:
        return ratio(season.Points, season.Games).value_or(0);
    case Award::DefensivePlayer:
        // Season totals, not averages: 100 steals, 50 blocks and a Defence of 80 give 3300 + 2000
        // + 80 = 5380.
        return 33 * season.Steals + 40 * season.Blocks + player.Defence;
    case Award::AllLeague:
        return player.Position == honour.position ? GameScore(season) : 0;
    case Award::RookieOfYear:
        return league.isRookie(player) ? GameScore(season) : 0;
    case Award::FinalsMvp:
        return GameScore(player.Playoff);
    default:
        return GameScore(season);
    }
}

/// A tie goes to the earlier candidate.
Honour decide(League& league, const std::vector<PlayerId>& candidates, Award award,
              std::optional<CourtPosition> position = std::nullopt) {
    Honour honour{award, position, std::nullopt, {}};
    const auto ranked =
        ranking(candidates, [&](PlayerId id) { return merit(league, league.player(id), honour); });
    // The honour still goes back with its award and position, so the caller's list keeps an entry
    // for an award that nobody won.
    if (ranked.empty() || ranked.front().SortValue <= 0)
        return honour;
    const PlayerRecord& winner = league.player(ranked.front().RankedId);
    honour.winner = winner.PlayerId;
    honour.totals = award == Award::FinalsMvp ? winner.Playoff : winner.Season;
    grant(league, winner.PlayerId, award);
    return honour;
}

} // namespace

std::vector<Honour> grantSeasonAwards(League& league) {
    const std::vector<PlayerId> everyone = idsOf(league.players);
    std::vector<Honour> honours;
    // The gains of the most valuable player leave Defence alone, so they cannot sway the defensive
    // ranking that follows.
    for (Award award : {Award::Mvp, Award::DefensivePlayer, Award::ScoringTitle})
        honours.push_back(decide(league, everyone, award));
    for (CourtPosition position : starterPositions)
        honours.push_back(decide(league, everyone, Award::AllLeague, position));
    honours.push_back(decide(league, everyone, Award::RookieOfYear));
    return honours;
}

Honour grantTitleAwards(League& league, TeamId champion) {
    for (PlayerId id : league.roster(champion))
        grant(league, id, Award::Championship);
    // Only the champion's roster competes, on playoff figures; with an empty roster the honour has
    // no winner.
    return decide(league, league.roster(champion), Award::FinalsMvp);
}

} // namespace zelvor
