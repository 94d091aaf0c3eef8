// The team pages that compare the league's teams: statistics with their ranks, and the standings.
#include "data/numbers.h"
#include "season/screens/team_pages.h"
#include "shell/app.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

using ui::Align;

// One line of the team table. The name is the stem of its field names, and the figure says which
// members of a BoxScore are read.
struct StatisticLine {
    std::string_view name, caption;
    TeamFigure figure;
};

// A figure with one member is a count; one with two is a share, made over attempts, and
// addStatisticLine tells them apart by `attempts`. Turnovers name their members to set the last
// flag while `attempts` stays unset. The line named REB counts defensive rebounds only.
constexpr StatisticLine statisticLines[] = {
    {"FGM", "投篮命中", {&BoxScore::FieldGoalsMade}},
    {"FGA", "投篮出手", {&BoxScore::FieldGoalAttempts}},
    {"FGPER", "投篮命中率", {&BoxScore::FieldGoalsMade, &BoxScore::FieldGoalAttempts}},
    {"THREEPTM", "三分命中", {&BoxScore::ThreePointersMade}},
    {"THREEPTA", "三分出手", {&BoxScore::ThreePointAttempts}},
    {"THREEPTPER", "三分命中率", {&BoxScore::ThreePointersMade, &BoxScore::ThreePointAttempts}},
    {"FTM", "罚球命中", {&BoxScore::FreeThrowsMade}},
    {"FTA", "罚球出手", {&BoxScore::FreeThrowAttempts}},
    {"FTPER", "罚球命中率", {&BoxScore::FreeThrowsMade, &BoxScore::FreeThrowAttempts}},
    {"OR", "进攻篮板", {&BoxScore::OffensiveRebounds}},
    {"REB", "防守篮板", {&BoxScore::DefensiveRebounds}},
    {"AST", "助攻", {&BoxScore::Assists}},
    {"TO", "失误", {.count = &BoxScore::Turnovers, .fewerIsBetter = true}},
    {"STL", "抢断", {&BoxScore::Steals}},
    {"BLK", "盖帽", {&BoxScore::Blocks}},
    {"PTS", "得分", {&BoxScore::Points}},
};

constexpr ui::Column standingsColumns[] = {{"Seed", "排名", 60},
                                           {"TeamName", "球队", 0, Align::Left},
                                           {"wins", "胜", 90, Align::Right},
                                           {"loss", "负", 90, Align::Right},
                                           {"perc", "胜率", 110, Align::Right},
                                           {"", "", 280}};
// Fixes the lines of the standings table, so rows are equally high in both conferences and a
// smaller one leaves striped lines empty.
constexpr int largestConference = 16;

/// In the playoffs only the seeded teams compete for a rank.
int teamsWithGames(const League& league, SeasonPart part) {
    // Teams without a game in `part` are left out, so the result can be smaller than the league.
    return std::ranges::count_if(
        league.TeamInfo, [part](const TeamRecord& team) { return teamGames(team, part) > 0; });
}

ui::Bar& addBar(ui::TableRow& row, ui::Rect cell) {
    // Leaves a bar 8 high in the middle of any cell: at a height of 30 the inset is 11 above and
    // below.
    return row.bar("", cell.inset(10, cell.h / 2 - 4));
}

/// Full for the best of `teams`, a stub for the worst.
void addRankBar(ui::TableRow& row, ui::Rect cell, std::optional<int> rank, int teams) {
    ui::Bar& bar = addBar(row, cell);
    // Among 30 teams rank 1 gives (31 - 1) / 30 = 1 and rank 30 gives 1 / 30. The 1.0 keeps the
    // division from being cut to a whole number. Without a rank no share is set.
    if (rank)
        bar.setShare((teams + 1.0 - *rank) / teams);
}

void addStatisticLine(ui::Symbol& panel, int index, const League& league, TeamId id,
                      SeasonPart part) {
    const auto& [name, caption, figure] = statisticLines[index];
    // FGM gives "FGMTOT" for the total, "FGMAVG" for the average and plain "FGM" for the rank. A
    // share has no average, so that column stays unnamed.
    const std::string totalField = fmt::format("{}TOT", name);
    const std::string averageField = figure.attempts ? "" : fmt::format("{}AVG", name);
    const ui::Column columns[] = {{"", "项目", 150, Align::Left},
                                  {totalField, "总计", 110, Align::Right},
                                  {averageField, "场均", 130, Align::Right},
                                  {name, "联盟排名", 150, Align::Right},
                                  {"", "", 0}};
    const PageTable table{belowControls, columns, std::size(statisticLines)};
    // Each line builds the same table for its own field names, but only the first adds captions
    // and stripes; otherwise sixteen sets would lie on top of each other.
    if (index == 0)
        table.addCaptions(panel);

    const TeamRecord& team = league.team(id);
    const std::optional<double> average = teamAverage(team, figure, part);
    const std::optional<int> rank = FindTeamRankings(league, id, figure, part);
    // The average also tells whether there is anything to show: without one the total reads "--"
    // and not 0.
    const std::string total = average ? std::to_string(totalsOf(team, part).*figure.count) : "--";
    auto& row = panel.add<ui::TableRow>("", table.lineBox(index), columns, index);
    // A share puts its value, with three decimals, in the total column and leaves the average
    // empty; a count fills both.
    row.set({std::string(caption), figure.attempts ? fixed(average, 3) : total,
             figure.attempts ? "" : fixed(average, 1), fixed(rank, 0)});
    // The bar is measured against the teams that have played in this part, so in the playoffs the
    // last of 16 gets 1 / 16.
    addRankBar(row, cellBox(columns, 4, row.area()), rank, teamsWithGames(league, part));
}

