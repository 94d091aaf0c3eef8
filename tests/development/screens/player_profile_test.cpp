/*
 * Drives the player profile through taps, touches and drags, and reads back what its fields show.
 * The constructor starts a career, after which a test prepares records in the league and opens the
 * profile, either from the hub or over a list it has built itself. Most field paths are relative
 * to the profile's own node. Since the screen reads the same league the tests hold references
 * into, they also check what viewing may change and what it must leave alone.
 */
#include "driver/screen_test.h"
#include "league/moves.h"
#include "league/ratings.h"
#include "personnel/team_change.h"
#include "shell/person_rows.h"
#include "shell/routes.h"

namespace zelvor {
namespace {

class PlayerProfile : public ScreenTest {
protected:
    PlayerProfile() { startCareer(game); }

    // Returns a reference into the league, so whatever a test sets here before opening the profile
    // is what the screen will show.
    PlayerRecord& starter(int place = 0) { return league().player(league().userRoster()[place]); }
    void openFromHub() { game.tap("PlayerBioSideScreen.Presentation1.BioBtn"); }

    /// Opens the first of these players over a list of them all.
    void openOver(const std::vector<PlayerId>& ids) {
        // The profile steps through the rows of this list, so old rows have to go first. The
        // selection must then name the same player as row 0, and the list must not be empty
        // because its first entry is read.
        app().screen.ClearDisplayArray1();
        for (PlayerId id : ids)
            DisplayPlayer(app(), id);
        app().selection.PID = ids.front();
        app().selection.row = 0;
        ShowPlayerProfile(app());
    }

    void tap(const std::string& path, int times = 1) {
        while (times-- > 0)
            game.tap("PlayerBio." + path);
    }
    bool shows(const std::string& path) { return game.shows("PlayerBio." + path); }

