// The half-court attack: fouls that cut it short, and the choice of the shooter.
#include "match/engine/fouls.h"
#include "match/engine/odds.h"
#include "match/engine/shares.h"
#include "match/engine/steps.h"

#include <optional>

namespace zelvor::engine {
namespace {

/// Who carries out an order to foul, of 1000: mostly the guards.
constexpr SlotWeights orderedFoulShares{50, 50, 250, 300, 350};

Play foulOn(Court& court, int slot, PlayKind kind) {
    const Squad& attack = court.attack();
    Play play{.kind = kind, .side = attack.side, .player = attack[slot]->PlayerId};
    chargeDefender(court, slot, play);
    return play;
}

bool foulIsOrdered(Court& court) {
    return court.CPUDecision == CpuIntent::IntentionalFoul ||
           (court.match.IntentionalFoul && court.defence().isUser);
}

bool computerNeedsThree(const Match& match, const Squad& attack) {
    return match.clock.inLastMinuteOfGame() && !attack.isUser && match.lead(attack.side) == -3 &&
           match.clock.gameSeconds < (attack.side == Side::Home ? 11 : 6);
}

/// One of the three best from outside, the best most often. None if nobody can hit a three.
std::optional<int> bestFromOutside(Court& court) {
    const Squad& attack = court.attack();
    std::array<int, playersOnCourt> ranked;
    std::array<bool, playersOnCourt> listed{};
    int count = 0;
    // Accuracy counts in bands of a hundredth; within one the order of the places holds.
    for (double threshold = 0.501; threshold > 0; threshold -= 0.01)
        for (int slot = 0; slot < playersOnCourt; ++slot)
            if (!listed[slot] && attack[slot]->Statline.ThreePointPct > threshold) {
                listed[slot] = true;
                ranked[count++] = slot;
            }
    if (count == 0)
        return std::nullopt;
    const int draw = court.random.between(1, 1000);
    const int rank = (draw >= 500) + (draw >= 850);
    return ranked[std::min(rank, count - 1)];
}

int chooseShooter(Court& court) {
    const Squad& attack = court.attack();
    if (computerNeedsThree(court.match, attack)) {
        court.CPUDecision = CpuIntent::Three;
        if (const std::optional<int> slot = bestFromOutside(court))
            return *slot;
    }
    const CalledPlay& called = court.match.PlayerPlayByPlay;
    if (attack.isUser && called.RunPlayArmed)
        return called.SelectedSlot;
    const SlotWeights shares =
        attack.weights([](const Entrant& player) { return player->ShotShare; });
    return perMilleShareAt(shares, court.random.between(1, 1000));
}

} // namespace

Play offense(Court& court) {
    const int foulDraw = court.random.below(1000);
    if (foulIsOrdered(court)) {
        const int slot = shareAt(orderedFoulShares, foulDraw);
        const Play foul = foulOn(court, slot, PlayKind::IntentionalFoul);
        restartAfterFoul(court.match, foul);
        return foul;
    }

    const SlotWeights drawsFouls = court.attack().weights(
        [](const Entrant& player) { return player->Statline.FreeThrowAttempts; });
    if (const double sum = sumOf(drawsFouls); foulsDrawnPerThrow * sum > foulDraw) {
        const int slot = shareAt(drawsFouls, court.random.real(0, sum));
        const Play foul = foulOn(court, slot, PlayKind::FoulOnTheWayUp);
        awardFreeThrows(court.match, foul.player, 2);
        return foul;
    }

    return attemptShot(court, chooseShooter(court));
}

} // namespace zelvor::engine