void RefreshAllTeamStatsData(App& app, TeamId team) {
    const League& league = app.league;
    const TeamStatsMode mode = league.vars.TeamStatsMode;
    // Any mode but Regular is read as the playoffs.
    const bool regular = mode == TeamStatsMode::Regular;
    const SeasonPart part = regular ? SeasonPart::Regular : SeasonPart::Playoffs;

    // The frame comes first because loading it clears the screen. An arrow redraws the page for
    // the neighbouring team and leaves the mode alone.
    ui::Symbol& menu = addCycleMenu(LoadTeamAndNewsPage(app, FncTeamStats),
                                    league.team(team).CityName, [&app, team](int direction) {
                                        RefreshAllTeamStatsData(
                                            app, wrapped(team + direction, app.league.teamCount()));
                                    });
    menu.label(fmt::format("{} · {} 场", captionOf(part), teamGames(league.team(team), part)),
               {320, 0, 300, controlLine.h}, theme::strong.in(theme::dim));
    // The playoff figures can be chosen only from the playoffs on. The caption names the mode on
    // show, not the one that a press leads to.
    if (league.inPlayoffs())
        menu.add<ui::Button>("TogglePlayoffs", ui::Rect{780, 0, 160, controlLine.h}, textOf(mode),
                             theme::button, "DisplaySet")
            .withIcon("trade")
            .onPress([&app, team, regular] {
                // Changed before the redraw, which reads the mode again. `regular` is the value
                // from the time of drawing.
                app.league.vars.TeamStatsMode =
                    regular ? TeamStatsMode::Playoffs : TeamStatsMode::Regular;
                RefreshAllTeamStatsData(app, team);
            });

    auto& panel = app.screen.FGImage.put<ui::Symbol>("TeamStatsMovie");
    for (int index = 0; index < std::ssize(statisticLines); ++index)
        addStatisticLine(panel, index, league, team, part);
}

void DisplayStandings(App& app, Conference conference) {
    constexpr PageTable table{belowControls, standingsColumns, largestConference};
    app.league.vars.ScreenMode = ScreenMode::Standings;
    PageFrame& frame = LoadTeamAndNewsPage(app, FncStandings);
    // With two conferences both arrows lead to the other one, so the direction is ignored.
    addCycleMenu(frame, textOf(conference), [&app, conference](int) {
        DisplayStandings(app, conference == Conference::East ? Conference::West : Conference::East);
    });
    table.addCaptions(frame);

    // The seed counts the rows in the order that `standings` gives.
    for (int seed = 1; TeamId id : standings(app.league, conference)) {
        const TeamRecord& team = app.league.team(id);
        ui::TableRow& row =
            table.addRow(app.screen.ArrayDisp1, "StandingsDisplayMC",
                         {fmt::format("{}.", seed++), teamName(team), std::to_string(team.Wins),
                          std::to_string(team.Losses), fixed(team.winFraction(), 3)});
        // The bar is as long as the share of games won: 30 won and 10 lost fill 0.75. A team
        // without a fraction gets an empty bar.
        addBar(row, cellBox(standingsColumns, 5, row.area()))
            .setShare(team.winFraction().value_or(0));
        if (app.league.isUser(id))
            row.setColor(theme::own);
    }
    if (app.screen.ArrayDisp1.empty())
        addEmptyNote(frame, belowControls, "list", "还没有球队打过比赛");
}

} // namespace

void FncTeamStats(App& app) {
    // Each opening returns to the part now being played, so the toggle's choice lasts only while
    // the user stays on this page.
    app.league.vars.TeamStatsMode =
        app.league.inPlayoffs() ? TeamStatsMode::Playoffs : TeamStatsMode::Regular;
    RefreshAllTeamStatsData(app, app.league.vars.UserTeamId);
}

void FncStandings(App& app) {
    // Opens on the user's own conference, found from the team's division.
    DisplayStandings(app, conferenceOf(app.league.userTeam().Division));
}

} // namespace zelvor
