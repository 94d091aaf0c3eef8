// How long the slowest taps of a year take to be answered and painted, at 1440 x 960 pixels.
#include "journeys/career_player.h"
#include "long_career.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <thread>

namespace zelvor {
namespace {

using Clock = std::chrono::steady_clock;

/// Nobody taps the hub in the instant that it appears.
constexpr std::chrono::milliseconds firstLook{500};

/// The screens that the career's player has no reason to open, from the hub and back to it.
constexpr std::string_view sightseeing =
    "MainTeamMenu.Btn3 SubsGamePlan.GamePlan SubsGamePlan.CloseSubs "
    "MainTeamMenu.Btn4 StatisticsMC.Switch StatisticsMC.RightArrow StatisticsMC.Leaders "
    "StatisticsMC.LeadersDisplay.ast StatisticsMC.ROY StatisticsMC.Records StatisticsMC.News "
    "StatisticsMC.Close "
    "MainTeamMenu.Btn5 FinancialsMCHeader.Btn2 FinancialsMCHeader.Btn3 FinancialsMCHeader.Btn5 "
    "MainTeamMenu.Btn6 FacilitiesMC.TeamStats FacilitiesMC.Standings FacilitiesMC.CycleMenu.Next "
    "FacilitiesMC.TeamHistory FacilitiesMC.PlayerHistory FacilitiesMC.CycleMenu.Prev "
    "FacilitiesMC.Btn5 "
    "MainTeamMenu.Btn1 PlayerBioSideScreen.Presentation1.BioBtn PlayerBio.Btn2 PlayerBio.Btn3 "
    "PlayerBio.Btn4 PlayerBio.Btn5 PlayerBio.Btn1 PlayerBio.Stats.CyclePlayersPlus PlayerBio.Close "
    "MainMenuPersonel.Btn2 StaffUnemployedBtn MainMenuPersonel.Btn4 FreeAgentsMCnD.plus2 "
    "MainMenuPersonel.Btn5 MainMenuPersonel.Btn3 FASortOptions.Trade.plus1 "
    "FASortOptions.Trade.Btn5 MainMenuPersonel.Btn7";

struct Tap {
    std::string path;
    double milliseconds;
};

std::filesystem::file_time_type lastWrite(const std::filesystem::path& folder) {
    auto latest = std::filesystem::file_time_type::min();
    for (const auto& file : std::filesystem::directory_iterator(folder))
        latest = std::max(latest, file.last_write_time());
    return latest;
}

void seeTheSights(Driver& game) {
    for (const auto word : std::views::split(sightseeing, ' ')) {
        game.tap(std::string_view(word.begin(), word.end()));
        if (game.shows("FASortOptionsMC"))
            game.tap("FASortOptionsMC.Trade.Btn5");
    }
}

/// Every tap of a year but those that save. Games are played after a tap, not in it.
std::vector<Tap> tapsOfSeason(std::int64_t season) {
    CareerInSeason career(season);
    Driver& game = career.game;
    const League& league = game.app().league;
    std::vector<Tap> taps;
    auto written = lastWrite(career.store.path());
    game.paint();
    std::this_thread::sleep_for(firstLook);
    game.afterTap = [&](std::string_view path, Duration took) {
        const auto answered = Clock::now();
        game.paint();
        const std::chrono::duration<double, std::milli> total = took + (Clock::now() - answered);
        if (const auto now = lastWrite(career.store.path()); std::exchange(written, now) == now)
            taps.push_back({std::string(path), total.count()});
    };

    CareerPlayer player(game, 1, {.shortRun = 100, .watch = 10, .quit = 0});
    const auto playUntil = [&](auto arrived) {
        player.playUntil([&] {
            game.paint(); // what timers have put up is not the next tap's work
            written = lastWrite(career.store.path());
            return player.scene() == Scene::Hub && arrived();
        });
    };
    playUntil([&] { return league.userTeam().gamesPlayed() >= league.vars.GamesPerTeam / 4; });
    seeTheSights(game);
    playUntil([&, year = league.vars.SeasonYear] { return league.vars.SeasonYear > year; });
    return taps;
}

/// The same year is played three times, each from a fresh start, and every tap counts with its
/// median. The target for the slowest is 16 ms.
void SlowestTap(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        std::vector<Tap> taps = tapsOfSeason(state.range());
        const std::vector<Tap> second = tapsOfSeason(state.range()),
                               third = tapsOfSeason(state.range());
        if (second.size() != taps.size() || third.size() != taps.size())
            return state.SkipWithError("the three years differ");
        for (std::size_t index = 0; index < taps.size(); ++index) {
            const auto [least, most] =
                std::minmax(second[index].milliseconds, third[index].milliseconds);
            taps[index].milliseconds = std::clamp(taps[index].milliseconds, least, most);
        }
        std::ranges::sort(taps, std::greater{}, &Tap::milliseconds);

        state.SetIterationTime(taps.front().milliseconds / 1000);
        state.counters["taps"] = static_cast<double>(taps.size());
        state.counters["median_ms"] = taps[taps.size() / 2].milliseconds;
        std::string slowest;
        for (const auto& [path, milliseconds] : taps | std::views::take(8))
            slowest += fmt::format("\n    {:5.1f} ms  {}", milliseconds, path);
        state.SetLabel(slowest);
    }
}
BENCHMARK(SlowestTap)
    ->ArgName("season")
    ->Arg(1)
    ->Arg(50)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelvor
