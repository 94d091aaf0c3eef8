// The champion's celebration, with which a season closes.
#include "data/numbers.h"
#include "season/playoffs.h"
#include "season/screens/honour_text.h"
#include "season/screens/progression_reports.h"
#include "season/season_end.h"
#include "shell/app.h"
#include "shell/hub_frame.h"
#include "shell/routes.h"
#include "shell/saving.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

// addCard splits this band into two columns 12 apart, so a card is (880 - 12) / 2 = 434 wide.
constexpr ui::Rect cards{40, 428, 880, 132};
constexpr ui::TextStyle cardTitle = theme::body.sized(15).bold().in(theme::gold);
constexpr HonourLayout finalsMvpLayout{{16, 46, 250, 42},
                                       theme::headline.sized(30),
                                       HonourLayout::stacked({280, 16, 138, 100}),
                                       theme::strong.centred()};

struct NBAChampionsDisply : ui::Symbol {
    NBAChampionsDisply() : Symbol("NBAChampionsDisply") {}

    // Hands the titled card back for the caller to fill. Positions inside it count from the card's
    // own corner.
    ui::Symbol& addCard(int column, std::string_view title) {
        ui::Symbol& card = group("", cards.column(column, 2, 12));
        card.setBackground(theme::panel);
        card.label(title, {16, 14, 260, 24}, cardTitle);
        return card;
    }

    // The fields build the page as they are initialised, in the order of their declaration: the
    // confetti first, then the plate that clears a place in it, then the texts that stand on that
    // plate. Moving a field changes this order.
    ui::Picture& confetti = picture("", area(), "art/confetti.svg");
    ui::Plate& clearing = plate({290, 256, 380, 166}, theme::ground);
    ui::Picture& trophy = picture("", {358, 12, 244, 244}, "art/trophy.svg");
    ui::Picture& LogoMC1 = picture("LogoMC1", {500, 70, 150, 150});
    ui::Text& DisplayText =
        text("DisplayText", {280, 256, 400, 36}, theme::title.sized(27).in(theme::gold).centred());
    ui::Text& DisplayText2 =
        text("DisplayText2", {130, 292, 700, 64}, theme::headline.sized(48).centred());
    ui::Text& Finals =
        text("Finals", {230, 356, 500, 26}, theme::body.sized(17).in(theme::dim).centred());
    ui::Text& DisplayText3 =
        text("DisplayText3", {280, 384, 400, 34}, theme::title.in(theme::accent).centred());
    ui::Button& NextBtn =
        button("NextBtn", {370, 574, 220, 52}, "查看成长报告", theme::accentButton);
};

// Reads the score from the loser's record, whose losses are the champion's wins and so come first:
// a loser with 2 wins and 4 losses gives 4-2. at(0) throws if the stage has no series.
std::string finalsText(const League& league, TeamId champion) {
    const Series finals = seriesOf(league, PlayoffStage::NBAFinals).at(0);
    const TeamRecord& loser = league.team(finals.first == champion ? finals.second : finals.first);
    return fmt::format("总决赛 {}-{} 战胜 {}", loser.Finals.Losses, loser.Finals.Wins,
                       teamName(loser));
}

void showUsersSeason(ui::Symbol& card, const League& league, double fundsChange) {
    // back() needs a history with at least one row, and that row is taken as the season being
    // celebrated.
    const SeasonHistoryRow& season = league.userTeam().SeasonHistory.back();
    card.text("Result", {200, 14, 218, 24}, theme::body.right(), season.ResultText);
    const ui::Rect figures{16, 56, 402, 56};
    card.figure("Record", figures.column(0, 3), "常规赛战绩")
        .set(fmt::format("{}-{}", season.Wins, season.Losses));
    // A gain gets its plus sign here. A change of exactly 0 has no plus but still the good colour,
    // as bad is kept for values below 0.
    card.figure("Settlement", figures.column(1, 3), "赛季结算")
        .set((fundsChange > 0 ? "+" : "") + millions(fundsChange, 1),
             fundsChange < 0 ? theme::bad : theme::good);
    card.figure("Funds", figures.column(2, 3), "资金").set(millions(league.vars.TeamFunds, 1));
}

void showChampion(App& app, const SeasonOutcome& outcome) {
    const League& league = app.league;
    const TeamRecord& champion = league.team(outcome.champion);
    app.screen.ClearScreen();
    LoadBackgroundImage(app);
    auto& page = app.screen.FGImage.put<NBAChampionsDisply>();
    page.LogoMC1.setPng(champion.LogoImage);
    // With a logo the trophy moves from x 358 to 268 and spans 268 to 512, beside the logo at 500
    // to 650. Without one it stays centred on 480.
    if (page.LogoMC1.visible()) // The two share the middle.
        page.trophy.moveTo(page.trophy.box().origin() - ui::Point{90, 0});
    page.DisplayText.set(fmt::format("{} 总冠军", league.vars.SeasonYear));
    page.DisplayText2.set(teamName(champion));
    page.Finals.set(finalsText(league, outcome.champion));
    if (league.isUser(outcome.champion))
        page.DisplayText3.set("Congratulations");
    addHonourTexts(page.addCard(0, textOf(Award::FinalsMvp)), finalsMvpLayout, league,
                   outcome.finalsMvp, 0);
    showUsersSeason(page.addCard(1, "你的赛季"), league, outcome.fundsChange);
    // The handler keeps a reference to app but not to outcome, which is gone once
    // EndSeasonResetStats returns.
    page.NextBtn.onPress([&app] { ShowPlayerProgression(app); });
}

} // namespace

// An empty outcome leads straight to the progression reports, with neither celebration nor save.
// Otherwise the page is built first and the closed season saved after it.
void EndSeasonResetStats(App& app) {
    const std::optional<SeasonOutcome> outcome = closeSeason(app.league, app.random);
    if (!outcome)
        return ShowPlayerProgression(app);
    showChampion(app, *outcome);
    saveData(app);
}

} // namespace zelvor
