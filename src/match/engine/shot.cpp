// A shot, from the pass that sets it up to what it leaves behind.
#include "match/engine/fouls.h"
#include "match/engine/odds.h"
#include "match/engine/shares.h"
#include "match/engine/steps.h"
#include "match/engine/streaks.h"

#include <optional>

namespace zelvor::engine {
namespace {

/// A defender fouls on a draw below `base`, or more if he plays hard.
int limitOf(const Entrant& defender, int base) {
    return foulLimit(base, defender->DefensiveIntensity);
}

// One attempt by the man at `slot`. Each step reads what earlier ones left in base_, three_,
// passer_ and play_, and nothing resets them, so an object serves for a single attempt().
class Shot {
public:
    Shot(Court& court, int slot)
        : court_(court), match_(court.match), random_(court.random), attack_(court.attack()),
          defence_(court.defence()), slot_(slot), shooter_(*attack_[slot].record),
          runPlay_(attack_.isUser && called().RunPlayArmed && called().SelectedSlot == slot),
          play_{.side = attack_.side, .player = shooter_.PlayerId} {}

    Play attempt() {
        match_.SubsPossible = false;
        base_ = openingBase();
        const double contested = defenderTerm();
        lookForPass();
        if (const std::optional<int> fouler = foulBeforeShot())
            return stoppedBy(*fouler);

        three_ = choosesThree();
        // Only now is the call used up: a foul before the shot has returned above and leaves the
        // play armed.
        if (runPlay_)
            match_.PlayerPlayByPlay.RunPlayArmed = false;
        if (const std::optional<int> blocker = block())
            return blockedBy(defence_[*blocker]);
        // A foul here does not end the attempt. The shot is still rolled with its quality divided,
        // and made() or missed() then awards the free throws.
        if (const std::optional<int> fouler =
                three_ ? foulOnThree() : foulByAnyone(1, foulOnTwoLimit)) {
            chargeDefender(court_, *fouler, play_);
            base_ /= fouledShotDivisor;
        }
        // The terms are added to the number that the chance must beat. A chance of 450 wins on
        // draws up to 449, but with terms of 30 in all only up to 419.
        const double roll = random_.between(1, 1000) + contested + tiredness(shooter_.Energy);
        const bool goesIn = (three_ ? threePointChance() : twoPointChance()) > roll;
        return goesIn || match_.clock.inLastResort() ? made() : missed();
    }

private:
    const CalledPlay& called() const { return match_.PlayerPlayByPlay; }
    // Relies on chargeDefender() to enter the fouler in play_. blockedBy() puts the blocker in the
    // same field, but returns without asking this.
    bool fouled() const { return play_.defender != noPlayer; }
    int worth() const { return three_ ? 3 : 2; }

    double openingBase() const {
        const double base = shotBase(match_, attack_, defence_, shooter_);
        return runPlay_ ? base + setPlayTerm() : base;
    }

    // Quality gained or lost by a called play. A post-up breaks even at 210 cm, so 220 cm adds 20
    // and 200 cm costs 20; a drive breaks even at a FastBreak of 90.
    double setPlayTerm() const {
        switch (called().SetPlayType) {
        case SetPlayType::PostUp:
            return 2 * shooter_.Vitals.HeightCm - 420;
        case SetPlayType::Drive:
            return 2 * shooter_.FastBreak - 180;
        case SetPlayType::Three:
            return shooter_.FastBreak - 100;
        case SetPlayType::Isolation:
            break;
        }
        return 0;
    }

    double defenderTerm() const {
        const Entrant& defender = defence_[slot_];
        return contest(defender->Defence, defender->DefensiveIntensity);
    }

    void lookForPass() {
        const SlotWeights assists =
            attack_.weights([](const Entrant& player) { return player->Statline.Assists; });
        const double sum = sumOf(assists);
        // Assists that add up to 15 give 650 at home and 620 away, before the term of the
        // defence's set is added.
        const double chance =
            sum / 30 * (attack_.side == Side::Home ? 1300 : 1240) + defence_.DefenceSet.Assist;
        if (chance <= random_.below(1000))
            return;
        // The shooter takes part in this draw too. If it falls on him there is no passer and no
        // bonus, so a pass is found less often than `chance` suggests.
        if (const int slot = shareAt(assists, random_.real(0, sum)); slot != slot_) {
            passer_ = attack_[slot].record;
            base_ += random_.below(50);
        }
    }

    /// Each defender draws for himself, and the shooter's own man fouls twice as often.
    std::optional<int> foulByAnyone(int lowestDraw, int base) {
        for (int slot = 0; slot < playersOnCourt; ++slot) {
            // The men are asked in slot order and the first to foul ends the search, so at most
            // one is charged.
            const int limit = limitOf(defence_[slot], base) * (slot == slot_ ? 2 : 1);
            if (lowestDraw + random_.below(1000) < limit)
                return slot;
        }
        return std::nullopt;
    }

    std::optional<int> foulBeforeShot() {
        const bool userSetsUpThrees = match_.userSide && called().SetPlayType == SetPlayType::Three;
        if (userSetsUpThrees || court_.CPUDecision == CpuIntent::Three)
            return std::nullopt;
        // Starting at 1 instead of 0 loses one draw: a limit of 5 is met by four draws for a home
        // defender and by five for an away one.
        return foulByAnyone(defence_.side == Side::Home ? 1 : 0, foulBeforeShotLimit);
    }

    /// One draw serves all five, and counts half from the shooter's own man on.
    std::optional<int> foulOnThree() {
        // With limits of 10 and the shooter at slot 2, draws 1 to 9 blame slot 0 and 10 to 19
        // blame slot 2, whose limit is doubled to 20. Separate draws would make a foul likelier.
        const int draw = random_.between(1, 1000);
        for (int slot = 0; slot < playersOnCourt; ++slot)
            if (draw < limitOf(defence_[slot], foulOnThreeLimit) * (slot >= slot_ ? 2 : 1))
                return slot;
        return std::nullopt;
    }

    bool choosesThree() {
        const int draw = random_.between(1, 1000);
        // A called play settles the kind of shot, whatever the shooter's habits: only the set for
        // threes gives a three.
        if (runPlay_)
            return called().SetPlayType == SetPlayType::Three;
        return attack_[slot_].threesPerMille > draw || court_.CPUDecision == CpuIntent::Three;
    }

    std::optional<int> block() {
        // No block may stop a shot that attempt() is bound to count as made.
        if (match_.clock.inLastResort())
            return std::nullopt;
        const int factor = blockFactor(three_, defence_.DefenceSet.Block);
        for (int slot = 0; slot < playersOnCourt; ++slot)
            if (defence_[slot].blocks * factor > random_.between(1, 1000))
                return slot;
        return std::nullopt;
    }

    double threePointChance() const {
        const double base = base_ + defence_.DefenceSet.OppThree + threePointBonus;
        // The streak's shift joins the quality before accuracy multiplies it, so 20 is worth 7 to
        // a shooter of 0.35 and 8 to one of 0.4.
        return shooter_.Statline.ThreePointPct * (base + shooter_.ThreePointHotCold);
    }

    double twoPointChance() const {
        const double base = base_ + defence_.DefenceSet.OppTwo;
        const double chance = shooter_.Statline.TwoPointPct *
                              twoPointFocus(shooter_.OffensiveIntensity) *
                              (base + shooter_.TwoPointHotCold);
        // The cap holds down the chance alone. The defender and tiredness still count against it
        // in the roll.
        return match_.AllStarWeekend ? chance : std::min(chance, bestTwoPointChance);
    }

    // Leaves the shooter's attempts and streaks alone, and a passer found earlier gets nothing.
    Play stoppedBy(int fouler) {
        play_.kind = PlayKind::FoulBeforeShot;
        chargeDefender(court_, fouler, play_);
        restartAfterFoul(match_, play_);
        return play_;
    }

