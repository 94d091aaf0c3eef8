#include "match/engine/rotation.h"

#include "match/engine/court_odds.h"
#include "match/game_clock.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace zelvor::engine {
namespace {

using enum CourtPosition;

constexpr int injuryThatEndsGame = 3;
constexpr int closerMinutes = 30;              ///< Who is planned for more finishes the game.
constexpr int anyMinutes = minutesPerGame + 1; ///< More than anyone is planned for.
constexpr int callRounds = 5;                  ///< How often each candidate draws for a place.
constexpr double claimDraws = 400;             ///< His draw is below this.

// Levels of `Energy`.
constexpr double freshAbove = 90;     ///< Fit to come in.
constexpr double windedBelow = 85;    ///< May be rested.
constexpr double wearyBelow = 65;     ///< Is rested three times as readily.
constexpr double exhaustedBelow = 50; ///< Even the end of the bench has a fair claim to his place.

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

/// Those who could replace the player at `slot`, best first: the fitting positions, or else
/// anyone. The list holds until the next call.
std::span<Candidate> candidatesFor(Squad& squad, int slot) {
    std::size_t count = 0;
    const auto addBench = [&](auto fits) {
        for (int place = playersOnCourt; place < squad.size(); ++place) {
            squad.candidates[count].place = place;
            const bool fitting = fits(squad[place]->Position), able = canComeIn(squad[place]);
            count += fitting & able;
        }
    };
    if (slot < playersOnCourt) {
        const StandIns& standIns = standInsBySlot[slot];
        for (CourtPosition wanted : std::span(standIns.positions).first(standIns.count))
            addBench([wanted](CourtPosition position) { return position == wanted; });
    }
    if (count == 0)
        addBench([](CourtPosition) { return true; });
    return std::span(squad.candidates).first(count);
}

/// A closer is sure to come in late in the game. Anyone else must be fresh, and claims by his
/// planned minutes, half as much again for a player of his own position.
double claimToPlay(const Entrant& candidate, const Entrant& player, const GameClock& clock) {
    const int planned = candidate->PlannedMinutes;
    if (clock.inLastPeriod() && clock.gameMins < 7 && planned > closerMinutes)
        return claimDraws;
    const double samePosition = 1 + 0.5 * (candidate->Position == player->Position);
    const bool fresh = candidate->Energy > freshAbove;
    return fresh * std::max(planned * samePosition, player->Energy < exhaustedBelow ? 30.0 : 4.0);
}

void offerRest(Court& court, Squad& squad, int slot) {
    const std::span<Candidate> candidates = candidatesFor(squad, slot);
    for (Candidate& candidate : candidates)
        candidate.claim = claimToPlay(squad[candidate.place], squad[slot], court.match.clock);
    for (int round = 0; round < callRounds; ++round)
        for (const Candidate& candidate : candidates)
            if (court.random.real(0, claimDraws) < candidate.claim)
                return squad.swap(slot, candidate.place);
}

/// A bit for each place on the court whose player may be rested now. The processor could not
/// foresee branches on these tests, so there are none.
unsigned restablePlaces(const Squad& squad, const GameClock& clock) {
    const int alwaysBelow = clock.gameQuarter == PeriodName::Fourth ? anyMinutes
                            : clock.inOvertime()                    ? 18
                                                                    : 10;
    const int neverAbove = clock.inLastPeriod() && clock.gameMins < 6 ? closerMinutes : anyMinutes;
    unsigned places = 0;
    for (int slot = 0; slot < playersOnCourt; ++slot) {
        const int planned = squad[slot]->PlannedMinutes;
        const bool winded = squad[slot]->Energy < windedBelow;
        places |= ((winded | (planned < alwaysBelow)) & (planned <= neverAbove)) << slot;
    }
    return places;
}

std::optional<int> whoNeedsRest(Court& court, const Squad& squad) {
    for (unsigned places = restablePlaces(squad, court.match.clock); places; places &= places - 1) {
        const int slot = std::countr_zero(places);
        const Entrant& player = squad[slot];
        const int draws = player->Energy < wearyBelow ? 100 : 300;
        if (minutesPerGame - player->PlannedMinutes > court.random.real(0, draws))
            return slot;
    }
    return std::nullopt;
}

} // namespace

void SubThisPlayerNow(Squad& squad, int slot) {
    if (const std::span<Candidate> candidates = candidatesFor(squad, slot); !candidates.empty())
        squad.swap(slot, candidates.front().place);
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
    while (const std::optional<int> slot = whoNeedsRest(court, squad)) {
        offerRest(court, squad, *slot);
        AutoOrderTopFive(squad);
    }
}

void keepAScoringFive(Court& court, Squad& squad) {
    const PossessionOdds odds = oddsAgainst(court, squad);
    const double now = odds.chance(attackersOf(court, squad));
    if (now >= leastScoringChance)
        return;

    // What each of those who may play brings to any five.
    struct Prospect {
        int place;
        double keepsBall, throws, shots, value;
    };
    std::vector<int> places;
    for (int place = 0; place < squad.size(); ++place)
        if (place < playersOnCourt || canComeIn(squad[place]))
            places.push_back(place);
    keepTheBestShooters(places, [&](int place) {
        const PlayerRecord& player = *squad[place].record;
        StatLine line = player.Statline;
        if (const auto& plain = player.HotSaved)
            std::tie(line.TwoPointAttempts, line.ThreePointAttempts, line.TwoPointPct,
                     line.ThreePointPct) =
                std::tie(plain->TwoPointAttempts, plain->ThreePointAttempts, plain->TwoPointPct,
                         plain->ThreePointPct);
        return line;
    });
    std::vector<Prospect> prospects;
    for (int place : places) {
        const Attacker attacker = attackerOf(court, squad, squad[place]);
        prospects.push_back({place, odds.keepsBall(attacker), attacker.throws, attacker.shots,
                             odds.shotValue(attacker)});
    }

    std::array<int, playersOnCourt> best{};
    double bestChance = now;
    forEachFive(
        static_cast<int>(prospects.size()), [&](const std::array<int, playersOnCourt>& five) {
            std::array<double, playersOnCourt> shots, values;
            double keepBall = 1, throws = 0;
            for (int slot = 0; slot < playersOnCourt; ++slot) {
                const Prospect& prospect = prospects[five[slot]];
                keepBall *= prospect.keepsBall;
                throws += prospect.throws;
                shots[slot] = prospect.shots;
                values[slot] = prospect.value;
            }
            if (const double chance =
                    odds.chance(keepBall, throws, PossessionOdds::courtShare(shots, values));
                chance > bestChance) {
                bestChance = chance;
                best = five;
            }
            return true;
        });
    if (bestChance == now)
        return;

    // The chosen who stand on the bench take the places of those who are not chosen.
    std::array<bool, playersOnCourt> staying{};
    std::vector<int> comingIn;
    for (int index : best)
        if (const int place = prospects[index].place; place < playersOnCourt)
            staying[place] = true;
        else
            comingIn.push_back(place);
    for (int slot = 0; slot < playersOnCourt; ++slot)
        if (!staying[slot]) {
            squad.swap(slot, comingIn.back());
            comingIn.pop_back();
        }
    AutoOrderTopFive(squad);
}

void AutoOrderTopFive(Squad& squad) {
    if (std::exchange(squad.seated, true))
        return;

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