    /// The texts of some fields, with "|" between them.
    std::string read(const std::string& panel, std::initializer_list<const char*> names) {
        std::string texts;
        for (const char* name : names)
            texts += "|" + game.text("PlayerBio." + panel + name);
        // Drops the bar before the first text. At least one name is needed, as substr(1) throws on
        // an empty string.
        return texts.substr(1);
    }
};

TEST_F(PlayerProfile, ShowsHisSeasonAndLeavesNothingOfItToTheNextPlayer) {
    PlayerRecord& player = starter();
    // Over 4 games the 14 points give 3.5 and the 10 rebounds 2.5. Without an attempt from three
    // there is no percentage to show, hence the dashes below.
    player.Season = {.FieldGoalAttempts = 100,
                     .FieldGoalsMade = 5,
                     .FreeThrowAttempts = 4,
                     .FreeThrowsMade = 4,
                     .OffensiveRebounds = 3,
                     .DefensiveRebounds = 7,
                     .Points = 14,
                     .Games = 4};
    player.InjuryName = "扭伤";
    player.InjuryGames = 3;
    player.NewTraitCount = 1;
    player.Morale = 104;
    RatingsToStatLine(player, Rating::DefRebounding, 50);
    openFromHub();
    EXPECT_EQ(read("Stats.", {"PPG", "REB", "FGM", "FGP", "TPP", "FTP", "Injury"}),
              "3.5|2.5|5|.050|--|1.000|扭伤, 3 场比赛");
    // The display stops at 100 while the record keeps its 104. The second field of each pair is
    // the shown value plus 100.
    EXPECT_EQ(read("", {"MoraleDisp", "Morale", "ReboundingDisp", "Rebounding"}), "100|200|50|150");
    EXPECT_EQ(player.Morale, 104);
    // Looking at the profile marks his new traits as seen.
    EXPECT_EQ(player.NewTraitCount, 0);

    tap("Stats.CyclePlayersPlus");
    EXPECT_EQ(read("", {"Name"}), starter(1).FirstName + " " + starter(1).LastName);
    // The next player has no games and no injury, so anything left over from the first would show
    // up here.
    EXPECT_EQ(read("Stats.", {"PPG", "FGM", "FTP", "Injury"}), "--|--|--|");

    // A tap outside the profile closes it, and the selection stays with the player shown last.
    game.tapAt({3, 3});
    EXPECT_FALSE(game.shows("PlayerBio"));
    EXPECT_EQ(app().selection.PID, starter(1).PlayerId);
}

TEST_F(PlayerProfile, StepsWrapPassOverStaffAndOpenFreshTalks) {
    starter(1).TenureTeamId = league().vars.UserTeamId;
    starter(1).TenureGames = 90;
    openOver({starter(0).PlayerId, starter(1).PlayerId, starter(2).PlayerId});
    // Turns a row of the list into a staff row by its position label, which is what the stepping
    // goes by.
    const auto makeStaff = [&](int row) {
        app().screen.ArrayDisp1.at<RosterPlayerDisp>(row).Position.set("HC");
    };
    makeStaff(2);
    league().vars.OfferedYears = 5;

    // Back from row 0 wraps to row 2, which is staff, and so goes on to row 1. Arriving there
    // works out his veteran rights from his 90 games and puts the offered years back to 3.
    tap("Stats.CyclePlayersMinus");
    EXPECT_EQ(app().selection.row, 1);
    EXPECT_TRUE(starter(1).VeteranRights);
    EXPECT_EQ(league().vars.OfferedYears, 3);
    tap("Stats.CyclePlayersPlus");
    EXPECT_EQ(app().selection.row, 0);

    makeStaff(0);
    makeStaff(1);
    // Now all three rows are staff. The search has to end after a full round and keep the present
    // player, not loop for ever.
    tap("Stats.CyclePlayersPlus");
    EXPECT_EQ(app().selection.PID, starter(0).PlayerId);
}

TEST_F(PlayerProfile, ABadgeExplainsItsTraitWhileItIsHeld) {
    // Clearing the sample's traits first makes the three badges below the complete set.
    starter().Traits = {};
    for (Trait trait : {Trait::Showman, Trait::MovieStar, Trait::SkipsPractice})
        starter().Traits[trait] = 1;
    openFromHub();
    EXPECT_EQ(read("Stats.", {"TraitMC[0].Btn.Info", "TraitMC[1].Btn.Info", "TraitMC[2].Btn.Info"}),
              "MS|PR|SP");

    const ui::Point badge = game.node("PlayerBio.Stats.TraitMC[2]").boxOnCanvas().centre();
    game.touchDown(badge);
    EXPECT_EQ(game.text("TraitInfoMC.Title"), "华丽的表演");
    EXPECT_EQ(game.text("TraitInfoMC.Lasts"), "永久");
    game.touchUp(badge);
    EXPECT_FALSE(game.shows("TraitInfoMC"));

    // Letting go away from the badge does not close the explanation, so the next tap on a tab has
    // to.
    game.touchDown(badge);
    game.touchUp({100, 300});
    EXPECT_TRUE(game.shows("TraitInfoMC"));
    tap("Btn2");
    EXPECT_FALSE(game.shows("TraitInfoMC"));
}

TEST_F(PlayerProfile, PerksAreSoldWhileTheFundsLast) {
    league().vars.TeamFunds = 0.045;
    openFromHub();
    tap("Btn2");
    // Two purchases of 3 games each stack to 6 and leave too little money for the other perk.
    tap("Perks.Btn7", 2);
    tap("Perks.Btn2");
    EXPECT_EQ(read("Perks.", {"Games7", "Games2"}), "6 games|0 games");
    EXPECT_EQ(game.text("AlertPage.Alert"), "你没有购买这个足够的 Perk.");
}

TEST_F(PlayerProfile, TheFormTabGraphsASeasonWithoutChangingIt) {
    // The last value lies above 100 on purpose. The screen caps it, so the change reads 100 - 97.5
    // = +2.5 and not +5.5.
    starter().History[Rating::InsideAttempts] = {97.5, 60, 103};
    starter().History[Rating::BallSecurity] = std::vector(45, 50.0);
    starter().History[Rating::BallSecurity].back() = 49.99;
    const auto histories = starter().History;
    openFromHub();
    tap("Btn3");
    EXPECT_EQ(read("Form.", {"Stats", "Rating", "Disp1", "Disp3"}), "篮下投篮|100|97.5|+2.5");
    // A bar is 3.5 high for each point: 60 gives 210, and the capped 100 gives 350.
    EXPECT_EQ(game.node("PlayerBio.Form.PlayerBar[1]").box(), ui::Rect(15, 140, 15, 210));
    EXPECT_EQ(game.node("PlayerBio.Form.PlayerBar[2]").box().h, 350);

    // Back from the first rating wraps to the last one. Its change of -0.01 rounds to zero but
    // keeps its sign.
    tap("Form.minus1");
    EXPECT_EQ(read("Form.", {"Stats", "Disp3"}), "Ball Security|-0.0");
    // A bar is 15 wide in a short history; 45 of them must narrow to 10 to end at 450.
    EXPECT_EQ(game.node("PlayerBio.Form.PlayerBar[44]").box().right(), 450);
    tap("Form.Btn1", 2);
    EXPECT_EQ(read("Form.", {"Stats", "Disp3"}), "外线投篮|0.0");
    // With a single entry in the history there is one bar and no change.
    EXPECT_FALSE(shows("Form.PlayerBar[1]"));
    // Capping must happen on the way to the screen and not in the stored history.
    EXPECT_EQ(starter().History, histories);
}

TEST_F(PlayerProfile, ARookieHasNoFormTabUntilHisFirstSeasonOrAChangeOfTeams) {
    PlayerRecord& rookie = starter();
    for (auto& history : rookie.History)
        history.clear();
    rookie.HasTraining = false;
    openOver({rookie.PlayerId});
    // The tab refuses to open, so the statistics stay in view.
    tap("Btn3");
    EXPECT_TRUE(shows("Stats"));
    EXPECT_FALSE(shows("Form"));

    // Traded before the season: his new team's training applies to him at once.
    movePlayer(league(), rookie.PlayerId, 4);
    ResetPlayersVars(league(), rookie.PlayerId);
    openOver({rookie.PlayerId});
    tap("Btn3");
    EXPECT_TRUE(shows("Form"));
    // The empty part between the bars is his first rating value: he has training now but still no
    // history.
    EXPECT_EQ(read("Form.", {"Stats", "Disp1", "Training"}), "篮下投篮||正常水平的训练");
}

TEST_F(PlayerProfile, TrainingStopsAtTheEndsOfALevelAndAtTheLoadHeCanBear) {
    openFromHub();
    tap("Btn3");
    const auto training = [&] { return read("Form.", {"Level", "Training", "Disp"}); };
    EXPECT_EQ(training(), "2|正常水平的训练|+0");
    // Each of three ratings goes from level 2 to 5 and ignores the fourth tap, which brings the
    // load to -9. On the fourth rating one more level reaches -10, so two of its three taps have
    // no effect.
    for (int rating = 0; rating < 3; ++rating) {
        tap("Form.Btn2", 4);
        tap("Form.Btn1");
    }
    tap("Form.Btn2", 3);
    EXPECT_EQ(training(), "3|高水平的训练|-10");
    // Three taps bring level 3 down to 0 and give back 3 of the load, from -10 to -7; the other
    // two do nothing.
    tap("Form.minus", 5);
    EXPECT_EQ(training(), "0|不训练|-7");
}

TEST_F(PlayerProfile, ALongCareerOpensOnItsNewestSeasonsAndDragsToTheOlder) {
    // The first of the nine seasons gets team -1, which is shown as a year without a club.
    for (int year = 2016; year < 2025; ++year)
        starter().Career.push_back({.Points = 2415,
                                    .Rebounds = 988,
                                    .Assists = 804,
                                    .Steals = 160,
                                    .Blocks = 88,
                                    .Turnovers = 240,
                                    .FieldGoalsMade = 1000,
                                    .FieldGoalAttempts = 2200,
                                    .ThreePointersMade = 208,
                                    .ThreePointAttempts = 604,
                                    .FreeThrowsMade = 408,
                                    .FreeThrowAttempts = 408,
                                    .Games = 80,
                                    .TeamId = year - 2017,
                                    .Year = year});
    starter().High[RecordStat::Assists] = 14;
    starter().PlayoffHigh[RecordStat::Points] = 41;
    starter().Origin = {"USA", "Ohio", "Dayton"};
    openFromHub();
    tap("Btn4");
    // The 14 assists are a regular season high and the 41 points a playoff high; the dashes stand
    // for a playoff high he does not have yet.
    EXPECT_EQ(read("Career.", {"CAST", "AST", "PTS", "From"}), "14|--|41|Dayton, Ohio, USA");
    const ui::RowList& rows = app().screen.ArrayDisp3;
    EXPECT_FALSE(rows[1].visible());
    EXPECT_EQ(rows[8].box().y, 540);

    // The list opens at its end, so the oldest row comes into view only after this drag. Its
    // figures are 2415 / 80 = 30.2 points and 1000 / 2200 = .455.
    game.drag({600, 380}, 150);
    EXPECT_EQ(game.text("PlayerStatsBioCareerStats[0].player"), "2016 自由球员");
    EXPECT_EQ(game.text("PlayerStatsBioCareerStats[0].FGP"), ".455");
    EXPECT_EQ(game.text("PlayerStatsBioCareerStats[0].PTS"), "30.2");
    tap("Close");
    // Closing has to empty the rows, which belong to the app and not to this profile.
    EXPECT_TRUE(rows.empty());
}

TEST_F(PlayerProfile, AFreeAgentCannotBeTrainedButTheOfferToHimCanBeRetracted) {
    PlayerRecord& agent = league().player(league().FreeAgents[0]);
    agent.ContractYears = 0;
    agent.OfferTeam = league().vars.UserTeamId;
    // His offer is the whole of the pending wages, so retracting it must bring them to zero.
    agent.OfferSalary = league().vars.PendingOfferWages = 2.32875;
    agent.Morale = 50;
    openOver({agent.PlayerId});
    EXPECT_FALSE(shows("Btn2"));
    tap("Btn3");
    EXPECT_TRUE(shows("Form.Btn1"));
    // The buttons that step through the ratings stay; those that change the training are gone.
    EXPECT_FALSE(shows("Form.Btn2") || shows("Form.minus"));

    tap("Btn5");
    EXPECT_EQ(read("RetractOffer.", {"Contract"}),
              "你可以收回你对这个球员的提议: 2.32875每年百万美元.");
    tap("RetractOffer.Retract");
    EXPECT_EQ(game.text("AlertPage.Title"), "收回要约");
    // Retracting also upsets him: his morale falls from 50 to a displayed 1.
    EXPECT_EQ(read("", {"Contract", "MoraleDisp"}), "合同到期|1");
    EXPECT_FALSE(shows("RetractOffer"));
    EXPECT_EQ(agent.SignDesire, 65);
    EXPECT_EQ(league().vars.PendingOfferWages, 0);
}

TEST_F(PlayerProfile, ARetiredPlayerHasACareerButNoContractTab) {
    const PlayerId id = league().roster(4)[0];
    movePlayer(league(), id, outOfLeague);
    league().player(id).RetiredYear = 2016;
    openOver({id});
    tap("Btn3");
    EXPECT_TRUE(shows("Form"));
    tap("Btn4");
    tap("Btn5");
    EXPECT_TRUE(shows("Career"));
    // The refused tap must not move the highlight either.
    EXPECT_TRUE(game.node("PlayerBio.Btn4.CareerBtn").glowing());
}

} // namespace
} // namespace zelvor
