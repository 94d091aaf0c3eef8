// The statistics screen: each team's two tables, the leaders, the records and the news.
#include "data/numbers.h"
#include "league/person_text.h"
#include "season/screens/page_frame.h"
#include "shell/app.h"
#include "shell/hub_frame.h"
#include "shell/routes.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

using ui::Align;

// The values of `StatsTable`.
constexpr int perGameTable = 1, shootingTable = 2, leadersTable = 3;

// Sets both the lines of the news table and the limit on items shown, so the rows cannot run off
// the page.
constexpr int listedNews = 16;

/// The last seven are in the order of `PlayerAverage`.
constexpr ui::Column perGameColumns[] = {{"place", "位置", 52},
                                         {"player", "球员", 0, Align::Left},
                                         {"PTS", "得分", 92, Align::Right},
                                         {"REB", "篮板", 92, Align::Right},
                                         {"AST", "助攻", 92, Align::Right},
                                         {"STL", "抢断", 92, Align::Right},
                                         {"BLK", "盖帽", 92, Align::Right},
                                         {"TO", "失误", 92, Align::Right},
                                         {"MINS", "分钟", 92, Align::Right}};
// Place and player take columns 0 and 1, so the column of an average is this plus its enum value.
constexpr int firstAverageColumn = 2;
// Indexed by `PlayerAverage`, so the order must match both the enum and the last seven columns
// above.
constexpr const char* categoryButtons[] = {"ppg", "reb", "ast", "stl", "blk", "to", "mins"};

// After the player come three groups of made, attempts and percentage, in the order in which
// `addShootingRow` appends them.
constexpr ui::Column shootingColumns[] = {{"place", "位置", 52},
                                          {"player", "球员", 0, Align::Left},
                                          {"FGM", "投篮命中", 76, Align::Right},
                                          {"FGA", "投篮出手", 76, Align::Right},
                                          {"FGP", "投篮%", 76, Align::Right},
                                          {"THREEPTM", "三分命中", 76, Align::Right},
                                          {"THREEPTA", "三分出手", 76, Align::Right},
                                          {"THREEPTP", "三分%", 76, Align::Right},
                                          {"FTM", "罚球命中", 76, Align::Right},
                                          {"FTA", "罚球出手", 76, Align::Right},
                                          {"FTP", "罚球%", 76, Align::Right}};

constexpr ui::Column newsColumns[] = {{"Name", "联盟新闻", 0, Align::Left},
                                      {"Rating", "影响", 160, Align::Right}};

// Found by `RecordStat`, so the captions must keep the order of that enum.
constexpr EnumArray<RecordStat, std::string_view> recordCaptions{
    {"得分", "篮板", "助攻", "抢断", "盖帽", "失误", "投篮命中", "投篮出手", "三分命中", "三分出手",
     "罚球命中", "罚球出手"}};

// Declared ahead because `tabs` needs their addresses, while their bodies reach `tabs` again
// through openPage.
void FncStatPlayers(App& app);
void FncStatLeaders(App& app);
void FncROYStats(App& app);
void ViewRecords(App& app);
void FncStatNews(App& app);

constexpr PageTab tabs[] = {{"Players", "球员数据", "roster", FncStatPlayers},
                            {"Leaders", "联盟领袖", "crown", FncStatLeaders},
                            {"ROY", "新秀榜", "rookie", FncROYStats},
                            {"Records", "单场纪录", "medal", ViewRecords},
                            {"News", "新闻", "news", FncStatNews}};

/// Each page adds the controls that it uses.
struct StatisticsMC : PageFrame {
    explicit StatisticsMC(App& app) : PageFrame(app, "StatisticsMC", "统计", tabs, "Close") {}
};

// Clears the screen, so a page must call this before it adds rows or controls. `tab` must be one
// of the functions in `tabs`, as the mark is found by comparing them.
StatisticsMC& openPage(App& app, void (*tab)(App&)) {
    app.screen.ClearScreen();
    LoadBackgroundImage(app);
    auto& frame = app.screen.SplashPage.put<StatisticsMC>(app);
    frame.markTab(tab);
    return frame;
}

// ShowPlayoffStats is shared by the pages: the toggle writes it, and rows and headings read it
// here, so they agree on the part of the season.
SeasonPart shownPart(const App& app) {
    return app.league.vars.ShowPlayoffStats ? SeasonPart::Playoffs : SeasonPart::Regular;
}

