// The least chance that a possession of five attackers ends in points against five defenders,
// by the engine's own draws (odds.h), each taken at its worst for the attack: the shooters as
// tired and as cold as a player can be, every free throw missed, a foul before the shot a lost
// possession, and the closest and hardest of the defenders on every shooter. A tied game goes into
// overtime after overtime, so the rotation asks this in overtime, and the roster rule
// (editor/scoring.h) asks it of every club of a league.
#pragma once

#include "league/player.h"
#include "league/team.h"
#include "match/side.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace zelvor::engine {

/// A five whose possessions score with at least this chance settles an overtime: no step lasts
/// longer than 24 seconds, so an overtime of five minutes holds 13 timed steps or more, and if
/// each is a possession of such a five, the overtime passes without a point with a chance of at
/// most 0.96 to the 13th: 0.59.
inline constexpr double leastScoringChance = 0.04;

/// Of a club of more players, only so many are looked at for its five who score most: those who
/// score most from the field by their own figures. The rotation and the roster rule look at the
/// same ones, and at no more than 3003 fives, however many a club holds.
inline constexpr std::size_t mostToChooseFrom = 15;

/// Points from the field a minute, by his own figures.
inline double fieldPointsPerMinute(const StatLine& line) {
    const double points = 2 * line.TwoPointAttempts * line.TwoPointPct +
                          3 * line.ThreePointAttempts * line.ThreePointPct;
    return line.Minutes > 0 && points > 0 ? points / line.Minutes : 0;
}

/// Keeps the `mostToChooseFrom` of `players` who score most from the field, in their order.
/// `lineOf` gives a player's stat line as the default league holds it, before the night of an
/// explosive player; a head coach's influence scales every player's accuracies alike.
template <class Player, class LineOf>
void keepTheBestShooters(std::vector<Player>& players, LineOf lineOf) {
    if (players.size() <= mostToChooseFrom)
        return;
    std::vector<Player> ranked = players;
    std::stable_sort(ranked.begin(), ranked.end(), [&](const Player& one, const Player& other) {
        return fieldPointsPerMinute(lineOf(one)) > fieldPointsPerMinute(lineOf(other));
    });
    ranked.resize(mostToChooseFrom);
    std::erase_if(players, [&](const Player& player) {
        return std::find(ranked.begin(), ranked.end(), player) == ranked.end();
    });
}

/// Calls `visit` with each choice of five of the places 0..`count` - 1, ascending, for as long as
/// it returns true.
template <class Visit>
void forEachFive(int count, Visit visit) {
    std::array<int, playersOnCourt> five{};
    bool going = true;
    const auto choose = [&](auto& self, int slot, int from) -> void {
        if (slot == playersOnCourt) {
            going = visit(std::as_const(five));
            return;
        }
        for (int place = from; going && place <= count - (playersOnCourt - slot); ++place) {
            five[slot] = place;
            self(self, slot + 1, place + 1);
        }
    };
    choose(choose, 0, 0);
}

/// The five defenders, as the possession meets them.
struct Defenders {
    std::array<double, playersOnCourt> steals{}, blocks{}; ///< A minute.
    double contest = 0; ///< Of the closest of them, who may guard any shooter.
    int intensity = 0;  ///< The hardest of them, who may be any shooter's man.
    DefenceModifiers set;
};

/// One of the five attackers.
struct Attacker {
    double turnovers = 0; ///< A minute.
    double throws = 0;    ///< Free-throw attempts a game, which draw fouls on the way up.
    double shots = 0;     ///< His weight among the five's shots: `shotShare`.
    double threes = 0;    ///< Of his shots, the share that are threes.
    double twoPct = 0, threePct = 0;
    int intensity = 0; ///< Offensive.
    double base = 0;   ///< His shot's quality before the defence's set and his accuracy.
};

using Five = std::array<Attacker, playersOnCourt>;

class PossessionOdds {
public:
    /// `ownTurnover` is the attack's own set's term; `twoPointCap` the best chance of a two.
    PossessionOdds(const Defenders& defenders, int ownTurnover, double twoPointCap);

    /// The chance that he loses the ball at the start of a possession, by himself.
    double keepsBall(const Attacker& attacker) const;
    /// The chance that a shot of his, once taken, scores.
    double shotValue(const Attacker& attacker) const;

    /// For a five whose own figures are worked out: the product of their `keepsBall`, the free
    /// throws a game of all five, and `courtShare`.
    double chance(double keepBall, double throws, double share) const;
    double chance(std::span<const Attacker, playersOnCourt> five) const;

    /// Of a five's shots, the least share that score, for their weights and `shotValue`s. The
    /// engine hands the shots out in whole thousandths, which can pass up to two of them from the
    /// shooters that the weights favour to the others; and where none has a weight, the last man
    /// shoots, who may be the worst.
    static double courtShare(std::span<const double, playersOnCourt> shots,
                             std::span<const double, playersOnCourt> values);

    /// That no defender steals the ball.
    double noSteal() const { return noSteal_; }
    /// That no defender blocks a two, or a three.
    double unblocked(bool three) const { return unblocked_[three]; }

private:
    double made(const Attacker& attacker, bool three) const;

    Defenders defenders_;
    int ownTurnover_;
    double twoPointCap_;
    double noSteal_, beforeTheShot_;           ///< The latter also without a foul before the shot.
    std::array<double, 2> unblocked_, fouled_; ///< Of a two and of a three.
};

} // namespace zelvor::engine
