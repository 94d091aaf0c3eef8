#include "editor/import.h"
#include "league/check.h"
#include "league/new_game.h"
#include "match/engine.h"
#include "platform/random.h"
#include "support/roster_lines.h"
#include "support/sample_league.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace zelvor {
namespace {

using Lines = std::vector<std::string>;

class Import : public testing::Test {
protected:
    std::optional<DefaultLeague> import(std::string_view text) {
        const auto file = parseRosterFile(text);
        auto result = file ? importRoster(*file, defaults, random) : std::nullopt;
        if (result) {
            EXPECT_THAT(checkLeague(*result), testing::IsEmpty());
        }
        return result;
    }

    DefaultLeague defaults = sampleDefaults();
    Random random{1};
};

std::string replaced(std::string line, std::string_view from, std::string_view to) {
    return line.replace(line.find(from), from.size(), to);
}

TEST_F(Import, ATeamLineRenamesItsRowAndClearsItsLogo) {
    defaults.team(0).LogoImage = defaults.team(2).LogoImage = defaults.NewFranchiseLogo = Bytes{1};
    defaults.team(2).MapPosition = {};
    const auto league = import(rosterText({teamLine("Gales", "http://a/b"),
                                           replaced(teamLine("Firs"), "Pacific", "Polar")}))
                            .value();
    const TeamRecord& team = league.team(0);
    EXPECT_EQ(teamName(team), "Harbor Gales");
    EXPECT_EQ(std::tie(team.Country, team.ArenaName, team.ArenaCapacity, team.LogoUrl),
              std::tuple("USA", "Dome", 18000, "http://a/b"));
    EXPECT_EQ(team.LocationText, "Old Harbor, Maine");
    EXPECT_EQ(team.Division, Division::Pacific);
    EXPECT_EQ(team.LogoImage, std::nullopt);
    EXPECT_EQ(league.team(1).Division, Division::Atlantic);
    EXPECT_EQ(league.team(2).LogoImage, Bytes{1});
    EXPECT_EQ(league.team(2).MapPosition, (MapPoint{865, 283}));
    EXPECT_EQ(league.NewFranchiseLogo, Bytes{1});
    EXPECT_EQ(import(rosterText({"NewFranchiseLogo"})).value().NewFranchiseLogo, std::nullopt);
}

TEST_F(Import, PlayersAreValuedWithoutBoundsAndNobodyIsDropped) {
    Lines lines{playerLine("-1"), replaced(playerLine("5"), ",24,", ",200,"),
                replaced(playerLine("5"), ",1.5,", ",20,")};
    lines.resize(5, playerLine("5"));
    const auto league = import(rosterText(lines)).value();
    const PlayerRecord& player = league.player(0);
    EXPECT_EQ(player.Vitals, (AgeAndBody{24, 201, 220}));
    EXPECT_EQ(player.Statline, (StatLine{1, 30, 2, 4, 0.8, 10, 0.5, 3, 0.4, 1, 5, 6, 1.5, 0.25}));
    EXPECT_EQ((std::array{player.Defence, player.Flashiness, player.FastBreak, player.Personality,
                          player.Potential, player.Stamina}),
              (std::array<double, 6>{70, 50, 60, 71, 72, 90}));
    EXPECT_NEAR(player.Overall, 71.803, 0.001);
    EXPECT_DOUBLE_EQ(player.Salary, 10.79);
    EXPECT_EQ(player.ContractYears, 0);
    EXPECT_EQ(league.FreeAgents.front(), 0);

    EXPECT_LT(league.player(1).Overall, 0);
    EXPECT_NEAR(league.player(2).Salary, 75.38, 0.011);
    EXPECT_EQ(league.rosterSize(5), defaults.rosterSize(5) + 4);
    EXPECT_EQ(league.players.size(), defaults.players.size());
}

TEST_F(Import, TagsSurviveWindowsLineEndsAndAByteOrderMark) {
    const Lines lines{playerLine("0", "R"), playerLine("0", "HF"), playerLine("0", "2012")};
    const auto league = import("\xEF\xBB\xBF" + rosterText(lines, "\r\n")).value();
    EXPECT_EQ(league.player(0).DraftYear, 2015);
    EXPECT_TRUE(league.player(1).has(Trait::FutureHallOfFamer));
    EXPECT_EQ(league.player(2).DraftYear, 2012);
}

TEST_F(Import, RookiesEarnByRowAndMayOutnumberTheOldClass) {
    const auto league = import(rosterText(Lines(80, rookieLine()))).value();
    const PlayerRecord& last = league.rookie(79);
    EXPECT_EQ(last.Origin, (Hometown{"France", "Béarn", "Pau"}));
    EXPECT_EQ(last.TeamId, outOfLeague);
    EXPECT_NEAR(last.Overall, 70.07, 0.001);
    EXPECT_DOUBLE_EQ(last.AmateurPoints, 20.2);
    EXPECT_DOUBLE_EQ(last.Salary, 0.28);
    EXPECT_NEAR(league.rookie(10).Salary, 2.6, 0.005);
}

TEST_F(Import, CoachesTakeTheirPostsAndKeepTheirDesire) {
    const auto league = import(rosterText({coachLine("4", "SC"), coachLine("-1", "NA")})).value();
    const CoachRecord& coach = league.coach(0);
    EXPECT_EQ(league.team(4).ScoutId, 0);
    EXPECT_EQ(league.Unemployed.front(), 1);
    EXPECT_EQ((std::array{coach.Prestige, coach.Personality, coach.SignDesire, coach.Potential}),
              (std::array<double, 4>{80, 81, 82, 83}));
    EXPECT_EQ(coach.Skills[CoachSkill::Dedication], 74);
    EXPECT_EQ(coach.Overall, 68);
    EXPECT_EQ(league.Coaches.size(), defaults.Coaches.size());
}

TEST_F(Import, AnUnsoundFileIsRefusedWhole) {
    const auto playerWith = [](std::string_view steals) {
        return Lines{replaced(playerLine(), "1.5", steals)};
    };
    for (const Lines& lines :
         {Lines{"<html>Not found</html>", "team,a"}, playerWith("many"), playerWith("nan"),
          playerWith("1e999"), playerWith("-1"), playerWith("51"), Lines{"players,Abel,Moss,SF,24"},
          Lines{playerLine("30")}, Lines{playerLine("-2")}, Lines{playerLine("1.5")},
          Lines{replaced(rookieLine(), "SF", "F")}, Lines{coachLine("30")},
          Lines{coachLine("0", "GM")}, Lines{"Team,Gales"}, Lines(31, teamLine("Gales")),
          Lines(defaults.rosterSize(0) - 7, playerLine("-1"))})
        EXPECT_FALSE(import(rosterText(lines))) << lines.size() << " of " << lines[0];

    for (const Lines& lines : {playerWith(""), playerWith(" 2 "), Lines(30, teamLine("Gales")),
                               Lines(defaults.rosterSize(0) - 8, playerLine("-1"))})
        EXPECT_TRUE(import(rosterText(lines))) << lines.size() << " of " << lines[0];

    EXPECT_FALSE(import(playerLine() + std::string(98, '\n')));
    EXPECT_TRUE(import(playerLine() + std::string(99, '\n')));
}

TEST_F(Import, EvenALeagueOfExtremesFinishesItsGames) {
    for (const std::string_view figure : {"", "50"}) {
        Lines lines;
        for (const PlayerRecord& player : defaults.players)
            lines.push_back(fmt::format("players,,,C,,,,{},{}", player.TeamId,
                                        fmt::join(std::vector(18, figure), ",")));
        League league;
        StartNewSeason(league, import(rosterText(lines)).value(), sampleNames(), random);
        Match match;
        for (int game = 0; game < 20; ++game)
            ASSERT_EQ(playNextGame(league, random, match), SetUpResult::Ready);
        EXPECT_THAT(checkLeague(league), testing::IsEmpty());
    }
}

TEST_F(Import, TheDocumentedExampleImports) {
    std::ostringstream document;
    document << std::ifstream(ZELVOR_DOCS "/roster-file.md").rdbuf();
    const std::string text = document.str();
    const std::size_t start = text.find('\n', text.find("```csv")) + 1;
    const auto league = import(text.substr(start, text.rfind("```") - start)).value();
    EXPECT_EQ(league.team(29).ClubName, "Monuments");
    EXPECT_NE(league.player(0).LastName, defaults.player(0).LastName);
}

} // namespace
} // namespace zelvor