    /// A blocked shot is no field-goal attempt, but a blocked three counts among the threes.
    Play blockedBy(const Entrant& blocker) {
        play_.kind = three_ ? PlayKind::ThreeBlocked : PlayKind::TwoBlocked;
        play_.defender = blocker->PlayerId;
        ++blocker->Game.Blocks;
        shooter_.Game.ThreePointAttempts += three_;
        followAtOnce(match_, EngineStep::looseball);
        return play_;
    }

    // `moveStreak` is countMake or countMiss. Twos and threes keep separate streaks, while a three
    // counts among the field goals as well.
    void countAttempt(auto moveStreak) {
        ++shooter_.Game.FieldGoalAttempts;
        shooter_.Game.ThreePointAttempts += three_;
        if (three_)
            moveStreak(threePointStreaks, shooter_.ThreePointStreak, shooter_.ThreePointHotCold);
        else
            moveStreak(twoPointStreaks, shooter_.TwoPointStreak, shooter_.TwoPointHotCold);
    }

    Play made() {
        play_.kind = three_ ? PlayKind::ThreeMade : PlayKind::TwoMade;
        countAttempt(countMake);
        ++shooter_.Game.FieldGoalsMade;
        shooter_.Game.ThreePointersMade += three_;
        match_.score(attack_.side) += worth();
        if (passer_) {
            ++passer_->Game.Assists;
            play_.passer = passer_->PlayerId;
        }
        // With a free throw to come the possession is not swapped here. play_ keeps the scoring
        // side either way, since its side was set at construction.
        if (fouled())
            awardFreeThrows(match_, play_.player, 1);
        else
            SwapPossesion(match_);
        return play_;
    }

    Play missed() {
        play_.kind = three_ ? PlayKind::ThreeMissed : PlayKind::TwoMissed;
        // A fouled miss is no attempt and does not touch the streak; he gets two throws, or three
        // for a three.
        if (fouled()) {
            awardFreeThrows(match_, play_.player, worth());
        } else {
            countAttempt(countMiss);
            // The possession stays with the shooters, because rebound() reads from it who they
            // were.
            followAtOnce(match_, EngineStep::rebound);
        }
        return play_;
    }

    // Members are initialised in the order they are declared: shooter_ and runPlay_ read attack_,
    // and play_ reads shooter_. Moving one above what it reads would use it before it is set.
    Court& court_;
    Match& match_;
    Random& random_;
    const Squad& attack_;
    const Squad& defence_;
    const int slot_; ///< Of the shooter, and of the man who guards him.
    PlayerRecord& shooter_;
    const bool runPlay_;

    Play play_;
    double base_ = 0; ///< The shot's quality, 1000 for a plain one; his accuracy multiplies it.
    // Null if no pass led to the shot. Only made() credits him.
    PlayerRecord* passer_ = nullptr;
    bool three_ = false;
};

} // namespace

double shotBase(const Match& match, const Squad& attack, const Squad& defence,
                const PlayerRecord& shooter) {
    double base = shooter.Position == CourtPosition::PG ? pointGuardShot : plainShot;
    // Replaces the start for his position, so it has to come before the terms that are added.
    if (match.AllStarWeekend)
        base = allStarShot;
    // Each double team leaves somebody open.
    if (defence.isUser)
        base += openManBonus * match.DoubleTeamsTotal;
    // He also keeps the bonus above, which goes by the team's total.
    if (shooter.DoubleTeamed)
        base -= doubleTeamCost;
    if (!attack.isUser)
        return base;
    base += attack.DefenceSet.UserShot;
    if (match.TimeManagement != PaceOrder::Normal)
        base -= attack.side == Side::Home ? slowedShotAtHome : slowedShotAway;
    return base;
}

Play attemptShot(Court& court, int shooterSlot) {
    return Shot(court, shooterSlot).attempt();
}

} // namespace zelvor::engine
