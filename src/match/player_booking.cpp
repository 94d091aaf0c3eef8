/*
 * Books a finished game in a fixed order: form is reset for both rosters, then each man in the
 * lineups gets his totals, form, confidence, fame and record check, and only then do the rosters
 * develop. Whether the league is in the playoffs decides which totals and records count.
 */
#include "match/player_booking.h"

#include "development/growth.h"
#include "development/records.h"
#include "development/user_day.h"
#include "league/person_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

constexpr double bigGameScore = 50;

void raiseConfidence(PlayerRecord& player, double points) {
    player.Confidence = std::min(player.Confidence + points, 100.0);
}

// A man who never left the bench adds 0 to Games, so he does not water down his per-game averages.
void addToTotals(BoxScore& totals, const BoxScore& game) {
    totals.addCounts(game);
    totals.Seconds += game.Seconds;
    totals.Games += game.Seconds > 0;
}

// Sets the form outright, so it has to run before judgeShooting, which moves it by one: a big game
// ends at 4, 3 or 2.
void celebrateBigGame(League& league, PlayerRecord& player, Side side) {
    player.LastGameForm = 3;
    raiseConfidence(player, 3);
    player.Flashiness += league.inPlayoffs() ? 5 : 3;

    const BoxScore& game = player.Game;
    addNews(league,
            fmt::format("{}    {}分   {}篮板   {}助攻   {}抢断   {}盖帽", shortName(player),
                        game.pointsScored(), game.rebounds(), game.Assists, game.Steals,
                        game.Blocks),
            league.inPlayoffs() && side == Side::Away ? " ++ 知名度" : "++ 知名度");
}

/// He is measured against his accuracy of the night: the game's modifiers are still in force.
void judgeShooting(PlayerRecord& player) {
    // Without an attempt there is no accuracy to divide out, and form and confidence stay as they
    // are.
    if (player.Game.FieldGoalAttempts == 0)
        return;
    const double accuracy =
        static_cast<double>(player.Game.FieldGoalsMade) / player.Game.FieldGoalAttempts;
    // Against a percentage of 0.50, 6 of 10 lifts him and 3 of 10 costs him, while 9 of 20 lies
    // within the 0.1 of grace and changes nothing.
    if (accuracy > player.Statline.TwoPointPct) {
        ++player.LastGameForm;
        raiseConfidence(player, 1);
        player.Flashiness += 0.6;
    } else if (accuracy < player.Statline.TwoPointPct - 0.1) {
        --player.LastGameForm;
        player.Confidence = player.Confidence < 1 ? 1 : player.Confidence - 1;
        player.Flashiness -= 0.5;
    }
}

void bookPlayer(League& league, PlayerId id, Side side) {
    PlayerRecord& player = league.player(id);
    addToTotals(league.inPlayoffs() ? player.Playoff : player.Season, player.Game);
    player.LastGameForm = 0;
    if (GameScore(player.Game) > bigGameScore)
        celebrateBigGame(league, player, side);
    judgeShooting(player);
    // Clamped once, after both judgements: 98 + 5 + 0.6 ends at 100.
    player.Flashiness = std::clamp(player.Flashiness, 1.0, 100.0);
    if (league.inPlayoffs())
        CheckPlayoffRecords(league, id);
    else
        CheckRecords(league, id);
}

} // namespace

// The -1 stays with those outside the lineups, as bookPlayer starts its men from 0.
void UpdatePlayerStats(League& league, Random& random, const Match& match) {
    for (TeamId team : match.todaysGames)
        for (PlayerId id : league.roster(team))
            league.player(id).LastGameForm = -1;

    // The order shows in the news, and in who keeps a shared record.
    const Side first = league.inPlayoffs() ? Side::Away : Side::Home;
    for (Side side : {first, opposite(first)})
        for (PlayerId id : match.lineup(side))
            bookPlayer(league, id, side);

    for (TeamId team : match.todaysGames)
        for (PlayerId id : league.roster(team))
            playerProgression(league, random, id);
    if (match.userSide)
        progressUserDay(league, random);
}

} // namespace zelvor
