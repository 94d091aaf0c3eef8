/*
 * Drives a career as a loop of looking and moving: playUntil tests its goal, then step closes any
 * boxes, recognises the scene by the symbols on the screen and hands over to the handler for that
 * scene. The handlers tap the game's buttons, leave most dealings to FrontOffice and let whim_
 * choose between the ways on. The league is read straight from the app, but nothing here writes to
 * it. To quit, a handler passes on a copy of the league, against which the continued career is
 * compared.
 */
#include "journeys/career_player.h"

#include "driver/openings.h"
#include "journeys/league_audit.h"
#include "match/screens/game_day.h"
#include "season/off_season.h"
#include "season/purchases.h"
#include "season/season_end.h"

#include <fmt/format.h>

#include <stdexcept>

namespace zelvor {
namespace {

using namespace std::chrono_literals;

// The order is a priority, because scene() takes the first symbol that shows: a proposal wins over
// a hub that shows along with it. The strings are the game's own names and must match them letter
// for letter, odd spellings included.
constexpr std::pair<std::string_view, Scene> landmarks[] = {
    {"InGameStats", Scene::GameDay},
    {"FASortOptionsMC", Scene::TradeProposal},
    {"HeaderDisplay", Scene::Hub},
    {"EOYAwardsMC", Scene::Awards},
    {"NBAChampionsDisply", Scene::Champion},
    {"ProgressionMC", Scene::PlayerReport},
    {"ProgressionMCCoach", Scene::CoachReport},
    {"OffSeasonTasks", Scene::OffSeasonTask},
    {"Background2", Scene::DraftBoard},
    {"DraftHeader", Scene::DraftRoom},
};

/// Far more than a year takes, even with a stop on every result.
constexpr int mostMovesInYear = 20'000;

} // namespace

CareerPlayer::CareerPlayer(Driver& game, std::uint64_t seed, Habits habits)
    : game_(game), whim_(seed), habits_(habits) {}

Scene CareerPlayer::scene() {
    for (const auto& [symbol, scene] : landmarks)
        if (game_.shows(symbol))
            return scene;
    throw std::runtime_error("lost on a screen that ends with " + game_.items().back().path);
}

void CareerPlayer::step() {
    dismissBoxes(game_);
    const Scene here = scene();
    // A fault that arises during a game day or the draft is therefore reported at the first move
    // in another scene.
    if (here != Scene::GameDay && here != Scene::DraftRoom)
        requireSound(league());
    switch (here) {
    case Scene::Hub:
        return atHub();
    case Scene::TradeProposal:
        return answerProposal();
    case Scene::GameDay:
        return atGameDay();
    case Scene::Awards:
        return game_.tap("EOYAwardsMC.NextBtn");
    case Scene::Champion:
        return atChampion();
    case Scene::PlayerReport:
        game_.tap("ProgressionMC.NextTeam");
        return game_.tap("ProgressionMC.Advance");
    case Scene::CoachReport:
        return game_.tap("ProgressionMCCoach.Advance");
    case Scene::OffSeasonTask:
        return atTask();
    case Scene::DraftBoard:
        return game_.tap("Background2.Next");
    case Scene::DraftRoom:
        return atDraft();
    }
}

// The goal is tested before the first move, so a goal already reached costs no step.
void CareerPlayer::playUntil(const std::function<bool()>& arrived) {
    for (int moves = 0; !arrived(); ++moves) {
        const int year = league().vars.SeasonYear;
        step();
        // The limit is for one year, not for the whole call, so a career of many seasons does not
        // run into it. Only a rise of the year starts the count anew.
        if (league().vars.SeasonYear > year)
            moves = 0;
        if (moves > mostMovesInYear)
            throw std::runtime_error(fmt::format("{} never ends", year));
    }
    dismissBoxes(game_);
}

void CareerPlayer::playUntil(Scene goal) {
    playUntil([&] { return scene() == goal; });
}

void CareerPlayer::playSeasons(int seasons) {
    const auto played = [&] { return std::ssize(league().userTeam().SeasonHistory); };
    // The goal is fixed once, when the lambda is made: with 3 seasons in the history and 2 to
    // play, it stays at 5 while played() grows.
    playUntil([&, goal = played() + seasons] {
        // The prepared year matters because atHub either prepares or starts a run in one step,
        // never both. The test thus gets its turn after the roster is filled and before a game is
        // played.
        return played() >= goal && scene() == Scene::Hub &&
               preparedYear_ == league().vars.SeasonYear;
    });
}

void CareerPlayer::atHub() {
    if (game_.shows("MainMenuPersonel"))
        game_.tap("MainMenuPersonel.Btn7");
    // Prepares once a year, and again whenever the roster has become too small to play.
    if (preparedYear_ != league().vars.SeasonYear ||
        std::ssize(league().userRoster()) < minPlayersToPlay)
        return prepareSeason();
    if (!feelsLike(habits_.quit))
        return startRun();
    game_.tap("HeaderDisplay.SaveBtn");
    dismissBoxes(game_);
    // The copy is made before the restart, after which league() no longer shows what was saved.
    quitAndContinue(League(league()));
}

void CareerPlayer::prepareSeason() {
    // The order follows the menus: the roster and the scouting start from the personnel menu, and
    // Btn7 leads back to the team menu, from which the facility is reached.
    preparedYear_ = league().vars.SeasonYear;
    game_.tap("MainTeamMenu.Btn1");
    office_.fillRoster();
    office_.scoutAbroad();
    game_.tap("MainMenuPersonel.Btn7");
    office_.upgradeFacility(whim_.below(enumCount<Facility>));
}

// With the default habits, a run in the regular season is a long one in 40 of 100 cases, a tap on
// Btn7 in 30, and a short one from the schedule in 30, of which 3 are to be watched.
void CareerPlayer::startRun() {
    const bool isShort = feelsLike(habits_.shortRun);
    if (league().inPlayoffs()) {
        game_.tap("MainTeamMenu.Btn2");
        game_.tap(!isShort                   ? "PlayoffTreeMC.SimRound"
                  : feelsLike(habits_.watch) ? "PlayoffTreeMC.Watch"
                                             : "PlayoffTreeMC.Simulate");
    } else if (isShort && feelsLike(50)) {
        game_.tap("MainTeamMenu.Btn7");
    } else {
        game_.tap("MainTeamMenu.Btn2");
        // A short run moves on by 0 to 7 cards. A long one taps twice for each game of a team, so
        // 60 times in a season of 30 games.
        for (int cards = isShort ? whim_.below(8) : 2 * league().vars.GamesPerTeam; cards > 0;
             --cards)
            game_.tap("ScheduleMC.NextGame");
        game_.tap(isShort && feelsLike(habits_.watch) ? "ScheduleMC.Watch" : "ScheduleMC.Simulate");
    }
    game_.settle();
    // Must be looked at here, because the next step would begin by closing the box and the reason
    // would be lost.
    if (game_.shows("AlertPage"))
        throw std::runtime_error("no game is played: " + game_.text("AlertPage.Alert"));
}

void CareerPlayer::answerProposal() {
    ++tally_.proposals;
    if (feelsLike(30)) {
        game_.tap("FASortOptionsMC.Trade.Submit");
        game_.tap("AlertPageTrade.Done");
        dismissBoxes(game_);
    }
    // Reached both when he declines and when he has submitted. The scene is read again, since a
    // trade that went through may have left the proposal, and then there is no button to tap.
    if (scene() == Scene::TradeProposal)
        game_.tap("FASortOptionsMC.Trade.Btn5");
}

void CareerPlayer::atGameDay() {
    const GameDay& day = *game_.app().gameDay;
    if (day.state == RunState::Choice) {
        if (feelsLike(habits_.watch))
            return watchGame();
        game_.tap("InGameStats.NextGame");
    } else if (day.match.userSide && feelsLike(habits_.quit)) {
        // He taps no save here, so the check holds only if the game has stored the league as it
        // now stands.
        return quitAndContinue(League(league()));
    } else {
        if (day.ViewMyResults)
            game_.tap("InGameStats.ViewResultsBTN");
        game_.tap("InGameStats.NextGameBtnToday");
    }
    game_.settle();
}

void CareerPlayer::watchGame() {
    const GameDay& day = *game_.app().gameDay;
    ++tally_.watchedGames;
    game_.tap("InGameStats.Watch");
    game_.tap("InGameStats.GameSpeedButtons.GameSpeed3");
    game_.tap("InGameStats.ApplyCoachingStartGame");
    // The reference shows the live state, so the loop sees the game end by itself. Of the glances
    // at which nothing waits, about one in ten takes a time-out and one in ten switches the box
    // scores.
    for (int glances = 0; day.state == RunState::Live || day.waits(); ++glances) {
        if (glances > mostMovesInYear)
            throw std::runtime_error("a watched game never ends");
        if (day.waits())
            game_.tap("InGameStats.NextQuarterBtnCont");
        else if (feelsLike(20))
            game_.tap(feelsLike(50) ? "InGameStats.TimeOutButton" : "InGameStats.SwitchBoxScores");
        game_.wait(2s);
    }
    game_.settle();
}

void CareerPlayer::atChampion() {
    if (feelsLike(3 * habits_.quit))
        return quitAndContinue(League(league()));
    // Drawn only if he did not quit just now. With a quit habit of 4, he quits here in 12 of 100
    // cases, and in about 11 more keeps a copy for atTask to return to.
    if (feelsLike(3 * habits_.quit))
        atLastTitle_ = league();
    game_.tap("NBAChampionsDisply.NextBtn");
}

// Does the work of the current task, then moves on. The copy kept at the title is emptied as it is
// handed over; otherwise the off-season played anew would send him back again at the same week.
void CareerPlayer::atTask() {
    const SeasonPhase task = league().vars.SeasonPhase;
    if (task == SeasonPhase::ContractsTask)
        office_.keepExpiringPlayers();
    else if (task == SeasonPhase::StaffTask)
        office_.fillVacantPosts();
    else if (task == SeasonPhase::ScoutingTask)
        office_.scoutRookies();
    else if (inFreeAgency(task))
        office_.bidForFreeAgents();

    // The off-season saves nothing, so he finds himself back at the title.
    if (atLastTitle_ && task == SeasonPhase::FreeAgencyWeek2)
        return quitAndContinue(*std::exchange(atLastTitle_, std::nullopt));
    game_.tap("OffSeasonTasks.Next");
}

void CareerPlayer::atDraft() {
    // The other teams' picks need time, so he waits and lets the next step look again.
    if (!league().vars.UserOnClock)
        return game_.wait(800ms);
    ++tally_.picks;
    office_.draftBestRookie();
}

void CareerPlayer::quitAndContinue(League saved) {
    ++tally_.continues;
    game_.restart();
    // Continued after the last game of the finals, the career closes the season on its way to the
    // hub, as 完成 under that game's result does. Nothing draws before the close, so it draws what
    // the close of the game that continues draws.
    if (saved.playoffsStarted == PlayoffStage::EndOfYear) {
        // A copy of the generator, taken after the restart and before continuing. Closing the
        // expected league spends only the copy, so the game still has the same draws ahead of it.
        Random chance = game_.app().random;
        closeSeason(saved, chance);
    }
    continueCareer(game_, saved.vars.SaveSlotNumber);
    requireContinued(saved, league());
}

} // namespace zelvor
