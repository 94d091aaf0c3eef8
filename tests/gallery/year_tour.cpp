/*
 * Plays one year of a career by touch and pictures its screens. The walks shoot what a player must
 * go and open, while a hook that runs after each tap shoots what comes up by itself. CareerPlayer
 * plays the stretches between, up to conditions read from the app's own state. The stages must
 * keep their order, because each starts from the screen and the point in the season where the one
 * before it stopped.
 */
#include "gallery/tours.h"
#include "match/screens/game_day.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

using namespace std::chrono_literals;

// The same button opens a player, a coach, a rookie or a prospect, depending on the list that is
// open.
constexpr std::string_view profileButton = "PlayerBioSideScreen.Presentation1.BioBtn";

/// What comes up by itself in the course of a year, and what its picture is called.
constexpr std::pair<std::string_view, std::string_view> passingSights[] = {
    {"AlertList", "news-box"},
    {"AlertPage", "message-box"},
    {"FASortOptionsMC", "trade-proposal"},
    {"EOYAwardsMC", "awards"},
    {"NBAChampionsDisply", "champion"},
    {"ProgressionMC", "player-report"},
    {"ProgressionMCCoach", "coach-report"},
    {"Background2", "draft-board"},
    {"RookieBio.DraftBtn", "draft-profile"},
    {"PlayerBio.RetractOffer", "player-standing-offer"},
    {"InGameStats.PlayerStatsMC[12]", "game-long-box-score"},
};

// At most one picture a call: the first symbol in the table's order that shows. While AlertList is
// up, a call yields news-box even if EOYAwardsMC shows too, and the awards wait for a later call.
void shootPassingSights(Album& album) {
    for (const auto& [symbol, picture] : passingSights)
        if (album.game.shows(symbol))
            return album.shoot(picture);
}

void tourPlayerProfile(Album& album) {
    Driver& game = album.game;
    album.tour({{profileButton, "player-stats"},
                {"PlayerBio.Btn2", "player-perks"},
                {"PlayerBio.Btn3", "player-form"},
                {"PlayerBio.Btn4", "player-career"},
                {"PlayerBio.Btn5", "player-contract"},
                {"PlayerBio.Btn1"}});
    // Not every player need have a trait, so this pages through the roster until a badge shows.
    // The bound ends the search when nobody has one, and then the picture is left out.
    constexpr std::string_view badge = "PlayerBio.Stats.TraitMC";
    for (int passed = 0; passed < maxRosterSize && !game.shows(badge); ++passed)
        game.tap("PlayerBio.Stats.CyclePlayersPlus");
    if (game.shows(badge)) {
        const ui::Point middle = game.node(badge).boxOnCanvas().centre();
        // The picture is taken with the finger still down, and the finger must be lifted before
        // the next tap.
        game.touchDown(middle);
        album.shoot("player-trait");
        game.touchUp(middle);
    }
    game.tap("PlayerBio.Close");
}

void tourStaff(Album& album) {
    album.tour({{"MainMenuPersonel.Btn2", "staff"},
                {profileButton, "coach-stats"},
                {"CoachBio.Btn5", "coach-contract"},
                {"CoachBio.SignOrDrop.Resign", "coach-offer"},
                {"CoachBio.Btn1"},
                {"CoachBio.CoachCycle.CyclePlayersMinus", "coach-other-post"},
                {"CoachBio.Close"},
                {"MainMenuPersonel.Btn2"},
                {"StaffUnemployedBtn", "unemployed-coaches"}});
}

void tourTradeDesk(Album& album) {
    album.game.tap("MainMenuPersonel.Btn3");
    // These are bare points on the canvas, which touch whatever lies there, so they must be kept
    // in step with the layout of the desk.
    album.game.tapAt({100, 117});
    album.game.tapAt({600, 177});
    album.shoot("trade-desk");
    album.game.drag({100, 550}, -450);
    album.shoot("trade-picks");
    // Undoes the drag above, 450 back for 450, before a card in the list is tapped by name.
    album.game.drag({100, 100}, 450);
    album.tour({{"TradePlayerScroll[1].Bio", "trade-card"},
                {"PlayerSimpleBio.Close"},
                {"FASortOptions.Trade.Submit", "trade-confirmation"},
                {"AlertPageTrade.Cancel"},
                {"FASortOptions.Trade.Btn5"}});
}

