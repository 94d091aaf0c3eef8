/*
 * Feeds roster texts to the importer and compares, character for character or by pattern, the
 * Chinese message that a user would read. Most cases go through statusOf, which imports into fresh
 * sample tables and returns either the message or the word "taken"; the last test builds a fault
 * by hand and words it without that path. Valid lines come from the roster_lines helpers, and
 * `with` spoils one field at a time, so that the fault under test is the one reported. Several
 * tests rely on the nth players line standing for the nth player of the sample league.
 */
#include "editor/import.h"
#include "editor/screens/import_refusal.h"
#include "league/person_text.h"
#include "platform/random.h"
#include "support/roster_lines.h"
#include "support/sample_league.h"

#include <gmock/gmock.h>

#include <regex>

namespace zelvor {
namespace {

using Lines = std::vector<std::string>;

/// `line` with its field `field` holding `value`.
std::string with(std::string_view line, std::size_t field, std::string_view value) {
    std::vector<std::string> fields;
    for (const std::string_view piece : split(line, ','))
        fields.emplace_back(piece);
    // Lets a field beyond the end be set, the gap being filled with empty fields: "a,b" with field
    // 3 as "x" becomes "a,b,,x". The maximum keeps a longer line from being cut.
    fields.resize(std::max(fields.size(), field + 1));
    fields[field] = value;
    return fmt::format("{}", fmt::join(fields, ","));
}

/// What the import page says of `text`, which it must refuse.
std::string statusOf(std::string_view text) {
    // The import writes to the tables it is given, so each call makes its own and no case sees
    // what an earlier one left.
    DefaultLeague defaults = sampleDefaults();
    std::string logoUrl;
    Random random(1);
    const Checked<ImportedFile> imported = importRosterText(text, defaults, logoUrl, random);
    return imported ? "taken" : refusalText(imported.refusal());
}

TEST(ImportRefusal, NamesTheLineOfTheFileAndWhatIsWrongInIt) {
    const std::string gales = teamLine("Gales");
    const int teamZero = sampleDefaults().rosterSize(0);
    // The item numbers in these messages count the kind of line as 0, as `with` does.
    // "players,Abel,Moss,SF,24" fills items 0 to 4, so item 5 is missing; in the coach's line the
    // empty item 7 is passed over and item 10 is named. The first case skips rosterText, because
    // its 98 line breaks must leave 99 lines.
    const struct {
        std::string text, status;
    } cases[] = {
        {playerLine() + std::string(98, '\n'), "文件只有 99 行，至少要有 100 行"},
        {rosterText({"<html>Not found</html>", "players;Abel"}),
         "文件里没有可导入的行，每行第一项应为 Team、players、Rookies、Coaches 或 "
         "NewFranchiseLogo"},
        {rosterText({gales, gales, teamLine("\xBB\xF0\xC4\xF1"), gales}),
         "第 3 行有不是 UTF-8 的字节，文件应以 UTF-8 保存"},
        {rosterText({"players,Abel,Moss,SF,24"}), "第 1 行（Abel Moss）缺少第 5 项（身高）"},
        {rosterText({"Coaches,0,Ivo,Fern,55,HC,80,,81,61"}),
         "第 1 行（Ivo Fern）缺少第 10 项（转移球）"},
        {rosterText({gales, with(playerLine(), 23, "many")}),
         "第 2 行（Abel Moss）抢断 many 不是数字"},
        {rosterText({with(playerLine(), 6, "-0.5")}), "第 1 行（Abel Moss）体重 -0.5 是负数"},
        {rosterText({with(rookieLine(), 12, "51")}), "第 1 行（Abel Moss）两分出手 51 大于 50"},
        {rosterText({with(coachLine(), 13, "1001")}), "第 1 行（Ivo Fern）体系 1001 大于 1000"},
        {rosterText({with(gales, 5, "1000001")}), "第 1 行（Gales）座位数 1000001 大于 1000000"},
        {rosterText({with(playerLine(), 3, "F")}),
         "第 1 行（Abel Moss）位置 F 不是 PG、SG、SF、PF 或 C"},
        {rosterText({with(with(playerLine(), 1, ""), 3, "")}),
         "第 1 行（Moss）位置（空）不是 PG、SG、SF、PF 或 C"},
        {rosterText({coachLine("0", "GM")}), "第 1 行（Ivo Fern）职务 GM 不是 HC、AC、SC 或 NA"},
        {rosterText({gales, playerLine("30")}),
         "第 2 行（Abel Moss）球队编号 30 不是 -1 到 29 的整数"},
        {rosterText({coachLine("1.5")}), "第 1 行（Ivo Fern）球队编号 1.5 不是 -1 到 29 的整数"},
        {rosterText(Lines(31, gales)), "第 31 行（Gales）是第 31 个 Team 行，最多 30 支球队"},
        {rosterText([&] {
             // The players lines replace team 0's first players and send them to team -1. With a
             // roster of 15, the resize gives 9 lines, the team's and 8 players', and 7 men stay
             // behind, one short of the least allowed.
             Lines lines{gales};
             lines.resize(teamZero - 7 + 1, playerLine("-1"));
             return lines;
         }()),
         "第 1 行（Gales）只剩 7 名球员，每队至少要有 8 名"},
    };
    for (const auto& [text, status] : cases)
        EXPECT_EQ(statusOf(text), "数据不完整：" + status);
}

TEST(ImportRefusal, AnAccuracyAboveOneIsRefusedWithItsLine) {
    const std::pair<std::size_t, const char*> accuracies[] = {
        {11, "罚球命中率"}, {13, "两分命中率"}, {15, "三分命中率"}};
    for (const auto& [field, name] : accuracies) {
        EXPECT_EQ(statusOf(rosterText({teamLine("Gales"), with(playerLine(), field, "39.2")})),
                  fmt::format("数据不完整：第 2 行（Abel Moss）{} 39.2 大于 1", name));
        // Rookies keep the three accuracies in the same fields as players. 1.001 tries the bound
        // closely, where 39.2 is a percentage written for a fraction.
        EXPECT_EQ(statusOf(rosterText({with(rookieLine(), field, "1.001")})),
                  fmt::format("数据不完整：第 1 行（Abel Moss）{} 1.001 大于 1", name));
    }
    // The bound itself belongs to the range, whether written 1 or 1.0.
    const std::string sure = with(with(with(playerLine(), 11, "1"), 13, "1.0"), 15, "1");
    EXPECT_EQ(statusOf(rosterText({sure})), "taken");
}

TEST(ImportRefusal, AClubThatCouldHardlyScoreIsNamedWithTheLinesOfItsFive) {
    // Every player of club 3 takes three twos a game and misses them all.
    const DefaultLeague defaults = sampleDefaults();
    constexpr TeamId club = 3;
    Lines lines;
    // The last name carries the player's id, so that a name in the message can be traced back to
    // its row. The other clubs keep their players as they are, and with no Team line the club
    // keeps its default name.
    for (const PlayerRecord& player : defaults.players)
        lines.push_back(player.TeamId == club
                            ? fmt::format("players,Abel,Moss{},C,25,200,220,{},70,2,0,0,3,0,0,0,1,"
                                          "50,5,60,2,71,72,1.5,0.5,90",
                                          player.PlayerId, club)
                            : "players," + athleteFields(player, player.TeamId));
    const std::string status = statusOf(rosterText(lines));

    const std::string opening = "数据不完整：" + defaults.team(club).ClubName +
                                "的五人阵容几乎得不了分，加时赛可能永远分不出胜负：";
    // Must stop the test on failure, since the substr below throws when the status is shorter than
    // the opening.
    ASSERT_THAT(status, testing::StartsWith(opening));
    const std::regex culprit("第 (\\d+) 行（Abel Moss(\\d+)）两分出手 3，命中率 0");
    int named = 0;
    const std::string rest = status.substr(opening.size());
    // Takes the list apart at each "；". After the last entry `end` is the size of the rest, so
    // `from` moves past it and the loop ends. An empty rest still gives one pass, whose empty
    // entry fails the match.
    for (std::size_t from = 0; from <= rest.size(); ++named) {
        const std::size_t end = std::min(rest.find("；", from), rest.size());
        std::smatch parts;
        // The match results point into this string, so it has to outlive their use below.
        const std::string one = rest.substr(from, end - from);
        ASSERT_TRUE(std::regex_match(one, parts, culprit)) << one;
        const int row = std::stoi(parts[2]);
        // Rows count from 0 and lines of the file from 1, with one line for each player and
        // nothing before them.
        EXPECT_EQ(std::stoi(parts[1]), row + 1);
        EXPECT_EQ(defaults.player(row).TeamId, club);
        from = end + std::string_view("；").size();
    }
    EXPECT_EQ(named, 5) << status;
}

/// A file that writes every player of `defaults` as he stands there.
Lines playerLinesOf(const DefaultLeague& defaults) {
    Lines lines;
    for (const PlayerRecord& player : defaults.players)
        lines.push_back("players," + athleteFields(player, player.TeamId));
    return lines;
}

TEST(ImportRefusal, APersonIsNamedAndCountedOnceWhateverHisPart) {
    // Of club 0, five hardly score and two of them block most; three players of other clubs block
    // nearly as much, and five steal most: thirteen people, fifteen parts.
    DefaultLeague defaults = sampleDefaults();
    // Points into defaults.players, which must not grow or shrink while these are in use.
    std::vector<PlayerRecord*> others;
    int shooters = 0;
    for (PlayerRecord& player : defaults.players) {
        StatLine& line = player.Statline;
        if (player.TeamId != 0) {
            others.push_back(&player);
            continue;
        }
        // Everyone in club 0 starts with no scoring at all; the first five then get 0.05, which
        // puts them ahead of their team-mates and makes them the five that the message names.
        line.TwoPointAttempts = 3;
        line.TwoPointPct = 0;
        line.ThreePointAttempts = 0;
        if (shooters < 5) {
            line.TwoPointPct = 0.05;
            line.Blocks = shooters < 2 ? 50 : 0.5;
            player.LastName = fmt::format("Shooter{}", shooters++);
        }
    }
    // Places 0 to 2 join the two shooters as the five best blockers, and places 3 to 7 are the
    // five best at steals.
    for (int place = 0; place < 8; ++place) {
        PlayerRecord& other = *others[place];
        other.LastName = fmt::format("Defender{}", place);
        (place < 3 ? other.Statline.Blocks : other.Statline.Steals) = place < 3 ? 49 : 50;
    }
    const std::string status = statusOf(rosterText(playerLinesOf(defaults)));

    ASSERT_THAT(status, testing::EndsWith("；另有 3 人")) << status;
    // Drops the closing count of people left out, so that its "；" is not taken for one between
    // entries. Ten entries have nine separators, and 13 people less 10 named leaves the 3 of the
    // ending.
    const std::string named = status.substr(0, status.rfind("；另有"));
    int parts = 0;
    for (std::size_t at = 0; (at = named.find("；", at)) != std::string::npos; ++at)
        ++parts;
    EXPECT_EQ(parts + 1, 10) << status;
    const auto timesNamed = [&](const std::string& name) {
        // The closing bracket ends the name in the message, so a longer name that begins alike is
        // not counted.
        int times = 0;
        for (std::size_t at = 0; (at = named.find(name + "）", at)) != std::string::npos; ++at)
            ++times;
        return times;
    };
    for (int shooter = 0; shooter < 5; ++shooter)
        EXPECT_EQ(timesNamed(fmt::format("Shooter{}", shooter)), 1) << status;
    // Five shooters and these three fill eight of the ten places. Two of the five who steal get
    // the rest, and which two is left open.
    for (int defender = 0; defender < 3; ++defender)
        EXPECT_EQ(timesNamed(fmt::format("Defender{}", defender)), 1) << status;
    // One line, with all that gives him his part.
    EXPECT_THAT(named, testing::ContainsRegex("Shooter0）两分出手 3，命中率 0.05，[^；]*盖帽 50"));
}

TEST(ImportRefusal, ACoachWhoseSkillTipsTheLeagueIsNamedByHisLine) {
    // Three players who block 15, under a head coach who teaches defence as no coach of a career.
    DefaultLeague defaults = sampleDefaults();
    for (int row = 0; row < 3; ++row)
        defaults.players[row].Statline.Blocks = 15;
    const Lines blockers = playerLinesOf(defaults);
    const std::string teacher = with(coachLine(), 12, "1000");
    // The coach goes last, so his line number is the number of players lines plus one.
    const auto withCoach = [&](const std::string& coach) {
        Lines lines = blockers;
        lines.push_back(coach);
        return statusOf(rosterText(lines));
    };
    // The same file with a lesser teacher is taken, which shows that the refusal below comes from
    // the coach's figure and not from the blockers alone.
    EXPECT_EQ(withCoach(with(coachLine(), 12, "100")), "taken");
    const std::string status = withCoach(teacher);
    EXPECT_THAT(status, testing::HasSubstr(
                            fmt::format("第 {} 行（Ivo Fern）防守 1000；", blockers.size() + 1)));
    // The five blockers are named too, and the players of the five that they stop.
    EXPECT_THAT(status, testing::HasSubstr("盖帽 15"));

    // Where the club could not score under any coach, he is no part of it.
    Lines blanks = blockers;
    // Row and line agree because playerLinesOf writes the players in table order. Fields 13 and 15
    // are the accuracies of twos and threes, so club 3 makes no shot from the field.
    for (std::size_t row = 0; row < defaults.players.size(); ++row)
        if (defaults.players[row].TeamId == 3)
            blanks[row] = with(with(blanks[row], 13, "0"), 15, "0");
    blanks.push_back(teacher);
    EXPECT_THAT(statusOf(rosterText(blanks)), testing::Not(testing::HasSubstr("Ivo Fern")));
}

TEST(ImportRefusal, AGameThatCouldNotEndNamesThePlayersByTheirLines) {
    // Two players and a rookie from the file, and a player whom it leaves as he was.
    const DefaultLeague defaults = sampleDefaults();
    const Lines lines{teamLine("Gales"), playerLine(), "# more", with(playerLine(), 1, "Ivo"),
                      rookieLine()};
    const Checked<RosterFile> file = parseRosterFile(rosterText(lines));
    ASSERT_TRUE(file);
    Random random(1);
    const DefaultLeague league = importRoster(*file, defaults, random).accepted().value();
    const ScoringFault fault{.club = 0,
                             .culprits = {{LineKind::Player, 1, "两分出手 1，命中率 0"},
                                          {LineKind::Rookie, 0, "三分命中率 0"},
                                          {LineKind::Player, 7, "从不投篮"}}};
    EXPECT_EQ(refusalText(explained(fault, *file, league)),
              "数据不完整：Gales 的五人阵容几乎得不了分，加时赛可能永远分不出胜负：第 4 行（Ivo "
              "Moss）两分出手 1，命中率 0；第 5 行（Abel Moss）三分命中率 0；" +
                  fullName(defaults.player(7)) + "（文件未改动）从不投篮");
}

} // namespace
} // namespace zelvor
