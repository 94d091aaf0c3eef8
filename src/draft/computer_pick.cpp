/*
 * Picks a rookie for a computer team in three steps: find the positions it is short of, collect a
 * few undrafted rookies who fit, and choose one with a leaning towards the front of the list. The
 * order of `league.Rookies` serves as the ranking, so it has to be best first.
 */
#include "draft/computer_pick.h"

#include "platform/random.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr int wantedPerPosition = 2;
constexpr int mostCandidatesByNeed = 6;
constexpr int mostCandidatesByRank = 7;
/// Each rookie looked at costs one check for each need, so a needier team looks less far.
constexpr int mostChecks = 15;

std::vector<int> candidatesByNeed(const League& league, const std::vector<CourtPosition>& needs) {
    std::vector<int> candidates;
    int checks = 0;
    for (const PlayerRecord& rookie : league.Rookies) {
        if (std::ssize(candidates) == mostCandidatesByNeed || checks >= mostChecks)
            break;
        if (!isUndrafted(rookie))
            continue;
        // Drafted rookies cost nothing. A team with five needs looks at 3 undrafted rookies, and
        // one with two needs at 8. Without needs the cost stays zero and nobody matches, so the
        // list comes back empty.
        checks += static_cast<int>(needs.size());
        if (std::ranges::count(needs, rookie.Position) > 0)
            candidates.push_back(rookie.PlayerId);
    }
    return candidates;
}

std::vector<int> candidatesByRank(const League& league) {
    std::vector<int> candidates;
    for (const PlayerRecord& rookie : league.Rookies)
        if (isUndrafted(rookie) && std::ssize(candidates) < mostCandidatesByRank)
            candidates.push_back(rookie.PlayerId);
    return candidates;
}

} // namespace

void UpdateTeamNeeds(League& league, TeamId team) {
    auto& byPosition = league.team(team).PositionIds;
    byPosition = {};
    for (PlayerId id : league.roster(team))
        byPosition[league.player(id).Position].push_back(id);
}

void DraftFinderPosition(League& league, TeamId team) {
    // The roster is sorted into positions first, because the counts below read `PositionIds`.
    UpdateTeamNeeds(league, team);
    TeamRecord& record = league.team(team);
    record.DraftNeedPositions.clear();
    for (CourtPosition position : allOf<CourtPosition>()) {
        const auto drafted = std::ranges::count(record.DraftedPositions, position);
        // One centre on the roster and one already drafted make two, so centre is no longer a
        // need.
        if (std::ssize(record.PositionIds[position]) + drafted < wantedPerPosition)
            record.DraftNeedPositions.push_back(position);
    }
}

std::vector<int> draftCandidates(const League& league, const std::vector<CourtPosition>& needs) {
    const std::vector<int> needed = candidatesByNeed(league, needs);
    // The best rookies left stand in when the team has no needs or when its short search found no
    // match.
    return needed.empty() ? candidatesByRank(league) : needed;
}

int chooseCandidate(const std::vector<int>& candidates, Random& random) {
    assert(!candidates.empty());
    int choice = candidates.front();
    double percent = 33;
    // The loop runs to the end and a later hit replaces an earlier one. The chances fall from 33%
    // to about 25%, 20% and 15%; the first candidate also wins when nobody is hit, which makes him
    // the likeliest.
    for (int candidate : candidates) {
        if (random.below(100) < percent)
            choice = candidate;
        percent /= 1.3;
    }
    return choice;
}

} // namespace zelvor
