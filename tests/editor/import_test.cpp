/*
 * Feeds roster files as text through the parser and the import, and checks what becomes of the
 * sample league or that the file is refused. Lines come from the support builders or a test's own
 * format strings, often with a field bent, and go to the fixture's import(), which returns a
 * league to compare with the untouched `defaults`. Lines of a kind take their table's rows in
 * order from the top, so expectations speak of row numbers. The tests of importRosterText()
 * instead watch the league and logo address that it changes in place.
 */
#include "editor/fields.h"
#include "editor/import.h"
#include "editor/scoring.h"
#include "league/check.h"
#include "league/values.h"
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
    // Empty if the parser or the import refuses, so that .value() on it fails a test by throwing.
    // A league that is taken is also held to checkLeague() and minimumWage here, so tests that get
    // one back check these too.
    std::optional<DefaultLeague> import(std::string_view text) {
        const auto file = parseRosterFile(text);
        auto result = file ? importRoster(*file, defaults, random).accepted() : std::nullopt;
        if (result) {
            EXPECT_THAT(checkLeague(*result), testing::IsEmpty());
            for (const auto* table : {&result->players, &result->Rookies})
                for (const PlayerRecord& athlete : *table)
                    EXPECT_GE(athlete.Salary, minimumWage) << fullNameOf(athlete);
        }
        return result;
    }

    static std::string fullNameOf(const PlayerRecord& athlete) {
        return athlete.FirstName + " " + athlete.LastName + " #" + std::to_string(athlete.PlayerId);
    }

    DefaultLeague defaults = sampleDefaults();
    Random random{1};
};

// `from` must occur in `line`: otherwise find() gives npos and replace() throws std::out_of_range.
// Only the first match is replaced; the commas in ",24," keep it to a whole field.
std::string replaced(std::string line, std::string_view from, std::string_view to) {
    return line.replace(line.find(from), from.size(), to);
}

TEST_F(Import, ATeamLineRenamesItsRowAndClearsItsLogo) {
    // These images tell a cleared logo from a kept one: of the two rows that have one, only row 0
    // has a line in the file.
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
    // "Polar" is no division, yet the file is taken and the row ends up with a valid one.
    EXPECT_EQ(league.team(1).Division, Division::Atlantic);
    EXPECT_EQ(league.team(2).LogoImage, Bytes{1});
    // A row without a line is still given a map position if it has none.
    EXPECT_EQ(league.team(2).MapPosition, (MapPoint{865, 283}));
    EXPECT_EQ(league.NewFranchiseLogo, Bytes{1});
    EXPECT_EQ(import(rosterText({"NewFranchiseLogo"})).value().NewFranchiseLogo, std::nullopt);
}

TEST_F(Import, PlayersAreValuedWithoutBoundsAndNobodyIsDropped) {
    // Row 0 is a free agent, row 1 is 200 years old, row 2 has 20 steals, and resize() fills rows
    // 3 and 4 with plain players.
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

    // Overall is not clamped: age 200 takes it below 0, though import() has checked that the
    // salary still reaches minimumWage.
    EXPECT_LT(league.player(1).Overall, 0);
    EXPECT_NEAR(league.player(2).Salary, 75.38, 0.011);
    // Four of the five lines name club 5 and join everyone already there. The table keeps its size
    // because lines overwrite rows rather than add them.
    EXPECT_EQ(league.rosterSize(5), defaults.rosterSize(5) + 4);
    EXPECT_EQ(league.players.size(), defaults.players.size());
}

TEST_F(Import, TagsSurviveWindowsLineEndsAndAByteOrderMark) {
    const Lines lines{playerLine("0", "R"), playerLine("0", "HF"), playerLine("0", "2012")};
    // A carriage return left on a line would become part of its last field, and a byte order mark
    // part of the file's first.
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
    // The 80 lines are alike, so only the row sets the pay: 2.6 in row 10, 0.28 in row 79.
    EXPECT_DOUBLE_EQ(last.Salary, 0.28);
    EXPECT_NEAR(league.rookie(10).Salary, 2.6, 0.005);
}

