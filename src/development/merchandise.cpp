/*
 * Works out how many jerseys a game could sell, then sells at home and after that abroad from the
 * same stock. Each sale lowers the player's stock and adds to the revenue of its own market.
 */
#include "development/merchandise.h"

#include "platform/random.h"

#include <algorithm>

namespace zelvor {
namespace {

/// The crowd is shared out among this many players, whatever the roster's length.
constexpr double crowdDivisor = 13;

// Factors on demand, where 1 changes nothing. Those of several traits multiply: a hometown hero
// who is a showman sells 1.25 * 1.2 = 1.5 times as much at home.
struct Appeal {
    Trait trait;
    double home, abroad;
};

constexpr Appeal appeals[] = {
    {Trait::HatedByHomeFans, 0.75, 1},  {Trait::FutureHallOfFamer, 1.5, 1.5},
    {Trait::HometownHero, 1.25, 1},     {Trait::GoodLooking, 1.15, 1.15},
    {Trait::Showman, 1.2, 1.2},         {Trait::BoringToWatch, 0.8, 0.8},
    {Trait::InternationalHero, 1, 1.5},
};

/// Sells whole units while the stock lasts, and tells how many.
int sell(PlayerRecord& player, double demand, double Appeal::*market, double& revenue) {
    for (const Appeal& appeal : appeals)
        if (player.has(appeal.trait))
            demand *= appeal.*market;
    // Demand can be negative, which sells nothing; fractions are dropped, so 2.9 sells 2.
    const int units = static_cast<int>(std::clamp<double>(demand, 0, player.MerchStock));
    player.MerchStock -= units;
    player.MerchSold += units;
    revenue += static_cast<double>(units) * player.MerchUnitRevenue;
    return units;
}

} // namespace

void FncSellMerchandise(League& league, Random& random, PlayerId id, int crowd) {
    PlayerRecord& player = league.player(id);
    // This return also skips both random draws.
    if (player.MerchStock <= 0)
        return;
    GameVariables& vars = league.vars;
    // Ranges from 20 below the player's flashiness to 20 above it.
    const double buzz = player.Flashiness - 20 + random.real(0, 40);
    // Overall 80, flashiness 50, buzz 50 and a crowd of 20,000 give about 563 in a season of 82
    // games.
    const double demand = player.Overall * player.Flashiness * buzz * crowd / crowdDivisor / 10 /
                          20000 * 30 / vars.GamesPerTeam;
    const int atHome = sell(player, demand, &Appeal::home, vars.MerchandiseRevenue);
    // Starts from the units really sold at home: 100 there and a roll of 60 make 60, before traits
    // and what stock remains.
    sell(player, atHome * random.real(40, 80) / 100, &Appeal::abroad, vars.InternationalRevenue);
}

} // namespace zelvor
