/*
 * Turns a Play into its line of play-by-play text. patternOf picks a template by the kind of play,
 * and PlayText fills the template's named fields with last names and counts. Nothing is kept
 * between calls, so each text shows the names the league holds at that moment.
 */
#include "match/play.h"

#include "league/league.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

// Each field in braces must be an argument name that PlayText passes. The patterns are read at run
// time, so a misspelt field throws fmt::format_error when such a play is shown, not when the
// program is built.
constexpr std::string_view patternOf(const Play& play) {
    switch (play.kind) {
        // clang-format off
    case PlayKind::JumpBall:         return "跳球";
    case PlayKind::Timeout:          return "比赛暂停";
    case PlayKind::Steal:            return "{defender} 抢断了 {player}";
    case PlayKind::BackCourt:        return "{player}, 运球回场了";
    case PlayKind::DoubleDribble:    return "{player}, Double Dribble";
    case PlayKind::OffensiveFoul:    return "{player}, 进攻犯规. 球队犯规: {fouls}";
    case PlayKind::Travelling:       return "{player}, 走步违例";
    case PlayKind::ThreeSeconds:     return "{player}, 进攻3秒违例";
    case PlayKind::ShotClock:        return "{player}, 24秒违例";
    case PlayKind::PassOutOfBounds:  return "{player}, 传球出界";
    case PlayKind::IntentionalFoul:  return " {defender}.故意犯规 球队犯规: {fouls}";
    case PlayKind::FoulOnTheWayUp:   return "{player} 出手2分. 造成  {defender}.投篮犯规 球队犯规: {fouls}";
    case PlayKind::TwoMade:          return "{player} 投篮命中{foul}{assist}";
    case PlayKind::TwoMissed:        return "{player} 2分不中{foul}";
    case PlayKind::TwoBlocked:       return "{defender} 盖掉了 {player} 的尝试2分";
    case PlayKind::ThreeMade:        return "{player} 投中3分{foul}{assist}";
    case PlayKind::ThreeMissed:      return "{player} 3分不中{foul}";
    case PlayKind::ThreeBlocked:     return "{defender} 盖掉了 {player} 的尝试3分";
    case PlayKind::FreeThrowMade:    return "{player} 执行罚球 {number} 球罚中，共 {awarded}";
    case PlayKind::FreeThrowMissed:  return "{player} 罚丢第 {number} 球 ，共{awarded}";
    case PlayKind::OffensiveRebound: return "{player} 进攻篮板";
    case PlayKind::DefensiveRebound: return "{player} 防守篮板";
    case PlayKind::LooseBall:        return "{player} 捡到篮板";
        // clang-format on
    case PlayKind::FoulBeforeShot:
        // The side changes only where the full stop stands, not what is told.
        return play.side == Side::Home ? "  {defender}防守犯规. 球队犯规: {fouls}"
                                       : "  {defender}.防守犯规 球队犯规: {fouls}";
    }
    return "";
}

} // namespace

std::string PlayText(const League& league, const Play& play) {
    const auto name = [&](PlayerId id) { return id == noPlayer ? "" : league.player(id).LastName; };
    std::string foul, assist;
    // A steal or a block sets the defender too, but its pattern has no {foul}, so this text shows
    // only with made and missed shots.
    if (play.defender != noPlayer)
        foul = fmt::format(". 造成 {}.投篮犯规 球队犯规: {}", name(play.defender), play.teamFouls);
    if (play.passer != noPlayer)
        assist = ", 传球来自 " + name(play.passer);

    // Every argument is passed for every kind of play; fmt ignores the named ones a pattern leaves
    // out.
    return fmt::format(fmt::runtime(patternOf(play)), fmt::arg("player", name(play.player)),
                       fmt::arg("defender", name(play.defender)), fmt::arg("fouls", play.teamFouls),
                       fmt::arg("foul", foul), fmt::arg("assist", assist),
                       fmt::arg("number", play.throwNumber),
                       fmt::arg("awarded", play.throwsAwarded));
}

} // namespace zelvor