void tourMarketAndDraftClass(Album& album) {
    album.tour({{"MainMenuPersonel.Btn4", "free-agents"},
                {profileButton},
                {"PlayerBio.Btn5", "player-offer"},
                {"PlayerBio.Close"},
                {"MainMenuPersonel.Btn5", "draft-class"},
                {profileButton, "rookie"},
                {"RookieBio.Close"}});
}

/// Only the season's first trip is sure to find hours left for it.
void tourWorld(Album& album) {
    Driver& game = album.game;
    album.tour({{"MainTeamMenu.Btn1"}, {"MainMenuPersonel.Btn6"}, {"WorldSelection[2]"}});
    game.wait(3s);
    album.shoot("world");
    album.tour({{"FASortOptions.Scout.Explore", "prospects"}});
    dismissBoxes(game);
    // A trip may leave no prospect to open, and a tap on a missing row would stop the tour.
    if (game.shows("RookiePlayerDisp"))
        album.tour({{profileButton, "prospect"},
                    {"ProspectBio.Btn5", "prospect-invitation"},
                    {"ProspectBio.Close"}});
    album.tour({{"FASortOptions.Scout.Btn5"}, {"MainMenuPersonel.Btn7"}});
}

void tourPages(Album& album) {
    album.tour({{"MainTeamMenu.Btn4", "statistics"},
                {"StatisticsMC.Switch", "statistics-shooting"},
                {"StatisticsMC.Leaders", "leaders"},
                {"StatisticsMC.ROY", "rookie-leaders"},
                {"StatisticsMC.Records", "records"},
                {"StatisticsMC.News", "news"},
                {"StatisticsMC.Close"}});
    // A tour only taps and shoots and closes no box by itself, so boxes are cleared before it goes
    // on.
    dismissBoxes(album.game);
    album.tour({{"MainTeamMenu.Btn5", "finances"},
                {"FinancialsMCHeader.Btn2", "jerseys"},
                {"FinancialsMCHeader.MerchandiseDisp.PrintBtn"}});
    dismissBoxes(album.game);
    album.tour({{"FinancialsMCHeader.Btn3", "jersey-sales"},
                {"FinancialsMCHeader.Btn5"},
                {"MainTeamMenu.Btn6", "facilities"},
                {"FacilitiesMC.TeamStats", "team-statistics"},
                {"FacilitiesMC.Standings", "standings"},
                {"FacilitiesMC.TeamHistory", "team-history"},
                {"FacilitiesMC.PlayerHistory", "retired-players"},
                {"FacilitiesMC.Btn5"},
                {"MainTeamMenu.Btn3", "game-plan"},
                {"SubsGamePlan.GamePlan", "defence"},
                {"SubsGamePlan.CloseSubs"}});
}

/// Lets a watched game run on, through its pauses, until `arrived`.
void watchUntil(Driver& game, const std::function<bool()>& arrived) {
    // Asks before it taps, so a pause that is itself the goal, such as a Break, is left standing
    // for the caller. Nothing here limits the wait, so the caller must name a state that the game
    // is bound to reach.
    while (!arrived()) {
        if (game.shows("InGameStats.NextQuarterBtnCont"))
            game.tap("InGameStats.NextQuarterBtnCont");
        game.wait(100ms);
    }
}

void tourGame(Album& album, CareerPlayer& player) {
    Driver& game = album.game;
    // The conditions below read the running game through this reference, so the same GameDay must
    // last until the result is shown.
    const GameDay& day = *game.app().gameDay;
    album.tour({{"MainTeamMenu.Btn2", "schedule"}, {"ScheduleMC.Watch"}});
    // Taken before settle, while the simulation can still be seen.
    album.shoot("game-simulating");
    game.settle();
    player.playUntil([&] { return day.state == RunState::Choice; });
    album.shoot("game-choice");
    album.tour({{"InGameStats.Watch", "game-tip-off"},
                {"InGameStats.GameSpeedButtons.GameSpeed3"},
                {"InGameStats.ApplyCoachingStartGame"}});
    // Needs 61 points for the home side and play in progress. Should the 61st come just before a
    // pause, the watch goes on past the pause and stops once play is live again.
    watchUntil(game,
               [&] { return day.state == RunState::Live && day.match.score(Side::Home) > 60; });
    album.shoot("game-live");
    album.tour({{"InGameStats.SwitchBoxScores", "game-second-panel"},
                {"InGameStats.SwitchBoxScores", "game-third-panel"},
                {"InGameStats.CoachingButton", "game-coaching"},
                {"SubsGamePlan.CloseSubs"}});
    watchUntil(game, [&] { return day.state == RunState::Break; });
    album.tour({{"InGameStats.SubsButton", "game-substitutions"}, {"SubsGamePlan.CloseSubs"}});
    watchUntil(game, [&] { return day.state == RunState::Result; });
    album.shoot("game-result");
}