// Drops the toggle's choice. The leaders, the rookies and the news do this on opening;
// FncStatPlayers does not, so its tab keeps the part that was last on show.
void showCurrentPart(App& app) {
    app.league.vars.ShowPlayoffStats = app.league.inPlayoffs();
}

/// From the playoffs on, a button that names the part of the season that is not on show.
void addSeasonToggle(App& app, StatisticsMC& frame, std::function<void()> redraw) {
    if (!app.league.inPlayoffs())
        return;
    // The handler keeps the value that the button was drawn with, so a press leads to the part
    // that its caption names.
    const bool playoffs = app.league.vars.ShowPlayoffStats;
    frame
        .button(playoffs ? "RegularStats" : "PlayoffStats",
                {810, controlLine.y, 140, controlLine.h}, playoffs ? "查看常规赛" : "查看季后赛")
        .onPress([&app, playoffs, redraw = std::move(redraw)] {
            // Must change before `redraw`, which reads the flag for the totals and for the next
            // caption.
            app.league.vars.ShowPlayoffStats = !playoffs;
            redraw();
        });
}

// `place` is the position on a team's page and the rank among the leaders. The row is returned so
// that the caller can colour its cells.
ui::TableRow& addPerGameRow(App& app, const PageTable& table, const PlayerRecord& player,
                            std::string place) {
    std::vector texts{std::move(place), shortName(player)};
    // The averages follow place and name in enum order, which must be the order of the columns.
    for (PlayerAverage average : allOf<PlayerAverage>())
        texts.push_back(fixed(perGame(totalsOf(player, shownPart(app)), average), 1));
    return table.addRow(app.screen.ArrayDisp1, "PlayerSeasonStatsMC", texts);
}

ui::TableRow& addShootingRow(App& app, const PageTable& table, const PlayerRecord& player,
                             std::string place) {
    const BoxScore& totals = totalsOf(player, shownPart(app));
    std::vector texts{std::move(place), shortName(player)};
    // Each pair gives three cells: 5 made of 10 adds "5", "10" and their percentage. Three pairs
    // after place and name fill the eleven shooting columns.
    for (const auto& [made, attempts] :
         {std::pair{totals.FieldGoalsMade, totals.FieldGoalAttempts},
          std::pair{totals.ThreePointersMade, totals.ThreePointAttempts},
          std::pair{totals.FreeThrowsMade, totals.FreeThrowAttempts}})
        texts.insert(texts.end(),
                     {std::to_string(made), std::to_string(attempts), percentage(made, attempts)});
    return table.addRow(app.screen.ArrayDisp1, "PlayerShootingStatsMC", texts);
}

void RefreshPlayerStatsDisp(App& app, TeamId team) {
    StatisticsMC& frame = openPage(app, FncStatPlayers);
    const League& league = app.league;
    // Any value but `perGameTable` means shooting here, and the leaders leave `leadersTable`
    // behind. That is why FncStatPlayers sets the table before it comes here.
    const bool shooting = league.vars.StatsTable != perGameTable;

    auto& teams = frame.add<ui::Stepper>(ui::Rect{10, controlLine.y, 300, controlLine.h},
                                         ui::Stepper::Names{"LeftArrow", "Display", "RightArrow"},
                                         ui::Stepper::Look::Arrows);
    teams.value.set(league.team(team).CityName);
    // A step rebuilds the whole page for the neighbouring team. StatsTable and ShowPlayoffStats
    // are left alone, so the new team shows the same table and part.
    teams.onStep([&app, team](int direction) {
        RefreshPlayerStatsDisp(app, wrapped(team + direction, app.league.teamCount()));
    });
    frame.label(
        fmt::format("{} · {}", captionOf(shownPart(app)), shooting ? "投篮数据" : "场均数据"),
        {330, controlLine.y, 300, controlLine.h}, theme::strong.in(theme::dim));
    // From the playoffs on the button moves left for the season toggle: 644 + 160 = 804, and the
    // toggle starts at 810. Otherwise it ends at the right edge, 790 + 160 = 950.
    frame
        .button("Switch", {league.inPlayoffs() ? 644 : 790, controlLine.y, 160, controlLine.h},
                shooting ? "查看场均数据" : "查看投篮数据")
        .onPress([&app, team, shooting] {
            app.league.vars.StatsTable = shooting ? perGameTable : shootingTable;
            RefreshPlayerStatsDisp(app, team);
        });
    addSeasonToggle(app, frame, [&app, team] { RefreshPlayerStatsDisp(app, team); });

    // Counting at least `maxRosterSize` lines keeps the rows equally high from team to team, and a
    // larger roster still gets a line for each player.
    const PageTable table{belowControls, shooting ? ui::Columns(shootingColumns) : perGameColumns,
                          std::max(maxRosterSize, league.rosterSize(team))};
    table.addCaptions(frame);
    // Both functions share one signature and both tables have a "place" column, so the loop below
    // serves either.
    const auto addRow = shooting ? addShootingRow : addPerGameRow;
    for (PlayerId id : league.roster(team)) {
        const PlayerRecord& player = league.player(id);
        addRow(app, table, player, std::string(textOf(player.Position)))
            .cell("place")
            .setColor(theme::dim);
    }
    if (league.roster(team).empty())
        addEmptyNote(frame, belowControls, "roster", "球队还没有球员");
}

void FncStatPlayers(App& app) {
    app.league.vars.StatsTable = perGameTable;
    RefreshPlayerStatsDisp(app, app.league.vars.UserTeamId);
}

// Declared ahead because the category buttons call it and it calls `addCategoryButtons` in turn.
void LLSort(App& app, PlayerAverage key);

/// The columns' captions are the buttons that rank by them.
void addCategoryButtons(App& app, StatisticsMC& frame, const PageTable& table, PlayerAverage key) {
    // Stands in the table's caption box in place of the usual captions. The buttons take their
    // boxes from the table's own columns, so each stands over its figures.
    ui::Symbol& strip =
        frame.group("LeadersDisplay", table.captionBox().inset(0, 2).moved({0, -2}));
    strip.label("排名", cellBox(table.columns, 0, strip.area()), theme::caption.centred());
    strip.label("球员", cellBox(table.columns, 1, strip.area()));
    for (PlayerAverage average : allOf<PlayerAverage>()) {
        // An average with value 3 has the button "stl" and column 2 + 3 = 5, "STL".
        const int index = static_cast<int>(average), column = firstAverageColumn + index;
        strip
            .button(categoryButtons[index], cellBox(table.columns, column, strip.area()),
                    table.columns[column].caption,
                    average == key ? theme::selectedTab : theme::button)
            .onPress([&app, average] { LLSort(app, average); });
    }
}

/// The averages stay aligned on their last digit, but move from the buttons' edges to their
/// middles.
void centreUnderButtons(ui::TableRow& row) {
    // Starts after place and player, which stay under their own captions.
    for (int column = firstAverageColumn; column < std::ssize(perGameColumns); ++column)
        row.cell(column).setBox(row.cell(column).box().moved({-28, 0}));
}

void LLSort(App& app, PlayerAverage key) {
    // The captions are 48 high instead of 26 because they are buttons; of the 500 in
    // `belowControls`, 452 remain for the rows.
    constexpr PageTable table{belowControls, perGameColumns, listedLeaders, 48};
    const League& league = app.league;
    // Chooses the marked tab, the heading and who is ranked. The category buttons do not touch it,
    // so a new category stays on the same list.
    const bool rookies = league.vars.RookieLeadersOnly;
    const int keyColumn = firstAverageColumn + static_cast<int>(key);

    StatisticsMC& frame = openPage(app, rookies ? FncROYStats : FncStatLeaders);
    frame.label(fmt::format("{} · {}场均{}榜", captionOf(shownPart(app)), rookies ? "新秀" : "",
                            table.columns[keyColumn].caption),
                {20, controlLine.y, 600, controlLine.h}, theme::strong);
    // The other part of the season opens ranked by points, whichever category was on show.
    addSeasonToggle(app, frame, [&app] { LLSort(app, PlayerAverage::Points); });
    addCategoryButtons(app, frame, table, key);

    // The rank only counts the rows in the order that `leagueLeaders` gives, so players with equal
    // averages still get different ranks.
    for (int rank = 1; PlayerId id : leagueLeaders(league, key, shownPart(app), rookies)) {
        ui::TableRow& row = addPerGameRow(app, table, league.player(id), std::to_string(rank++));
        row.cell("place").setColor(theme::dim);
        // A new style replaces the cell's old one, so the right alignment has to be asked for
        // again.
        row.cell(keyColumn).setStyle(theme::strong.right());
        centreUnderButtons(row);
        if (league.isUser(league.player(id).TeamId))
            row.setColor(theme::own);
    }
    if (app.screen.ArrayDisp1.empty())
        addEmptyNote(frame, belowControls, "chart", "还没有球员上榜");
}

