// A round trip cannot see two swapped fields. Here every field holds the number of its column.
#include "league/store_keys.h"
#include "support/temporary_folder.h"

#include <QCborArray>
#include <gtest/gtest.h>

#include <numeric>

namespace zelvor {
namespace {

/// Columns `first`..`last` in CBOR's diagnostic notation.
struct Cells {
    // Both ends are inclusive, so {76, 78, "0"} covers columns 76, 77 and 78. The text is compared
    // with the output of `notation`, so a stored string needs its single quotes here: "'Al'"
    // expects a string, "2015" a number.
    int first, last;
    std::string text;

    Cells(int column, std::string text) : Cells(column, column, std::move(text)) {}
    Cells(int first, int last, std::string text)
        : first(first), last(last), text(std::move(text)) {}
};

// What Qt writes for CBOR's undefined value. Indexing an array value past its end gives undefined
// too, so this text alone cannot tell an empty column from a missing one; the width check in
// `expectRow` does.
const std::string unset = "undefined";

// Strings get single quotes, and arrays recurse and join without spaces: the number 2016 beside
// the text f gives [2016,'f']. Numbers, booleans and byte strings are left to Qt, which writes the
// bytes 0x89 0x50 as h'8950'.
std::string notation(const QCborValue& value) {
    if (value.isString())
        return "'" + value.toString().toStdString() + "'";
    if (!value.isArray())
        return value.toDiagnosticNotation().toStdString();
    std::string text;
    // An empty `text` marks the first element. That holds because even an empty string comes back
    // as two quotes, so a leading one still gets its comma.
    for (const QCborValue& element : value.toArray())
        text += (text.empty() ? "" : ",") + notation(element);
    return "[" + text + "]";
}

/// Every column that `others` does not mention must hold its own number.
void expectRow(const QCborValue& row, int width, const std::vector<Cells>& others) {
    // A value that is no array becomes an empty one here and fails on the width. Surplus columns
    // are caught here as well, since the loop would not visit them. A failed ASSERT leaves only
    // this helper; the calling test goes on.
    ASSERT_EQ(row.toArray().size(), width);
    for (int column = 0; column < width; ++column) {
        std::string expected = std::to_string(column);
        // There is no break, so the last matching entry wins. A list can give a wide range first
        // and its exceptions after it, as {99, 119, unset} followed by {111, "[111]"}; in the
        // other order column 111 would be expected undefined.
        for (const Cells& cells : others)
            if (column >= cells.first && column <= cells.last)
                expected = cells.text;
        EXPECT_EQ(notation(row[column]), expected) << "column " << column;
    }
}

QCborValue valueOf(const Store::Entries& entries, const std::string& key) {
    // `at` throws on an unknown key, so a renamed entry fails the test at once instead of being
    // compared as an empty value.
    return QCborValue::fromCbor(entries.at(key).data(), std::ssize(entries.at(key)));
}

// Numbers the whole table in index order, so its first entry belongs in column `first` and the
// others directly after it.
void numberFrom(int first, auto& table) {
    std::iota(table.begin(), table.end(), first);
}

// clang-format off
BoxScore countsFrom(int first) {
    // Thirteen columns in a row: with `first` = 33 they run from 33 to 45, Points being the last.
    // Seconds and Games are not set here, so a caller that numbers them must do so afterwards.
    return {.FieldGoalAttempts = first, .FieldGoalsMade = first + 1,
            .ThreePointAttempts = first + 2, .ThreePointersMade = first + 3,
            .FreeThrowAttempts = first + 4, .FreeThrowsMade = first + 5,
            .OffensiveRebounds = first + 6, .DefensiveRebounds = first + 7, .Blocks = first + 8,
            .Steals = first + 9, .Assists = first + 10, .Turnovers = first + 11,
            .Points = first + 12};
}

CareerSeason seasonFrom(int first) {
    // `1.0 * first` is there because braces refuse to turn an int variable into a double. The
    // sixteen fields of `seasonFrom(170)` take columns 170 to 185, and those of `seasonFrom(186)`
    // follow on up to 201.
    return {.Seconds = 1.0 * first, .Points = first + 1, .Rebounds = first + 2,
            .Assists = first + 3, .Steals = first + 4, .Blocks = first + 5, .Turnovers = first + 6,
            .FieldGoalsMade = first + 7, .FieldGoalAttempts = first + 8,
            .ThreePointersMade = first + 9, .ThreePointAttempts = first + 10,
            .FreeThrowsMade = first + 11, .FreeThrowAttempts = first + 12, .Games = first + 13,
            .TeamId = first + 14, .Year = first + 15};
}

CoachCareer postFrom(int first) {
    // Designators must keep the order of declaration, while the offsets follow the columns; that
    // is why `first + 4` comes second. Nothing takes `first + 3`, so `OfACoach` expects 0 in
    // columns 50 and 60 for the posts that start at 47 and 57.
    return {.WinStreak = first, .BestWinStreak = first + 4, .Wins = first + 1, .Losses = first + 2,
            .PlayoffWins = first + 6, .PlayoffLosses = first + 7, .ConferenceTitles = first + 5,
            .Championships = first + 8, .FinalsLost = first + 9};
}

PlayerRecord numberedPlayer() {
    // Each plain number is the column its field is stored in, so a field that moves to another
    // column needs a new number here. Texts, flags and enumerators cannot carry one; `OfAPlayer`
    // names what their columns hold.
    PlayerRecord player{
        .PlayerId = 26, .TeamId = 7, .FirstName = "Al", .LastName = "Bo", .ImportTag = "2015",
        .Origin = {"USA", "Ohio", "Akron"}, .Position = CourtPosition::SF,
        .Vitals = {.Age = 20, .HeightCm = 212.5, .WeightLb = 200},
        .Statline = {.Games = 5, .Minutes = 6, .Turnovers = 9, .FreeThrowAttempts = 10,
                     .FreeThrowPct = 11, .TwoPointAttempts = 12, .TwoPointPct = 13,
                     .ThreePointAttempts = 14, .ThreePointPct = 15, .OffensiveRebounds = 16,
                     .DefensiveRebounds = 18, .Assists = 20, .Steals = 23, .Blocks = 24},
        .Defence = 8, .Flashiness = 17, .FastBreak = 19, .Personality = 21, .Potential = 22,
        .Stamina = 25, .Overall = 28, .Salary = 27, .ContractYears = 29, .SignDesire = 30,
        .Expectation = 31, .ContractOption = OptionClause::TeamOption,
        .OptionStatus = OptionStatus::Accepted, .TenureTeamId = 314, .TenureGames = 315,
        .VeteranRights = true, .UnsignedSeasons = 98, .RetiredYear = 312, .OfferSalary = 113,
        .OfferYears = 114, .OfferTeam = 115, .OfferCount = 116, .OfferWeeks = 117,
        .Game = countsFrom(33), .Season = countsFrom(49), .Playoff = countsFrom(84),
        .Career = {seasonFrom(170)}, .PlayoffCareer = {seasonFrom(186)},
        .AwardYears = {{{{202}, {203}, {204}, {205}, {206}, {207}, {208}, {311}}}},
        .Energy = 46, .SecondEnergy = 47, .Confidence = 64, .Morale = 65, .PlannedMinutes = 63,
        .PlacedInOrder = true, .GameFouls = 67, .ShotShare = 69, .DefensiveIntensity = 70,
        .OffensiveIntensity = 71, .TwoPointStreak = 72, .ThreePointStreak = 73,
        .TwoPointHotCold = 74, .ThreePointHotCold = 75, .LastGameForm = 80,
        .MinutesMoraleDelta = 81, .DoubleTeamed = true, .InjuryName = "扭伤", .InjuryGames = 112,
        .ExplosiveHot = true,
        .HotSaved = {{.TwoPointAttempts = 293, .ThreePointAttempts = 294, .TwoPointPct = 295,
                      .ThreePointPct = 296}},
        .CoachSaved = {{.TwoPointPct = 297, .ThreePointPct = 298, .Turnovers = 299, .Assists = 300,
                        .OffensiveRebounds = 301, .DefensiveRebounds = 302, .Steals = 303,
                        .Blocks = 304, .Stamina = 305}},
        .JoinedDraft = true, .DraftYear = 142, .DraftRound = 143, .DraftPick = 144,
        .ActiveTraitCount = 258, .NewTraitCount = 259,
        .TraitGrowthBonus = 290, .GamesWithTeam = 291, .MerchSold = 247, .MerchStock = 248,
        .MerchUnitRevenue = 249};
    // Seconds and Games stand on either side of the thirteen counts: 48, then 49 to 61, then 62
    // for the season, and 83, 84 to 96, 97 for the playoffs. The single game has only its seconds
    // in front, as 46 belongs to Energy.
    player.Game.Seconds = 32;
    player.Season.Seconds = 48;
    player.Season.Games = 62;
    player.Playoff.Seconds = 83;
    player.Playoff.Games = 97;
    player.Known[Scouted::Expectation] = player.Known[Scouted::Stats] = true;
    numberFrom(146, player.High);
    numberFrom(158, player.PlayoffHigh);
    // Each history is a list and gets a single value, so column 209 must hold [209] rather than
    // 209. The counter runs on across the lists up to 225.
    for (double column = 209; auto& history : player.History)
        history = {column++};
    numberFrom(227, player.Training);
    player.HasTraining = true;
    // These tables fit between single fields: 250 to 257 end just before ActiveTraitCount at 258,
    // and 260 to 289 just before TraitGrowthBonus at 290. An entry added to either needs a column
    // of its own elsewhere, or all later numbers shift.
    numberFrom(250, player.PerkGamesLeft);
    numberFrom(260, player.Traits);
    return player;
}

TeamRecord numberedTeam() {
    using enum CourtPosition;
    // PositionCount counts down because its five entries are stored backwards: the first belongs
    // in column 79 and the last in 75. PositionIds fills only its first and last list, so that
    // columns 111 and 115 show both ends while the empty lists between them stay undefined.
    return {.TeamId = 7, .ClubName = "a", .CityName = "b", .Country = "c", .LocationText = "d",
            .ArenaName = "e", .ArenaCapacity = 5, .CityPopulation = 6,
            .Division = Division::Pacific, .LogoImage = Bytes{0x89, 0x50},
            .MapPosition = {.MapX = 1, .MapY = 2}, .Payroll = 10, .UserRelationship = 64,
            .Wins = 11, .Losses = 12, .PlayoffConference = Conference::West, .PlayoffSeed = 23,
            .Round1 = {19, 20}, .Round2 = {21, 22}, .ConfFinals = {24, 25}, .Finals = {26, 27},
            .Game = countsFrom(51), .Season = countsFrom(121), .Playoff = countsFrom(141),
            .SeasonFouls = 134, .PlayoffFouls = 154, .PeriodFouls = 17, .TimeoutsLeft = 159,
            .WonJumpBall = true, .PlayoffAttendanceTotal = 30, .Hype = 32,
            .DefenceSet = {.OffRebound = 40, .DefRebound = 41, .Block = 42, .Steal = 43,
                           .Assist = 44, .UserTurnover = 45, .UserShot = 46, .OppTwo = 47,
                           .OppThree = 48},
            .GetBackSlider = 49, .FastBreakSlider = 50,
            .SeasonHistory = {{.Year = 2016, .ResultText = "f", .Wins = 2, .Losses = 3,
                               .AverageAttendance = 4}},
            .Picks = {{{{65}, {66}, {92}, {93}}}}, .HeadCoachId = 82, .AssistantCoachId = 83,
            .ScoutId = 84, .GamesScheduled = 70, .FreeAgentNeedPosition = PG,
            .PositionCount = {{79, 78, 77, 76, 75}}, .LeadingOfferPlayerId = 80,
            .SecondOfferPlayerId = 81, .PositionIds = {{{{111}, {}, {}, {}, {115}}}}};
}

CoachRecord numberedCoach() {
    CoachRecord coach{
        .CoachId = 29, .TeamId = 0, .FirstName = "a", .LastName = "b", .Age = 3,
        .StaffRole = StaffRole::Scout, .Salary = 5, .ContractYears = 6, .OfferSalary = 7,
        .OfferYears = 8, .OfferTeam = 9, .Overall = 10, .Morale = 11, .Prestige = 12,
        .Expectation = 13, .Personality = 14, .SignDesire = 30, .Potential = 31,
        .PreviousPrestige = 74, .HeadCoach = postFrom(47), .Assistant = postFrom(57),
        .ScoutGames = 67, .ScoutPlayoffGames = 70};
    // Fourteen skills take columns 15 to 28, right before CoachId at 29. The previous ones take 75
    // to 88, right after PreviousPrestige at 74.
    numberFrom(15, coach.Skills);
    numberFrom(75, coach.PreviousSkills);
    return coach;
}

GameVariables numberedVariables() {
    // SaveSlotNumber does two jobs: it is the number of its own column and the ending of the entry
    // names that `key` looks up. Changing it means changing the "41" there too.
    GameVariables vars{
        .UserTeamId = 0, .SaveSlotNumber = 41, .DifficultyLevel = DifficultyLevel::Hard,
        .SalaryCap = 4, .TeamFunds = 6, .GamesPerTeam = 26, .StartArenaCapacity = 1,
        .StartMarketSize = 2, .SeasonYear = 8, .SeasonPhase = SeasonPhase::DraftTask,
        .SeasonEndMarker = SeasonEndMarker::Saved, .NextGameIndex = 28, .RunTargetIndex = 27,
        .RunMode = RunMode::Watch, .SavedRunMode = RunMode::SimulateCpu,
        .PlayoffRunMode = PlayoffRunMode::NextGameDay, .AllStarPending = false,
        .UserHomeGames = 100, .SeasonHomeAttendance = 9, .HomeGamesCounted = 77,
        .PlayoffHomeGameSteps = 78, .TicketRevenue = 70, .PlayoffRevenue = 71,
        .MerchandiseRevenue = 72, .InternationalRevenue = 73, .DeadMoney = 69,
        .PendingOfferWages = 82, .ArenaLevel = 74, .MedicalLevel = 75, .TrainingLevel = 76,
        .ScoutHours = 63, .DraftInvitesUsed = 64, .TitlesWon = 15, .PlayoffAppearances = 31,
        .TradeDesire = 55, .TradeDesireBias = 86,
        .FundsAfterTrade = 56, .PayrollAfterTrade = 57, .TradeOutgoingWages = 84,
        .TradeIncomingWages = 85, .CurrentDraftRound = 38, .CurrentPickNumber = 37,
        .DraftOrderIndex = 87, .UserOnClock = true, .ScoutCountryName = "Peru",
        .ScoutCountryLatitude = 59, .ScoutCountryLongitude = 60, .ScoutCountryCityCount = 61,
        .ScoutCountryFirstCityId = 62, .ScoutTripHours = 79, .CountryExplored = true,
        .SwapPlayerId = 40, .DefenceSetId = 65, .FastBreakShown = 66, .GetBackShown = 67,
        .ActionPoints = 102, .ScreenMode = ScreenMode::GamePlan, .ShowPlayoffStats = true,
        .StatsTable = 54, .RookieLeadersOnly = true, .TeamStatsMode = TeamStatsMode::Playoffs,
        .HistoryYear = 88, .EditRowIndex = 34, .EditTeamId = 35};
    vars.offer() = {
        .OfferedYears = 17, .OfferedWage = 18, .AskingWage = 24, .OfferedRoleText = OfferRole::Star,
        .OfferedRoleValue = 21, .OfferedOptionText = OptionClause::PlayerOption,
        .OfferedOptionValue = 22, .OfferInterest = 23};
    // Only the regular-season half of one record is set. Its column, 43, must show the three
    // values followed by an untouched second half: 0, '---' and undefined.
    vars.Records[RecordStat::Rebounds] = {.Regular = {30, "A. Bo", 2017}};
    return vars;
}

/// Second rows show the other use of the columns that have two.
League numberedLeague() {
    using enum CourtPosition;
    League league;
    league.vars = numberedVariables();
    // The tag "2015" is stored as a number, but "007" would come back as 7 that way, so the second
    // player makes `AllComeBack` cover a tag with leading zeros. The third player is left at its
    // defaults to show which columns then stay undefined.
    league.players = {
        numberedPlayer(), {.ImportTag = "007", .OfferVeteranRights = true, .DraftTeamCityName = "芝加哥"}, {}};
    league.players[1].HasTraining = true; // A rookie who changed teams before his first season.
    league.Rookies = {{.OriginTriple = {{"France", "", "Pau"}}, .AmateurPoints = 14.5}};
    league.Rookies[0].Known[Scouted::Potential] = true;
    league.TeamInfo = {numberedTeam(), {.LogoUrl = "http://logo", .PlayoffSeed = -1,
                                        .DraftNeedPositions = {PG, C}, .DraftedPositions = {SF}}};
    league.Coaches = {numberedCoach()};
    // The second roster is empty and the second game has no result, since both are stored in a
    // form of their own: [-1] for the roster, and plain zeros where a played game has its scores
    // as text.
    league.Roster = {{4, 2}, {}};
    league.Schedule = {{1, 2, 101, 99, "Att. 9000"}, {3, 4}};
    league.LeagueNews = {{"a", "b"}, {"c", "", 5, noTeam}};
    league.TeamHype = {{"Win / Loss", "", -2.5}};
    return league;
}

class Columns : public testing::Test {
protected:
    QCborValue key(const std::string& name) const { return valueOf(entries, name + "41"); }

