/*
 * Lays out one card per perk, with its effects, its price, a buy button and the games left. The
 * cards are built once from the league's settings, and `fill` later changes only the games-left
 * fields. The buy buttons have no action here: they are published through `buy` for the owner of
 * the panel to wire.
 */
#include "development/screens/perks_panel.h"

#include "data/numbers.h"
#include "development/perks.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

constexpr ui::Color runningInk{0x339900}, idleInk{0x000033};
constexpr ui::Rect cardsBox{10, 38, 576, 402};

constexpr EnumArray<Perk, std::string_view> perkNames{{"海岛度假", "进修课程", "慈善活动",
                                                       "拍摄写真", "夜店派对", "卧床静养",
                                                       "额外加练", "社区劳动"}};

/// What a perk raises (`sign` 1) or lowers (-1) after each game.
std::string effectsText(Perk perk, int sign, int gamesPerTeam) {
    const PerkTerms& terms = perkTerms[perk];
    // Morale and energy are already amounts per game. The other three are spread over a season, so
    // a term of 60 in a 30-game season reads as 2.
    const std::pair<const char*, double> changes[] = {
        {"士气", terms.morale},
        {"精力", terms.energy},
        {"知名度", terms.flashiness / gamesPerTeam},
        {"人品", terms.personality / gamesPerTeam},
        {"期望", terms.expectation / gamesPerTeam},
    };
    std::string text;
    // Multiplying by `sign` lets one test serve both lines: with -1, a change of -3 becomes 3,
    // passes and is printed as "-3". A change of 0 fails either way and is left out.
    for (auto [name, change] : changes)
        if (change * sign > 0)
            text += fmt::format("{}{}{} ", name, sign > 0 ? "+" : "-",
                                plain(roundToTenths(change * sign)));
    // This effect has no figure among the terms, so it is added by hand, and only to the line of
    // gains.
    if (perk == Perk::Perk7 && sign > 0)
        text += "能力成长更快";
    return text;
}

} // namespace

PerksPanel::PerksPanel(const League& league) : BioPanel("Perks") {
    heading("球员福利", 8);
    label(fmt::format("每次购买持续 {} 场比赛，每场赛后生效，可叠加", perkLength(league)),
          {200, 8, 382, 24}, theme::caption.right());
    for (int index = 0; Perk perk : allOf<Perk>()) {
        // Two cards to a row in four rows: index 5 lands in row 2, column 1, both counted from 0.
        addCard(perk, cardsBox.row(index / 2, 4, 6).column(index % 2, 2, 6),
                league.vars.GamesPerTeam);
        ++index;
    }
}

// Sets the perk's entries in `gamesLeft_` and `buy`. Both are used without a null check, so each
// perk needs its card before `fill` runs or the buttons are wired.
void PerksPanel::addCard(Perk perk, ui::Rect box, int gamesPerTeam) {
    const int number = static_cast<int>(perk) + 1;
    ui::Symbol& card = group("", box);
    card.setBackground(theme::ground);
    card.icon("", {12, 10, 28, 28}, fmt::format("perks/perk-{}", number), theme::accent);
    card.label(perkNames[perk], {48, 10, 130, 28}, theme::strong.sized(17));
    card.label(effectsText(perk, 1, gamesPerTeam), {12, 45, 176, 21},
               theme::caption.in(theme::good));
    card.label(effectsText(perk, -1, gamesPerTeam), {12, 66, 176, 21},
               theme::caption.in(theme::bad));

    gamesLeft_[perk] = &card.text(fmt::format("Games{}", number), {box.w - 94, 10, 86, 24},
                                  theme::caption.sized(14).bold().centred());
    ui::Button& btn = card.button(fmt::format("Btn{}", number), {box.w - 94, 40, 86, 48}, "购买",
                                  theme::button.sized(16));
    // The caption is moved to the upper part of the button to make room for the price below it.
    btn.caption().setBox({0, 4, 86, 22});
    btn.label(plain(perkTerms[perk].price) + "百万", {0, 26, 86, 18}, theme::caption.centred());
    buy[perk] = &btn;
}

void PerksPanel::fill(const PlayerRecord& player) {
    for (Perk perk : allOf<Perk>()) {
        const bool running = player.has(perk);
        // The stored count is read only while the perk runs, and otherwise 0 is shown.
        gamesLeft_[perk]->set(fmt::format("{} games", running ? player.PerkGamesLeft[perk] : 0),
                              running ? runningInk : idleInk);
        gamesLeft_[perk]->setPlate(running ? theme::white : theme::dim);
    }
}

std::string_view perkRefusal(Perk perk) {
    if (perk == Perk::Perk2)
        return "你没有购买这个足够的 Perk.";
    return perk == Perk::Perk3 ? "你没有足够的资金来购买 Perk."
                               : "你没有足够的资金来购买这个 Perk.";
}

} // namespace zelvor
