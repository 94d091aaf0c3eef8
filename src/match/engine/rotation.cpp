#include "match/engine/rotation.h"

#include <algorithm>
#include <span>

namespace zelvor::engine {
namespace {

using enum CourtPosition;

constexpr int injuryThatEndsGame = 3;
constexpr int closerMinutes = 30; ///< Who is planned for more finishes the game.
constexpr int callRounds = 5;

/// The positions that can stand in at a place on the court, best first.
struct StandIns {
    std::array<CourtPosition, 3> positions;
    std::size_t count;
};
constexpr std::array<StandIns, playersOnCourt> standInsBySlot{{
    {{C, PF}, 2},
    {{PF, SF, C}, 3},
    {{SF, SG, PF}, 3},
    {{SG, PG, SF}, 3},
    {{PG, SG}, 2},
}};

/// The places that each position likes to take, best first.
constexpr EnumArray<CourtPosition, std::array<int, playersOnCourt>> slotsByPosition{{{
    {4, 3, 2, 1, 0}, // PG
    {3, 2, 4, 1, 0}, // SG
    {2, 1, 3, 0, 4}, // SF
    {1, 0, 2, 3, 4}, // PF
    {0, 1, 2, 3, 4}, // C
}}};

bool canComeIn(const Entrant& player) {
    return player->GameFouls < foulOutLimit && player->InjuryGames < 1;
}

/// The bench places of those who could replace the player at `slot`, best first: the fitting
/// positions, or else anyone. The list holds until the next call.
std::span<const int> candidatesFor(Squad& squad, int slot) {
    std::vector<int>& candidates = squad.candidates;
    candidates.clear();
    const auto addBench = [&](auto fits) {
        for (int place = playersOnCourt; place < squad.size(); ++place)
            if (fits(squad[place]->Position) && canComeIn(squad[place]))
                candidates.push_back(place);
    };
    if (slot < playersOnCourt) {
        const StandIns& standIns = standInsBySlot[slot];
        for (CourtPosition wanted : std::span(standIns.positions).first(standIns.count))
            addBench([wanted](CourtPosition position) { return position == wanted; });
    }
    if (candidates.empty())
        addBench([](CourtPosition) { return true; });
    return candidates;
}

/// A fresh candidate comes in when a draw in [0, 400) is below this.
double claimToPlay(const Entrant& candidate, const Entrant& player) {
    const double samePosition = candidate->Position == player->Position ? 1.5 : 1;
    return std::max(candidate->PlannedMinutes * samePosition, player->Energy < 50 ? 30.0 : 4.0);
}

void offerRest(Court& court, Squad& squad, int slot) {
    const GameClock& clock = court.match.clock;
    const bool closersWanted = clock.inLastPeriod() && clock.gameMins < 7;
    const std::span<const int> candidates = candidatesFor(squad, slot);
    for (int round = 0; round < callRounds; ++round)
        for (int place : candidates) {
            const Entrant& candidate = squad[place];
            const double draw = court.random.real(0, 400);
            if ((closersWanted && candidate->PlannedMinutes > closerMinutes) ||
                (draw < claimToPlay(candidate, squad[slot]) && candidate->Energy > 90))
                return squad.swap(slot, place);
        }
}

bool mayNeedRest(const Entrant& player, const GameClock& clock) {
    const int planned = player->PlannedMinutes;
    if (clock.inLastPeriod() && clock.gameMins < 6 && planned > closerMinutes)
        return false;
    return player->Energy < 85 || clock.gameQuarter == PeriodName::Fourth ||
           planned < (clock.inOvertime() ? 18 : 10);
}

} // namespace

void SubThisPlayerNow(Squad& squad, int slot) {
    if (const std::span<const int> candidates = candidatesFor(squad, slot); !candidates.empty())
        squad.swap(slot, candidates.front());
}

void CheckFoulOut(Squad& squad, int slot) {
    if (squad[slot]->GameFouls >= foulOutLimit || squad[slot]->InjuryGames >= injuryThatEndsGame)
        SubThisPlayerNow(squad, slot);
}

void benchStarters(Court& court, bool (*unfit)(const PlayerRecord&)) {
    for (Squad& squad : court.squads)
        for (int slot = 0; slot < playersOnCourt; ++slot)
            if (unfit(*squad[slot].record))
                SubThisPlayerNow(squad, slot);
}

void CPUsubs(Court& court, Squad& squad) {
    const GameClock clock = court.match.clock;
    for (int slot = 0; slot < playersOnCourt;) {
        const Entrant& player = squad[slot];
        if (mayNeedRest(player, clock) &&
            48 - player->PlannedMinutes > court.random.real(0, player->Energy < 65 ? 100 : 300)) {
            offerRest(court, squad, slot);
            AutoOrderTopFive(squad);
            slot = 0;
        } else {
            ++slot;
        }
    }
}

void AutoOrderTopFive(Squad& squad) {
    // A player's turn to choose is the number of those who come before him.
    std::array<int, playersOnCourt> choosers;
    for (int slot = 0; slot < playersOnCourt; ++slot) {
        int turn = 0;
        for (int other = 0; other < playersOnCourt; ++other)
            turn += squad[other]->PlannedMinutes + (other < slot) > squad[slot]->PlannedMinutes;
        choosers[turn] = slot;
    }

    std::array<int, playersOnCourt> seatOf;
    std::array<bool, playersOnCourt> taken{};
    for (int slot : choosers) {
        const auto& liked = slotsByPosition[squad[slot]->Position];
        seatOf[slot] = *std::ranges::find_if(liked, [&](int seat) { return !taken[seat]; });
        taken[seatOf[slot]] = true;
    }

    for (int slot = 0; slot < playersOnCourt; ++slot)
        while (seatOf[slot] != slot) {
            const int seat = seatOf[slot];
            squad.swap(slot, seat);
            std::swap(seatOf[slot], seatOf[seat]);
        }
}

} // namespace zelvor::engine
