/*
 * Multiplies a player's figures for one game and keeps the earlier values in the player's own
 * record, so that undoing copies them back instead of dividing. The explosive night is applied
 * first and the coach on top of it. Both change the two shooting percentages, so the saved copies
 * nest and must be put back in the opposite order.
 */
#include "development/game_modifiers.h"

#include "platform/random.h"

#include <tuple>

namespace zelvor {
namespace {

constexpr double hotRollAbove = 75; // of 100

/// These two name the same values in a stat line and in its saved copy.
auto shooting(auto& line) {
    // A tuple of references: assigning one to another copies field by field, although the two
    // structs differ in type. A figure that gets scaled must be listed here to be restored.
    return std::tie(line.TwoPointAttempts, line.ThreePointAttempts, line.TwoPointPct,
                    line.ThreePointPct);
}
// Stamina is passed separately because the player holds it outside his stat line, while the saved
// copy has it inside.
auto coached(auto& line, double& stamina) {
    return std::tie(line.TwoPointPct, line.ThreePointPct, line.Turnovers, line.Assists,
                    line.OffensiveRebounds, line.DefensiveRebounds, line.Steals, line.Blocks,
                    stamina);
}

void CheckPlayerExplosive(PlayerRecord& player, Random& random) {
    StatLine& line = player.Statline;
    shooting(player.HotSaved.emplace()) = shooting(line);

    // There is no neutral night: a roll of 75 or less is a cold one.
    player.ExplosiveHot = random.real(0, 100) > hotRollAbove;
    const Night& night = player.ExplosiveHot ? hotNight : coldNight;
    line.TwoPointAttempts *= night.attempts;
    line.ThreePointAttempts *= night.attempts;
    line.TwoPointPct *= night.twoPointPct;
    line.ThreePointPct *= night.threePointPct;
}

void CheckPlayerCoachInfluence(PlayerRecord& player, const CoachRecord* headCoach) {
    StatLine& line = player.Statline;
    BeforeCoachInfluence& saved = player.CoachSaved.emplace();
    coached(saved, saved.Stamina) = coached(line, player.Stamina);

    const auto scale = [headCoach](CoachSkill skill, auto&... values) {
        // A skill of 80 gives 1.02, an empty post 0.94.
        const double factor = coachingFactor(headCoach ? headCoach->Skills[skill] : 0);
        ((values *= factor), ...);
    };
    scale(CoachSkill::ShotSelectionCoaching, line.TwoPointPct, line.ThreePointPct);
    scale(CoachSkill::BallMovementCoaching, line.Turnovers, line.Assists);
    scale(CoachSkill::ReboundingCoaching, line.OffensiveRebounds, line.DefensiveRebounds);
    scale(CoachSkill::DefenceCoaching, line.Steals, line.Blocks);
    scale(CoachSkill::SystemCoaching, player.Stamina);
}

} // namespace

void applyGameModifiers(League& league, Random& random, PlayerId id) {
    PlayerRecord& player = league.player(id);
    // Without this a second call would save figures that are already scaled, and the true ones
    // would be lost.
    undoGameModifiers(player);
    if (player.has(Trait::Explosive))
        CheckPlayerExplosive(player, random);
    if (league.isUser(player.TeamId))
        CheckPlayerCoachInfluence(player, league.userStaff(StaffRole::HeadCoach));
}

void undoGameModifiers(PlayerRecord& player) {
    // Say 50 became 65 on a hot night. The coach's copy holds 65 and the night's copy 50, so the
    // night's must be written last.
    if (auto& saved = player.CoachSaved)
        coached(player.Statline, player.Stamina) = coached(*saved, saved->Stamina);
    if (player.HotSaved)
        shooting(player.Statline) = shooting(*player.HotSaved);
    // Empty copies make a further undo do nothing.
    player.CoachSaved.reset();
    player.HotSaved.reset();
}

} // namespace zelvor
