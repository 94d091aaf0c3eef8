/*
 * Holds the rules for finding out about young players and for inviting prospects. What is known of
 * a player is a set of flags in `Known`, which scouting turns on and does not turn off again;
 * grades and projections merely put numbers into words. Scouting and inviting both spend
 * `ScoutHours` and reach their player through `youngPlayer`, which leads from a joined prospect to
 * his row in `Rookies`.
 */
#include "draft/scouting.h"

#include "platform/random.h"

#include <algorithm>
#include <utility>

namespace zelvor {
namespace {

/// A player's overall value shows once more than this is known of him.
constexpr int countThatRevealsOverall = 13;

struct Grade {
    std::string_view text;
    double prospectAbove, rookieAbove;
};

// Searched from the top, and a value must exceed its limit. A potential of 90 is an A for a rookie
// (above 89) but an A- for a prospect (above 87, not above 93). From B+ down the two columns
// agree.
constexpr std::array<Grade, 15> grades{{
    {"A++", 105, 95},
    {"A+", 100, 92},
    {"A", 93, 89},
    {"A-", 87, 85},
    {"B+", 80, 80},
    {"B", 74, 74},
    {"B-", 68, 68},
    {"C+", 58, 58},
    {"C", 48, 48},
    {"C-", 40, 40},
    {"D+", 33, 33},
    {"D", 24, 24},
    {"D-", 16, 16},
    {"F+", 12, 12},
    {"F", 6, 6},
}};

struct Projection {
    int indexBelow;
    std::string_view text;
};

constexpr std::array<Projection, 7> projections{{
    {5, "前 5"},
    {10, "前 10"},
    {18, "首轮中段"},
    {30, "首轮末尾"},
    {40, "二轮开头"},
    {48, "二轮中段"},
    {60, "二轮末尾"},
}};

/// Each of these is found by its own stroke of luck.
constexpr bool isRating(Scouted fact) {
    // Goes by position in the enum: a fact added between these two counts as a rating, and
    // `fullScoutingCount` would have to grow with it.
    return fact >= Scouted::Expectation && fact <= Scouted::Flashiness;
}

} // namespace

const PlayerRecord& youngPlayer(const League& league, Pool pool, int id) {
    if (pool == Pool::Rookies)
        return league.rookie(id);
    assert(id >= 0 && id < std::ssize(league.Prospects));
    const PlayerRecord& prospect = league.Prospects[id];
    return prospect.JoinedDraft ? league.rookie(prospect.PlayerId) : prospect;
}

PlayerRecord& youngPlayer(League& league, Pool pool, int id) {
    return const_cast<PlayerRecord&>(youngPlayer(std::as_const(league), pool, id));
}

int scoutingCount(const PlayerRecord& player) {
    int count = player.Known[Scouted::Stats];
    for (Scouted fact : allOf<Scouted>())
        count += isRating(fact) && player.Known[fact];
    return count;
}

std::string_view PotentialGrade(double potential, Pool pool) {
    for (const Grade& grade : grades)
        if (potential > (pool == Pool::Rookies ? grade.rookieAbove : grade.prospectAbove))
            return grade.text;
    return "F-";
}

std::string_view DraftProjection(int index) {
    for (const Projection& projection : projections)
        if (index < projection.indexBelow)
            return projection.text;
    return "选秀落选";
}

bool scoutForAnHour(League& league, Random& random, Pool pool, int id) {
    const CoachRecord* scout = league.userStaff(StaffRole::Scout);
    if (!scout || league.vars.ScoutHours <= 0)
        return false;
    --league.vars.ScoutHours;

    PlayerRecord& player = youngPlayer(league, pool, id);
    player.Known[Scouted::Stats] = true;
    // A separate draw for each rating: a skill of 55 uncovers one in about a quarter of the hours
    // (55 / 220). The potential, drawn against 400 below, takes a skill of 100 for the same
    // chance.
    for (Scouted fact : allOf<Scouted>())
        if (isRating(fact) && scout->Skills[CoachSkill::TalentFinding] > random.real(0, 220))
            player.Known[fact] = true;
    if (scoutingCount(player) > countThatRevealsOverall)
        player.Known[Scouted::Overall] = true;
    if (scout->Skills[CoachSkill::PotentialFinding] > random.real(0, 400))
        player.Known[Scouted::Potential] = true;
    return true;
}

bool mayInvite(const League& league) {
    return league.userStaff(StaffRole::Scout) && league.vars.ScoutHours > 0 &&
           league.vars.DraftInvitesUsed < maxDraftInvites;
}

InviteResult inviteToDraft(League& league, Random& random, int prospectId) {
    GameVariables& vars = league.vars;
    const CoachRecord* scout = league.userStaff(StaffRole::Scout);
    PlayerRecord& prospect = youngPlayer(league, Pool::Prospects, prospectId);
    if (prospect.JoinedDraft || !mayInvite(league))
        return InviteResult::NotPossible;
    --vars.ScoutHours;

    // The hour is spent whatever he answers. `mayInvite` has made sure that `scout` is not null.
    if (random.real(0, 100) >= scout->Skills[CoachSkill::Persuasion]) {
        prospect.Morale = std::max(0.0, prospect.Morale - random.real(0, 5));
        return InviteResult::Refused;
    }
    ++vars.DraftInvitesUsed;
    // Must be set before `push_back`, which copies the record: in a class of 70 he gets id 70, the
    // row that he is about to fill. His old row keeps the id too, and `youngPlayer` follows it.
    prospect.PlayerId = static_cast<int>(league.Rookies.size());
    prospect.JoinedDraft = true;
    prospect.Morale = std::min(100.0, prospect.Morale + random.real(0, 25));
    league.Rookies.push_back(prospect);
    return InviteResult::Accepted;
}

} // namespace zelvor
