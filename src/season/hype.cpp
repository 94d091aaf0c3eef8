/*
 * Builds a list of labelled points and then sums that same list, so the reasons shown are the ones
 * that made the number. The user's record starts the list afresh, and each man on his roster adds
 * items from his rating, his averages and his traits. Only the total is clamped, not the items.
 */
#include "season/hype.h"

#include "data/numbers.h"
#include "league/person_text.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr double baseHype = 40;
constexpr double hypePerNetWin = 2;
constexpr double starOverall = 70, starHype = 5;

/// An average above the threshold is worth `standoutHype`, plus what it is above.
struct StatFactor {
    const char* label;
    int (*total)(const BoxScore&);
    double threshold;
};
constexpr double standoutHype = 2;
constexpr StatFactor statFactors[] = {
    {"Reb", [](const BoxScore& season) { return season.rebounds(); }, 9},
    {"Point", [](const BoxScore& season) { return season.pointsScored(); }, 18},
    {"Ast", [](const BoxScore& season) { return season.Assists; }, 5},
};

struct TraitFactor {
    const char* label;
    Trait trait;
    double points;
};
constexpr TraitFactor traitFactors[] = {
    {"Hated", Trait::HatedByHomeFans, -5}, {"HOF", Trait::FutureHallOfFamer, 10},
    {"Hero", Trait::HometownHero, 5},      {"Ladies Man", Trait::GoodLooking, 1},
    {"Exciting", Trait::Showman, 2},       {"Boring", Trait::BoringToWatch, -2},
};

void addPlayerHype(std::vector<HypeItem>& items, const PlayerRecord& player) {
    const std::string name = shortName(player);
    if (player.Overall > starOverall)
        items.push_back({"Star", name, starHype});
    // An empty average compares below any threshold and so adds nothing. Eleven rebounds a game
    // give 11 - 9 + 2 = 4 points; exactly 9 give none.
    for (const auto& [label, total, threshold] : statFactors)
        if (const auto average = ratio(total(player.Season), player.Season.Games);
            average > threshold)
            items.push_back({label, name, *average - threshold + standoutHype});
    for (const auto& [label, trait, points] : traitFactors)
        if (player.has(trait))
            items.push_back({label, name, points});
}

} // namespace

void UpdateHype(League& league) {
    TeamRecord& team = league.userTeam();
    league.TeamHype = {{"Win / Loss", "", hypePerNetWin * (team.Wins - team.Losses)}};
    for (PlayerId id : league.userRoster())
        addPlayerHype(league.TeamHype, league.player(id));

    // A record of 50-32 with one star and no other items gives 40 + 36 + 5 = 81. At 20-62 without
    // any, 40 - 84 = -44 is raised to 1.
    double hype = baseHype;
    for (const HypeItem& item : league.TeamHype)
        hype += item.HypePoints;
    team.Hype = std::clamp(hype, 1.0, 100.0);
}

} // namespace zelvor