TEST_F(Import, CoachesTakeTheirPostsAndKeepTheirDesire) {
    const auto league = import(rosterText({coachLine("4", "SC"), coachLine("-1", "NA")})).value();
    const CoachRecord& coach = league.coach(0);
    // The club records who holds a post: "SC" for club 4 sets its ScoutId to the coach's row,
    // while -1 puts row 1 among the Unemployed.
    EXPECT_EQ(league.team(4).ScoutId, 0);
    EXPECT_EQ(league.Unemployed.front(), 1);
    EXPECT_EQ((std::array{coach.Prestige, coach.Personality, coach.SignDesire, coach.Potential}),
              (std::array<double, 4>{80, 81, 82, 83}));
    EXPECT_EQ(coach.Skills[CoachSkill::Dedication], 74);
    EXPECT_EQ(coach.Overall, 68);
    EXPECT_EQ(league.Coaches.size(), defaults.Coaches.size());
}

TEST_F(Import, AFileThatBreaksAnyRuleIsRefusedWhole) {
    const auto with = [](std::string line, int field, std::string_view value) {
        std::vector<std::string> fields;
        for (const std::string_view piece : split(line, ','))
            fields.emplace_back(piece);
        // A line may end before the wanted field, so it is padded with empty ones; otherwise the
        // write below would run past the end.
        fields.resize(std::max<std::size_t>(fields.size(), field + 1));
        fields[field] = value;
        return Lines{fmt::format("{}", fmt::join(fields, ","))};
    };
    const auto player = [&](int field, std::string_view value) {
        return with(playerLine(), field, value);
    };
    // The last entry turns the first rosterSize(0) - 7 rows into free agents, which leaves club 0
    // with 7 players; it relies on club 0 filling the first rows.
    const struct {
        const char* rule;
        Lines lines;
    } refused[] = {
        {"no line of a known kind", {"<html>Not found</html>", "team,a", "Players,x"}},
        {"a number that a short line lacks", {"players,Abel,Moss,SF,24"}},
        {"a short rookie line", {"Rookies,Abel,Moss,SF,24,201,220,,70"}},
        {"a short coach line", {"Coaches,0,Ivo,Fern,55,HC,80,,81,61"}},
        {"a seat count that a short team line lacks", {"Team,Gales"}},
        {"a field that holds no number", player(23, "many")},
        {"not a number", player(9, "nan")},
        {"beyond any double", player(16, "1e999")},
        {"a negative age", player(4, "-1")},
        {"a negative height", player(5, "-1")},
        {"a negative weight", player(6, "-0.5")},
        {"a negative rating", player(8, "-1")},
        {"a negative count", player(23, "-1")},
        {"a negative accuracy", player(11, "-0.1")},
        {"a count above 50", player(12, "51")},
        {"an accuracy above 1", player(15, "1.5")},
        {"an age above 1000", player(4, "1001")},
        {"a height above 1000", player(5, "1001")},
        {"a weight above 1000", player(6, "1e4")},
        {"a rating above 1000", player(25, "1000.5")},
        {"a coach's age above 1000", with(coachLine(), 4, "1001")},
        {"a coach's skill above 1000", with(coachLine(), 13, "1001")},
        {"a rookie's negative rating", with(rookieLine(), 22, "-3")},
        {"more than a million seats", with(teamLine("Gales"), 5, "1000001")},
        {"negative seats", with(teamLine("Gales"), 5, "-1")},
        {"a team id of 30", {playerLine("30")}},
        {"a team id below -1", {playerLine("-2")}},
        {"a team id that is not whole", {playerLine("1.5")}},
        {"a coach's team id of 30", {coachLine("30")}},
        {"an unknown position", player(3, "F")},
        {"an unknown rookie position", with(rookieLine(), 3, "G")},
        {"an unknown role", {coachLine("0", "GM")}},
        {"31 team lines", Lines(31, teamLine("Gales"))},
        {"a team left with 7 players", Lines(defaults.rosterSize(0) - 7, playerLine("-1"))}};
    for (const auto& [rule, lines] : refused)
        EXPECT_FALSE(import(rosterText(lines))) << rule;

    // The near side of the same rules: an empty or space-padded number, 30 team lines, 8 players
    // left and an age of exactly 1000 are taken.
    for (const Lines& lines :
         {player(23, ""), player(23, " 2 "), Lines(30, teamLine("Gales")),
          Lines(defaults.rosterSize(0) - 8, playerLine("-1")), with(playerLine(), 4, "1000")})
        EXPECT_TRUE(import(rosterText(lines))) << lines.size() << " of " << lines[0];

    // Bare text, without rosterText(), shows the least length: 98 line breaks make 99 lines and
    // are refused, 99 make 100 and are taken.
    EXPECT_FALSE(import(playerLine() + std::string(98, '\n')));
    EXPECT_TRUE(import(playerLine() + std::string(99, '\n')));
}

