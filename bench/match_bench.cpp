#include "data/names.h"
#include "development/game_modifiers.h"
#include "league/factory.h"
#include "league/moves.h"
#include "league/new_game.h"
#include "match/booking.h"
#include "match/engine.h"
#include "platform/random.h"
#include "support/sample_league.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace zelvor {
namespace {

League newCareer(Random& random) {
    const NamePools names = builtInNames();
    League league;
    league.vars.GamesPerTeam = 80;
    StartNewSeason(league, LoadFactoryData(names, random), names, random);
    return league;
}

/// Plays the schedule's games between computer teams, round and round, and books nothing.
class Exhibitions {
public:
    Exhibitions() {
        std::erase_if(league_.Schedule, [&](const ScheduleEntry& row) {
            return row.involves(league_.vars.UserTeamId);
        });
    }

    void playOne() {
        int& row = league_.vars.NextGameIndex;
        row = (row + 1) % std::ssize(league_.Schedule);
        setUpGame(league_, random_, match_);
        playToBuzzer(league_, random_, match_);
        for (Side side : bothSides)
            for (PlayerId id : match_.lineup(side)) {
                undoGameModifiers(league_.player(id));
                league_.player(id).InjuryGames = 0;
            }
    }

    std::uint64_t drawsPerGame() {
        constexpr int games = 1000;
        const Random before = random_;
        for (int game = 0; game < games; ++game)
            playOne();
        return random_.drawsSince(before) / games;
    }

private:
    Random random_{1};
    League league_ = newCareer(random_);
    Match match_;
};

/// From the set-up to the final buzzer. The target is 10,000 a second.
void ComputerGame(benchmark::State& state) {
    Exhibitions exhibitions;
    state.counters["draws"] = static_cast<double>(exhibitions.drawsPerGame());
    for ([[maybe_unused]] auto round : state)
        exhibitions.playOne();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ComputerGame)->Unit(benchmark::kMicrosecond);

/// The floor under `ComputerGame`: as many random numbers, and nothing else.
void DrawsOfOneGame(benchmark::State& state) {
    const std::uint64_t draws = Exhibitions().drawsPerGame();
    Random random(1);
    for ([[maybe_unused]] auto round : state)
        for (std::uint64_t draw = 0; draw < draws; ++draw)
            benchmark::DoNotOptimize(random.uniform());
    state.counters["draws"] = static_cast<double>(draws);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DrawsOfOneGame)->Unit(benchmark::kMicrosecond);

/// A simulated game between two clubs of 15, the most that the rotation chooses among, of players
/// who have never played and whom nobody can score against. Only the engine's last resort ends it,
/// in the 20th overtime, after the rotation has looked at every five of each club at every step of
/// the overtimes before. The target is a second.
void GameThatOnlyTheLastResortEnds(benchmark::State& state) {
    League start = sampleLeague();
    for (TeamId club : {0, 1}) {
        for (TeamId other = 2; start.rosterSize(club) < maxRosterSize; ++other)
            movePlayer(start, start.roster(other).back(), club);
        for (PlayerId id : start.roster(club)) {
            start.player(id).Statline = {};
            start.player(id).Defence = 100;
        }
    }
    start.Schedule.front() = {0, 1};
    Random random(1);
    int overtimes = 0;
    for ([[maybe_unused]] auto round : state) {
        League league = start;
        Match match;
        setUpGame(league, random, match);
        playToBuzzer(league, random, match);
        overtimes = match.clock.OTVariable;
    }
    state.counters["overtimes"] = overtimes;
}
BENCHMARK(GameThatOnlyTheLastResortEnds)->Unit(benchmark::kMillisecond);

/// Eighty games a team, with all their booking and the players' development.
void RegularSeason(benchmark::State& state) {
    Random random(1);
    const League start = newCareer(random);
    for ([[maybe_unused]] auto round : state) {
        League league = start;
        Match match;
        while (playNextGame(league, random, match) == SetUpResult::Ready) {
        }
    }
}
BENCHMARK(RegularSeason)->Unit(benchmark::kMillisecond);

/// Growth, traits and bookkeeping over a season, as a share of the engine's time. The target is 1
/// or less.
void BookingAgainstEngine(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Random random(1);
    const League start = newCareer(random);
    std::chrono::duration<double> playing{}, booking{};
    for ([[maybe_unused]] auto round : state) {
        League league = start;
        Match match;
        while (setUpGame(league, random, match) == SetUpResult::Ready) {
            const auto tipOff = Clock::now();
            playToBuzzer(league, random, match);
            const auto buzzer = Clock::now();
            bookGame(league, random, match);
            playing += buzzer - tipOff;
            booking += Clock::now() - buzzer;
        }
    }
    state.counters["share"] = booking / playing;
}
BENCHMARK(BookingAgainstEngine)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelvor
