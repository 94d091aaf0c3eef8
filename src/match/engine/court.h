// The engine's working view of a game: both lineups with their records at hand and their rates
// worked out. A court lives for one call of the engine, within which nothing else can change a
// record, so what it has worked out is never stale.
#pragma once

#include "match/match.h"
#include "platform/random.h"

#include <array>
#include <functional>
#include <vector>

namespace zelvor::engine {

/// A player of a lineup. Rates are per minute.
struct Entrant {
    PlayerRecord* record;
    double steals, turnovers, blocks, offensiveRebounds, defensiveRebounds;
    double threesPerMille; ///< Of his shots.
    double endurance;      ///< Divides what running costs him.

    PlayerRecord* operator->() const { return record; }
};

/// One on the bench who could come in.
struct Candidate {
    int place;
    double claim; ///< He comes in on a draw below this.
};

/// One figure for each place on the court.
using SlotWeights = std::array<double, playersOnCourt>;

class Squad {
public:
    Squad(League& league, Match& match, Side ownSide);

    const Side side;
    const bool isUser;
    const bool rotatesByItself;
    const DefenceModifiers DefenceSet; ///< All 0 for a computer side.
    TeamRecord& team;

    // For the rotation, which takes half of a game's time.
    std::vector<Candidate> candidates; ///< Room for the whole bench, so that no step allocates.
    bool seated = false;               ///< Seating the five by position would move nobody.

    int size() const { return static_cast<int>(entrants_.size()); }
    const Entrant& operator[](int slot) const { return entrants_[slot]; }

    /// Changes the game's lineup too.
    void swap(int slot, int otherSlot) {
        std::swap(entrants_[slot], entrants_[otherSlot]);
        std::swap(lineup_[slot], lineup_[otherSlot]);
        seated = false;
    }

    /// `figure` of each of the five on the court.
    SlotWeights weights(auto figure) const {
        SlotWeights result;
        for (int slot = 0; slot < playersOnCourt; ++slot)
            result[slot] = std::invoke(figure, entrants_[slot]);
        return result;
    }

private:
    Lineup& lineup_;
    std::vector<Entrant> entrants_;
};

/// What the computer's side has in mind for one step.
enum class CpuIntent { Normal, Three, IntentionalFoul };

struct Court {
    Court(League& league, Random& random, Match& match);

    League& league;
    Random& random;
    Match& match;
    EnumArray<Side, Squad> squads;
    CpuIntent CPUDecision = CpuIntent::Normal;
    int minutesAtStepStart = match.clock.gameMins; ///< The clock runs before the play is made.

    Squad& attack() { return squads[match.possesion]; }
    Squad& defence() { return squads[opposite(match.possesion)]; }
};

} // namespace zelvor::engine