/// A team named in Chinese, in `club` and `city`.
Lines chineseTeam(std::string_view club, std::string_view city) {
    // Field 6 holds the logo's address in both lines. The club leaves it empty and the new
    // franchise sets it, so a refused file that was applied in part would show in the caller's
    // address.
    return {fmt::format("Team,{},{},USA,Dome,18000,,Pacific,{},b", club, city, city),
            "NewFranchiseLogo,,,,,,http://a/new.png"};
}

TEST_F(Import, AFileThatIsNotUtf8IsRefusedAndChangesNothing) {
    DefaultLeague kept = defaults;
    std::string logoUrl = "http://a/kept.png";
    const std::string gbk =
        rosterText(chineseTeam("\xBB\xF0\xC4\xF1", "\xD1\xC7\xCC\xD8\xC0\xBC\xB4\xF3"));
    // A surrogate, a slash overlong in two, three and four bytes, one past the last code point,
    // and a cut sequence.
    for (const std::string& text :
         {gbk, rosterText({teamLine("\xED\xA0\x80")}), rosterText({teamLine("\xC0\xAF")}),
          rosterText({teamLine("\xE0\x80\xAF")}), rosterText({teamLine("\xF0\x80\x80\xAF")}),
          rosterText({teamLine("\xF4\x90\x80\x80")}),
          rosterText({teamLine("Gales")}) + "\xE7\x81"}) {
        EXPECT_FALSE(importRosterText(text, kept, logoUrl, random));
        EXPECT_TRUE(kept == defaults);
        EXPECT_EQ(logoUrl, "http://a/kept.png");
    }
    // The same kind of line in UTF-8 is taken, so the refusals come from the bytes and not from
    // names outside ASCII.
    EXPECT_TRUE(import(rosterText(chineseTeam("火鸟", "亚特兰大"))));
    EXPECT_TRUE(import("\xEF\xBB\xBF" + rosterText({teamLine("Gales \xF0\x9F\x8F\x80")})));
}

// The address of the new franchise's logo is kept with the tables, and changes only with them.
TEST_F(Import, AFileThatTheImportRefusesKeepsTheLogoAddress) {
    const std::string logo = "NewFranchiseLogo,,,,,,http://a/new.png";
    // A team left with 7 players, and five who block every shot; and a file that is taken.
    for (Lines lines : {Lines(defaults.rosterSize(0) - 7, playerLine("-1")),
                        Lines(5, replaced(playerLine(), ",0.25,", ",50,")), Lines{}}) {
        // Must be read before the logo line is added, after which no file is empty. The two
        // refused files consist of well-formed lines; it is the league they would make that is
        // refused.
        const bool taken = lines.empty();
        lines.push_back(logo);
        DefaultLeague kept = defaults;
        std::string logoUrl = "http://a/kept.png";
        EXPECT_EQ(static_cast<bool>(importRosterText(rosterText(lines), kept, logoUrl, random)),
                  taken);
        EXPECT_TRUE(taken || kept == defaults);
        EXPECT_EQ(logoUrl, taken ? "http://a/new.png" : "http://a/kept.png") << lines.size();
    }
}

