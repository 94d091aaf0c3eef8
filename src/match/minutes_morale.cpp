/*
 * Compares each player's minutes in the current game with a band derived from his `Expectation`,
 * then moves his morale and reports it. The lines of the game must still be in the player records
 * when this runs.
 */
#include "match/minutes_morale.h"

#include "data/numbers.h"
#include "league/person_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

/// Up to this `Expectation` a player is content on the bench.
constexpr double modestExpectation = 20;

double minutesOf(const PlayerRecord& player) {
    return player.Game.Seconds / 60;
}

/// Two minutes are worth a point of morale.
int moraleFor(double minutes) {
    return static_cast<int>(roundHalfUp(minutes / 2));
}

void report(League& league, const PlayerRecord& player, std::string_view feeling) {
    // Reads `MinutesMoraleDelta`, so the callers set it first. It shows the points awarded, even
    // where the cap of 100 let morale rise by less.
    addNews(league,
            fmt::format("{} {} {} 参加比赛时间", shortName(player), feeling,
                        static_cast<int>(roundHalfUp(minutesOf(player)))),
            withSign(player.MinutesMoraleDelta, 0) + " 士气");
}

void disappoint(League& league, PlayerRecord& player, Side side, int points) {
    player.MinutesMoraleDelta = -points;
    player.Morale -= points;
    if (player.Morale < 0)
        player.Morale = 1;
    if (side == Side::Home)
        player.Confidence = std::max(player.Confidence - 1, 0.0);
    report(league, player, "感到失望");
}

void satisfy(League& league, PlayerRecord& player, Side side, int points) {
    player.MinutesMoraleDelta = points;
    player.Morale = std::min(player.Morale + points, 100.0);
    report(league, player, side == Side::Home ? "感觉满意" : "感到满意");
}

} // namespace

void judgePlayingTime(League& league, const Lineup& lineup, Side side) {
    for (PlayerId id : lineup) {
        PlayerRecord& player = league.player(id);
        // Cleared before the injury test, so that an injured player does not keep the figure of an
        // earlier game.
        player.MinutesMoraleDelta = 0;
        if (player.InjuryGames > 0)
            continue;
        // An `Expectation` of 48 gives a band from 15 to 20 minutes. Nine minutes miss it by 6 and
        // cost 3 points, 26 pass it by 6 and earn 3, and 17 change nothing.
        const double missing = player.Expectation / 3.2 - minutesOf(player);
        const double extra = minutesOf(player) - player.Expectation / 2.4;
        if (missing > 0 && player.Expectation > modestExpectation)
            disappoint(league, player, side, moraleFor(missing));
        else if (extra > 0)
            satisfy(league, player, side, moraleFor(extra));
    }
}

} // namespace zelvor
