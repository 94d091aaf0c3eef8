/*
 * Draws injuries for both sides and names them by their length. `CheckInjury` hurts at most one
 * player a side in a call, and `injure` draws the games he misses and stores them with the name on
 * his record. Length and name are always written together.
 */
#include "match/engine/injuries.h"

#include "match/engine/rotation.h"

namespace zelvor::engine {
namespace {

struct Injury {
    double longerThan; ///< A share of the season.
    std::string_view name;
};

// Sorted from the longest down, because `textForInjury` takes the first entry that the injury
// exceeds.
constexpr std::array<Injury, 14> injuries{{
    {0.47, "ACL 重建"},
    {0.45, "椎间盘脱出"},
    {0.42, "小腿撕裂"},
    {0.38, "Hyperextended Elbow"},
    {0.36, "肋骨断裂"},
    {0.34, "耻骨骨炎"},
    {0.31, "内侧交叉韧带应变"},
    {0.28, "肩带脱位"},
    {0.25, "骨折"},
    {0.22, "踝关节韧带撕裂"},
    {0.18, "腿筋应变"},
    {0.14, "背部痉挛"},
    {0.10, "踝关节扭伤"},
    {0.07, "一般酸痛"},
}};

void injure(Court& court, Squad& squad, int slot) {
    const int seasonLength = court.league.vars.GamesPerTeam;
    // A uniform draw of 0.5 in a season of 82 games gives 19.5, cut to 19, plus 1: 20 games. That
    // exceeds 0.22 of the season (18.04) but not 0.25 (20.5), so the entry at 0.22 names it.
    const int games = static_cast<int>(court.random.uniform() / 2.1 * seasonLength) + 1;
    PlayerRecord& player = *squad[slot].record;
    // A shorter injury never replaces a longer one that he already has.
    if (games > player.InjuryGames) {
        player.InjuryGames = games;
        player.InjuryName = textForInjury(games, seasonLength);
    }
    CheckFoulOut(squad, slot);
}

} // namespace

void CheckInjury(Court& court) {
    // The user's medical staff looks after the whole league.
    const int safeUpTo = 99980 + court.league.vars.MedicalLevel;
    for (Squad& squad : court.squads) {
        const int slot = court.random.below(playersOnCourt + 1);
        // The draw covers places 0 to 5; a lineup of only five has nobody at place 5.
        if (court.random.real(0, 100000) > safeUpTo && slot < squad.size())
            injure(court, squad, slot);
    }
}

std::string_view textForInjury(int injuryGames, int gamesPerTeam) {
    for (const Injury& injury : injuries)
        if (injuryGames > injury.longerThan * gamesPerTeam)
            return injury.name;
    return "膝瘀伤";
}

} // namespace zelvor::engine