TEST_F(Import, ALeagueWithAClubThatCouldHardlyScoreIsRefused) {
    // Defence, turnovers, free throws tried and made, twos, threes, rebounds and the rest, steals,
    // blocks, stamina.
    const auto line = [](std::string_view turnovers, std::string_view throws, std::string_view twos,
                         std::string_view steals, std::string_view blocks) {
        // Eighteen figures in all; `throws` and `twos` fill two fields each, tries and accuracy,
        // as in "10,0.5".
        return fmt::format("70,{},{},{},0,0,1,50,5,60,2,71,72,{},{},90", turnovers, throws, twos,
                           steals, blocks);
    };
    const std::string missesHisShots = line("2", "0,0", "3,0", "1.5", "0.5"),
                      neverPlayed = std::string(18, ',');
    // The figures of the players of `club`, but for the first `spared` of its roster; all
    // players' with no club.
    const auto players = [&](const std::string& figures, std::optional<TeamId> club = {},
                             int spared = 0) {
        // Every player gets a line in table order, changed or not, so that each line overwrites
        // the row it came from.
        Lines lines;
        for (const PlayerRecord& player : defaults.players) {
            // A free agent's negative club has no roster to look in. Roster 0 stands in, and the
            // place found does not matter, since he is moved only when no club is named.
            const auto& roster = defaults.roster(player.TeamId < 0 ? 0 : player.TeamId);
            const auto place = std::ranges::find(roster, player.PlayerId) - roster.begin();
            // With 5 spared, club 3 keeps places 0 to 4 of its roster, and the players from place
            // 5 on take the figures.
            const bool moved = !club || (player.TeamId == *club && place >= spared);
            lines.push_back(moved ? fmt::format("players,,,C,,,,{},{}", player.TeamId, figures)
                                  : "players," + athleteFields(player, player.TeamId));
        }
        return lines;
    };
    const std::string plain = line("2", "4,0.8", "10,0.5", "1.5", "0.5");
    const Lines rookies(defaults.Rookies.size(), "Rookies,,,C,,,,," + plain);
    // The last line of `lines` becomes one who steals and blocks as much as a file may give.
    const auto lastRow = [&](Lines lines, std::string_view kind) {
        lines.back() = fmt::format("{},,,C,,,,{},{}", kind, kind == "players" ? "0" : "",
                                   line("2", "4,0.8", "10,0.5", "50", "50"));
        return lines;
    };
    struct Case {
        const char* what;
        Lines lines;
        bool taken;
    };
    // Thieves, fumblers and bricklayers differ from `plain` in one figure each, which alone gets
    // them refused: 50 steals for 1.5, 50 turnovers for 2, an accuracy of 0.24 for 0.5. Walls,
    // with Defence 1000 and Stamina 1, are still taken.
    const Case cases[] = {
        {"a plain league", players(plain), true},
        {"plain rookies", rookies, true},
        // A club scores as long as five of its players can: the others sit when it matters.
        {"a club that shoots blanks", players(missesHisShots, 3), false},
        {"a club that never played", players(neverPlayed, 3), false},
        {"a club of blanks beside five", players(missesHisShots, 3, 5), true},
        // Where four shoot, the fifth who never does leaves his shots to them.
        {"a club of novices beside four", players(neverPlayed, 3, 4), true},
        // Defenders can stop every club, and so can a league's own hands.
        {"shot-blockers", players(line("2", "0,0", "10,0.4", "1.5", "50")), false},
        {"thieves", players(line("2", "4,0.8", "10,0.5", "50", "0.5")), false},
        {"fumblers", players(line("50", "4,0.8", "10,0.5", "1.5", "0.5")), false},
        {"foul-drawers", players(line("2", "50,0", "10,0.5", "1.5", "0.5")), false},
        {"bricklayers", players(line("2", "4,0.8", "10,0.24", "1.5", "0.5")), false},
        {"walls", players("1000,2,4,0.8,10,0.5,0,0,1,50,5,60,2,71,72,1.5,0.5,1"), true},
        // Everything at once, and every figure at the most that a file may give.
        {"the worst", players("1000,50,0,0,0.01,0.25,0,0,0,50,5,60,0,71,72,50,50,1"), false},
        {"the most", players([] {
             // Accuracies sit at 3, 5 and 7 and stop at 1: at 50 the file would be refused for its
             // range, and the scoring rule would not be tried.
             Lines most(18, "50");
             for (const int accuracy : {3, 5, 7})
                 most[accuracy] = "1";
             return fmt::format("{}", fmt::join(most, ","));
         }()),
         false},
        // Rookies join no club until the draft, but a club that drafts them can stop any other.
        {"rookies who never played", Lines(5, "Rookies,,,C,,,,," + neverPlayed), true},
        {"rookies who block",
         Lines(5, "Rookies,,,C,,,,," + line("2", "0,0", "10,0.4", "1.5", "50")), false},
        // The last row of each table counts as any other.
        {"a last player who stops every shot", lastRow(players(plain), "players"), false},
        {"a last rookie who stops every shot", lastRow(rookies, "Rookies"), false},
    };
    for (const auto& [what, lines, taken] : cases)
        EXPECT_EQ(import(rosterText(lines)).has_value(), taken) << what;
}

TEST_F(Import, TheDocumentedExampleImports) {
    std::ostringstream document;
    document << std::ifstream(ZELVOR_DOCS "/roster-file.md").rdbuf();
    const std::string text = document.str();
    // Takes what lies between the first csv fence and the last fence of the document, so the
    // example must stay its last fenced block. If the document cannot be opened, `start` wraps to
    // 0, the text is empty and .value() throws.
    const std::size_t start = text.find('\n', text.find("```csv")) + 1;
    const auto league = import(text.substr(start, text.rfind("```") - start)).value();
    EXPECT_EQ(league.team(29).ClubName, "Monuments");
    EXPECT_NE(league.player(0).LastName, defaults.player(0).LastName);
}

} // namespace
} // namespace zelvor