void tourMidSeason(Album& album, CareerPlayer& player) {
    League& league = album.game.app().league;
    const auto atHub = [&] { return player.scene() == Scene::Hub; };
    // Whole-number division: with 82 games a team the walk begins once the club has played 27.
    // Each round must end at the hub, where the next tap finds its button.
    while (league.userTeam().gamesPlayed() < league.vars.GamesPerTeam / 3) {
        album.game.tap("MainTeamMenu.Btn7");
        album.game.settle();
        player.playUntil(atHub);
    }
    league.TradesPossible = false; // No proposal is to break into the walk.
    album.shoot("hub");
    tourPlayerProfile(album);
    tourPages(album);
    album.tour({{"MainTeamMenu.Btn1", "personnel"}});
    tourStaff(album);
    tourTradeDesk(album);
    tourMarketAndDraftClass(album);
    // Back out of the personnel pages, since the game is reached from the team menu.
    album.game.tap("MainMenuPersonel.Btn7");
    tourGame(album, player);
}

/// Plays out the regular season, which passes the All-Star game.
void tourAllStars(Album& album, CareerPlayer& player) {
    const App& app = album.game.app();
    // The condition also takes the picture. It may be asked many times while the squads are up,
    // but the album keeps one picture of a name. The scene is tested first, so gameDay is only
    // looked into on a game day.
    player.playUntil([&] {
        if (player.scene() == Scene::GameDay && app.gameDay->panel == LowerPanel::AllStarSquads)
            album.shoot("all-star-squads");
        return player.scene() == Scene::Awards;
    });
}

void tourPlayoffs(Album& album, CareerPlayer& player) {
    const League& league = album.game.app().league;
    // Both parts are needed: the finals may be set while another scene is still up, and the taps
    // below need the hub's buttons.
    player.playUntil([&] {
        return player.scene() == Scene::Hub && league.playoffsStarted == PlayoffStage::NBAFinals;
    });
    album.tour({{"MainTeamMenu.Btn2", "bracket"}, {"PlayoffTreeMC.Close"}});
    album.tour({{"MainTeamMenu.Btn4", "playoff-statistics"}, {"StatisticsMC.Close"}});
}

void tourOffSeason(Album& album, CareerPlayer& player) {
    constexpr std::pair<SeasonPhase, std::string_view> tasks[] = {
        {SeasonPhase::RetiredTask, "retirements"},
        {SeasonPhase::ContractsTask, "expiring-contracts"},
        {SeasonPhase::StaffTask, "staff-market"},
        {SeasonPhase::ScoutingTask, "scouting"},
        {SeasonPhase::FreeAgencyWeek2, "free-agency"}};
    const GameVariables& vars = album.game.app().league.vars;
    // Asked again and again as the off-season is played, and shoots whatever stage it meets. Boxes
    // go first, so that the scene is read, and pictured, without them. The draft gives two
    // pictures, one while the user is on the clock and one while others pick.
    player.playUntil([&] {
        dismissBoxes(album.game);
        const Scene scene = player.scene();
        for (const auto& [phase, picture] : tasks)
            if (scene == Scene::OffSeasonTask && vars.SeasonPhase == phase)
                album.shoot(picture);
        if (scene == Scene::DraftRoom)
            album.shoot(vars.UserOnClock ? "draft-own-pick" : "draft-room");
        return scene == Scene::Hub;
    });
}

} // namespace

void tourYear(Album& album, CareerPlayer& player) {
    // Set before the first walk, so that it covers the whole year. It only looks and shoots,
    // without tapping, so it cannot set itself off.
    album.game.afterTap = [&album](std::string_view, Duration) { shootPassingSights(album); };
    tourWorld(album);
    tourMidSeason(album, player);
    tourAllStars(album, player);
    // The hook runs only after a tap, so what stands on the screen when play stops is looked at
    // once more.
    shootPassingSights(album);
    tourPlayoffs(album, player);
    // The playoff walk ends at the hub, which is also where the off-season walk stops. Without
    // playing on to the champion first, that walk would end at once, with none of its pictures.
    player.playUntil(Scene::Champion);
    shootPassingSights(album);
    tourOffSeason(album, player);
    // The hook holds a reference to the album but is kept by the driver, so it is taken off before
    // the album can go.
    album.game.afterTap = {};
}

} // namespace zelvor