// All three settings must be in place before LLSort, which reads the part and the rookie flag.
// Each opening ranks by points first.
void openLeaders(App& app, bool rookiesOnly) {
    showCurrentPart(app);
    app.league.vars.RookieLeadersOnly = rookiesOnly;
    app.league.vars.StatsTable = leadersTable;
    LLSort(app, PlayerAverage::Points);
}

void FncStatLeaders(App& app) {
    openLeaders(app, false);
}

void FncROYStats(App& app) {
    openLeaders(app, true);
}

std::string recordText(const BestGame& best) {
    return fmt::format("{}  {} - {}", best.Value, best.Holder, fixed(best.Year, 0));
}

void ViewRecords(App& app) {
    app.league.vars.StatsTable = perGameTable;
    openPage(app, ViewRecords);
    // These rows are children of a symbol and not of a row list, so each is placed by its line
    // number and not through addRow.
    auto& page = app.screen.MGImage.put<ui::Symbol>("StatsRecords");
    for (RecordStat stat : allOf<RecordStat>()) {
        const int line = static_cast<int>(stat);
        // The field names carry the line: stat 3 gives "field3" for the playoffs and "field3r" for
        // the regular season. They differ on each line, so the columns are made anew in the loop.
        const std::string playoffField = fmt::format("field{}", line);
        const std::string regularField = playoffField + "r";
        const ui::Column columns[] = {{"", "单场最高", 200, Align::Left},
                                      {regularField, "常规赛纪录", 0, Align::Left},
                                      {playoffField, "季后赛纪录", 0, Align::Left}};
        const PageTable table{pageBody, columns, enumCount<RecordStat>};
        // Captions and stripes cover the whole table, so one line adds them for all.
        if (line == 0)
            table.addCaptions(page);

        const LeagueRecord& record = app.league.vars.Records[stat];
        auto& row =
            page.add<ui::TableRow>("", table.lineBox(line), columns, line, theme::body.sized(18));
        row.set({std::string(recordCaptions[stat]), recordText(record.Regular),
                 recordText(record.Playoff)});
        row.cell(0).setStyle(theme::strong);
        // A record without a year counts as not yet set and is dimmed.
        row.cell(1).setColor(record.Regular.Year ? theme::ink : theme::dim);
        row.cell(2).setColor(record.Playoff.Year ? theme::ink : theme::dim);
    }
}

// Judged by the first character alone: "0" is dim, "-3" bad and "+2" good. An empty text counts as
// good.
ui::Color effectColor(std::string_view effect) {
    if (effect.starts_with('0'))
        return theme::dim;
    return effect.starts_with('-') ? theme::bad : theme::good;
}

void FncStatNews(App& app) {
    constexpr PageTable table{pageBody, newsColumns, listedNews};
    showCurrentPart(app);
    StatisticsMC& frame = openPage(app, FncStatNews);
    table.addCaptions(frame);

    const std::vector<NewsItem>& news = app.league.LeagueNews;
    // Reads the list from its end: of 20 items, age 0 is item 19 and the last one shown, age 15,
    // is item 4.
    for (int age = 0; age < std::min<int>(listedNews, std::ssize(news)); ++age) {
        const NewsItem& item = news.rbegin()[age];
        table.addRow(app.screen.ArrayDisp1, "NewsMC", {item.Headline, item.Detail})
            .cell("Rating")
            .setColor(effectColor(item.Detail));
    }
    if (news.empty())
        addEmptyNote(frame, pageBody, "news", "还没有新闻");
}

} // namespace

void ViewStatistics(App& app) {
    // Comes first because FncStatPlayers shows whatever part the flag names.
    showCurrentPart(app);
    FncStatPlayers(app);
}

} // namespace zelvor
