// The awards of the regular season, shown between its last game and the playoffs.
#include "season/playoffs.h"
#include "season/screens/honour_text.h"
#include "shell/app.h"
#include "shell/routes.h"
#include "shell/saving.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

constexpr ui::TextStyle awardTitle = theme::body.sized(15).bold().in(theme::gold);
constexpr ui::TextStyle averageText = theme::body.centred();
constexpr double gap = 8;

constexpr ui::Rect mvpCard{10, 82, 400, 268};
// Boxes in a layout count from the corner of the card, not of the screen.
constexpr HonourLayout mvpLayout{{168, 80, 222, 50},
                                 theme::headline.sized(34),
                                 HonourLayout::sideBySide({14, 206, 372, 48}),
                                 theme::strong.sized(20).centred()};

// Begins one gap to the right of the MVP card, at 10 + 400 + 8 = 418, with the same top and
// height. Both end where the All-League row does, at 950.
constexpr ui::Rect titleCards{418, 82, 532, 268};
constexpr HonourLayout titleLayout{{76, 28, 170, 28},
                                   theme::strong.sized(21),
                                   HonourLayout::sideBySide({250, 22, 270, 40}),
                                   averageText};

constexpr ui::Rect allLeagueCards{10, 388, 940, 242};
constexpr HonourLayout allLeagueLayout{{8, 88, 166, 28},
                                       theme::strong.sized(20).centred(),
                                       HonourLayout::stacked({14, 144, 154, 87}),
                                       averageText};

// Builds the whole page in its constructor. The award decides which card an honour gets, and the
// card brings the layout by which `addHonourTexts` then places the words and figures.
struct EOYAwardsMC : ui::Symbol {
    EOYAwardsMC(const League& league, const std::vector<Honour>& honours) : Symbol("EOYAwardsMC") {
        setBackground(theme::ground, 0);
        headerTitle("", 400, fmt::format("{} 常规赛颁奖", league.vars.SeasonYear));
        headerNote("", 400, "常规赛结束 · 数据均为场均");
        icon("", {14, 360, 20, 20}, "star", theme::gold);
        label(textOf(Award::AllLeague), {40, 356, 300, 28}, awardTitle.sized(17));
        // Counts on across all the awards, so no two honours are given the same number.
        for (int number = 0; const Honour& honour : honours) {
            const auto [card, layout] = addCard(honour);
            addHonourTexts(card, layout, league, honour, number++);
        }
    }

    // Member initialisers run before the constructor's body, so the band is there before the
    // header's title and note are added.
    ui::Plate& band = headerBand();
    ui::Button& NextBtn = button("NextBtn", {790, 12, 160, 48}, "进入季后赛", theme::accentButton);

private:
    // Holds references only: the layouts are constants of this namespace, and the symbol belongs
    // to the page.
    struct Card {
        ui::Symbol& symbol;
        const HonourLayout& layout;
    };

    Card addCard(const Honour& honour) {
        switch (honour.award) {
        case Award::Mvp:
            return addMvpCard();
        case Award::DefensivePlayer:
            return addTitleCard(honour.award, 0, "shield");
        case Award::ScoringTitle:
            return addTitleCard(honour.award, 1, "flame");
        case Award::RookieOfYear:
            return addTitleCard(honour.award, 2, "rookie");
        default:
            // Any award not named above is taken as an All-League place. It must carry a position,
            // as `value()` throws without one.
            return addAllLeagueCard(honour.position.value());
        }
    }

    ui::Symbol& addPanel(ui::Rect box) {
        ui::Symbol& card = group("", box);
        card.setBackground(theme::panel);
        return card;
    }

    Card addMvpCard() {
        ui::Symbol& card = addPanel(mvpCard);
        card.setGlow(true, theme::gold);
        card.setBackground(theme::accentPlate);
        card.picture("", {-6, 12, 184, 184}, "art/trophy.svg");
        card.label(textOf(Award::Mvp), {168, 52, 222, 28}, awardTitle.sized(19));
        return {card, mvpLayout};
    }

    Card addTitleCard(Award award, int row, std::string_view emblem) {
        ui::Symbol& card = addPanel(titleCards.row(row, 3, gap));
        card.plate({12, 16, 52, 52}, theme::accentPlate, 26);
        // Icon and plate share a centre: 23 + 15 = 12 + 26 = 38 across, and 27 + 15 = 16 + 26 = 42
        // down.
        card.icon("", {23, 27, 30, 30}, emblem, theme::gold);
        card.label(textOf(award), {76, 7, 170, 22}, awardTitle);
        return {card, titleLayout};
    }

    Card addAllLeagueCard(CourtPosition position) {
        // Counts back from C, which gets column 0 on the left. C must have the highest value of
        // the enum, or a column would be negative.
        const int column = static_cast<int>(CourtPosition::C) - static_cast<int>(position);
        ui::Symbol& card = addPanel(allLeagueCards.column(column, enumCount<CourtPosition>, gap));
        card.picture("", {8, 8, 166, 80}, "art/jersey.svg");
        // Added after the jersey, whose picture it overlaps, so that the position can be read on
        // top of it.
        card.label(textOf(position), {8, 42, 166, 28}, theme::strong.centred().in(theme::ground));
        return {card, allLeagueLayout};
    }
};

void FncPlayoffSchedule(App& app) {
    // Saves only if this press really began the first round; the way back to the main screen is
    // taken in either case.
    if (FncPlayoffScheduleBuilder(app.league))
        saveData(app);
    MainGame(app);
}

} // namespace

void EOYAwards(App& app) {
    app.screen.ClearScreen();
    // The page reads the honours while it is being built and has no member that keeps them, so a
    // temporary list is enough.
    auto& awards = app.screen.FGImage.put<EOYAwardsMC>(app.league, grantSeasonAwards(app.league));
    awards.NextBtn.onRelease([&app] { FncPlayoffSchedule(app); });
}

} // namespace zelvor