    // Members are initialised in the order of their declaration, so `league` and `playerRows` must
    // stay above `entries`, whose initialiser passes both to `encode`.
    const League league = numberedLeague();
    stored::PlayerRows playerRows;
    const Store::Entries entries = stored::encode(league, playerRows);
};

TEST_F(Columns, OfAPlayer) {
    // Some values are worked out from others. 212.5 cm are 83.66 inches, which is 6 feet and 11.66
    // inches and is cut, not rounded, to 6'11. The 3269 in column 245 equals 227 + 228 + ... +
    // 240, fourteen of the numbers laid in Training.
    std::vector<Cells> others{
        {0, "'Al'"}, {1, "'Bo'"}, {2, "2015"}, {3, "'SF'"}, {4, "[20,212.5,200,'6'11']"},
        {66, "0"}, {68, "0"}, {76, 78, "0"}, {79, "'退役球员'"}, {82, "1"}, {99, "true"},
        {100, 110, "0"}, {111, "'扭伤'"}, {118, "'USA'"}, {119, "'Ohio'"}, {120, "'Akron'"},
        {121, 140, "0"}, {125, "1"}, {141, "1"}, {145, "0"}, {226, unset}, {242, 244, unset},
        {245, "3269"}, {246, "1"}, {292, "1"}, {306, 310, unset}, {311, "[311]"}, {313, unset},
        {316, "true"}, {317, unset}, {318, "'Team'"}, {319, unset},
        {320, "'Player Option - Accepted'"}};
    // Career seasons are stored by field, not by season: each column lists one field over the
    // years, here for one year. Award years and histories are lists too, so the run from 170 to
    // 225 has the same form.
    for (int list = 170; list <= 225; ++list)
        others.emplace_back(list, "[" + std::to_string(list) + "]");
    expectRow(key("players")[0], 321, others);

    for (const int column : {2, 170, 201, 202, 209, 227, 246, 258, 293, 305, 312, 314, 318})
        EXPECT_EQ(notation(key("players")[2][column]), unset) << "column " << column;
    // Columns 2, 29 and 145 depend on who the row is about. Column 2 holds an import tag for a
    // player but three places for a rookie, and column 29 the contract years or the amateur
    // points.
    EXPECT_EQ(notation(key("Rookies")[0][2]), "['France','','Pau']");
    EXPECT_EQ(notation(key("Rookies")[0][29]), "14.5");
    EXPECT_EQ(notation(key("Rookies")[0][145]), "1");
    EXPECT_EQ(notation(key("players")[1][145]), "'芝加哥'");
}

TEST_F(Columns, OfATeam) {
    expectRow(key("TeamInfo")[0], 162,
              {{0, "'a'"}, {1, "'b'"}, {2, "'c'"}, {3, "'d'"}, {4, "'e'"}, {8, "'Pacific'"},
               {9, "0"}, {13, 16, "0"}, {18, "false"}, {28, 29, "0"}, {31, "0"}, {33, 39, "0"},
               {65, "[65]"}, {66, "[66]"}, {67, 69, "0"}, {71, "[[2016,'f',2,3,4]]"}, {72, "[1,2]"},
               {73, "'PG'"}, {74, "0"}, {85, 98, "0"}, {92, "[92]"}, {93, "[93]"}, {99, 119, unset},
               {111, "[111]"}, {115, "[115]"}, {120, "0"}, {135, 140, "0"}, {155, 158, "0"},
               {160, "h'8950'"}, {161, "true"}});
    // Columns 149 and 150 hold playoff counts in the first team's row but draft positions in this
    // one, and column 6 holds the logo's address in place of the population. Without a season
    // history column 71 is 0, not an empty list.
    for (const auto& [column, text] : std::map<int, std::string>{
             {6, "'http://logo'"}, {18, unset}, {71, "0"}, {149, "[['PG'],['C']]"}, {150, "['SF']"},
             {160, unset}, {161, unset}})
        EXPECT_EQ(notation(key("TeamInfo")[1][column]), text) << "column " << column;

    DefaultLeague defaults;
    defaults.TeamInfo = {numberedTeam()};
    defaults.TeamInfo[0].ScoutId = noCoach;
    // A default team keeps the full width of 162, but only columns 0 to 8, 64, 72, 82, 83 and 160
    // are filled. The numbers that `numberedTeam` gives to wins, counts and picks must not turn up
    // here.
    expectRow(valueOf(stored::encode(defaults), "DefaultTeam")[0], 162,
              {{0, "'a'"}, {1, "'b'"}, {2, "'c'"}, {3, "'d'"}, {4, "'e'"}, {8, "'Pacific'"},
               {9, 63, unset}, {65, 81, unset}, {72, "[1,2]"}, {84, 161, unset}, {160, "h'8950'"}});
}

TEST_F(Columns, OfACoach) {
    expectRow(key("Coaches")[0], 110,
              {{1, "'a'"}, {2, "'b'"}, {4, "'SC'"}, {32, 46, "0"}, {50, "0"}, {60, "0"},
               {68, 69, "0"}, {71, 73, "0"}, {89, 109, "0"}});
}

TEST_F(Columns, OfTheVariablesAndLists) {
    // Here the order of the list matters twice: column 11 is an exception to the range 10 to 14,
    // and column 43 to the twelve record columns 42 to 53.
    expectRow(key("GameVariables"), 103,
              {{3, "''"}, {5, "0"}, {7, "3500"}, {10, 14, "'Select'"}, {11, "''"}, {16, "0"},
               {19, "'明星'"}, {20, "'没有'"}, {25, "'GamePlan'"}, {29, "'看守'"}, {30, "true"},
               {32, "'Simulate'"}, {33, "'Rookie Draft'"}, {36, unset}, {39, "true"},
               {42, 53, "[0,'---',undefined,0,'---',undefined]"},
               {43, "[30,'A. Bo',2017,0,'---',undefined]"}, {58, "'Peru'"}, {68, "false"},
               {80, "true"}, {81, "'SimulateCPU'"}, {83, "'Saved'"}, {89, "'Playoffs'"},
               {90, "'Player'"}, {91, "'All-Star'"}, {92, 99, unset}, {101, "true"}});
    EXPECT_EQ(notation(key("Roster")), "[[4,2],[-1]]");
    EXPECT_EQ(notation(key("Schedule")), "[[1,2,'101','99','Att. 9000'],[3,4,0,0,0]]");
    // News has two row shapes: two texts, or one text with two numbers. In the second the empty
    // text is left out, and `noTeam` is stored as -1.
    EXPECT_EQ(notation(key("LeagueNews")), "[['a','b'],['c',5,-1]]");
    EXPECT_EQ(notation(key("TeamHype")), "[['Win / Loss','',-2.5]]");
    EXPECT_EQ(notation(key("playoffsStarted")), "'Nope'");
}
// clang-format on

TEST_F(Columns, AllComeBack) {
    // Declared before the store, so that it is destroyed after it.
    const TemporaryFolder folder;
    Store store(folder.path());
    ASSERT_TRUE(store.replaceAll(entries));
    // The tests above look at single rows as they are written; this one compares the whole league
    // after reading, so a field that is written but not read back, or not written at all, shows up
    // here.
    EXPECT_TRUE(stored::decodeCareer(store, league.vars.SaveSlotNumber) == league);
}

} // namespace
} // namespace zelvor
