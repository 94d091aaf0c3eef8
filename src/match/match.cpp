/*
 * Answers questions about a match for display and for the engine, reading the match and the
 * league's records without changing either.
 */
#include "match/match.h"

namespace zelvor {

bool userCoaches(const League& league, const Match& match, Side side) {
    // Without a user side the optional is empty and equals neither side, so the result is false.
    return match.userSide == side && league.vars.RunMode == RunMode::Watch;
}

std::string sideName(const League& league, const Match& match, Side side) {
    if (match.AllStarWeekend)
        return side == Side::Home ? "东部全明星" : "西部全明星";
    return league.team(match.todaysGames[side]).ClubName;
}

std::string VarGameText(const League& league, const Match& match) {
    if (match.stage <= MatchStage::BeforeTipOff)
        return "等待跳球";
    if (match.lastPlay.kind == PlayKind::JumpBall)
        return match.lastPlay.side == Side::Home ? "主队赢得了跳球" : "客队赢得了跳球";
    return PlayText(league, match.lastPlay);
}

std::string AttendanceText(const Match& match) {
    return match.Attendance ? "Att. " + std::to_string(match.Attendance->spectators) : "";
}

BoxScore teamTotals(const League& league, const Lineup& lineup) {
    BoxScore totals;
    for (PlayerId id : lineup)
        totals.addCounts(league.player(id).Game);
    return totals;
}

bool hasPlayed(const PlayerRecord& player) {
    // Fouls are tested apart because `GameFouls` lies outside the box score: a player with one
    // foul and an empty line has played.
    return player.Game != BoxScore{} || player.GameFouls > 0;
}

} // namespace zelvor
