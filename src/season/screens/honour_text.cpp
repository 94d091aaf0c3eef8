/*
 * Turns one honour into texts on a card that the caller has made. averagesOf picks three totals by
 * the kind of award and divides them by the games played; addHonourTexts places them first, then
 * the name, then the team.
 */
#include "season/screens/honour_text.h"

#include "data/numbers.h"
#include "league/person_text.h"

namespace zelvor {
namespace {

std::array<std::string, 3> averagesOf(const Honour& honour) {
    const BoxScore& totals = honour.totals;
    const auto average = [&](int total, const char* unit) {
        // Without games there is nothing to divide by, so the text is "--".
        return totals.Games > 0 ? perGameText(total, totals.Games) + unit : "--";
    };
    if (honour.award == Award::DefensivePlayer)
        return {average(totals.Points, "分"), average(totals.Blocks, "盖帽"),
                average(totals.Steals, "抢断")};
    return {average(totals.Points, "分"), average(totals.rebounds(), "篮板"),
            average(totals.Assists, "助攻")};
}

} // namespace

void addHonourTexts(ui::Symbol& card, const HonourLayout& layout, const League& league,
                    const Honour& honour, int number) {
    const std::string suffix = std::to_string(number);
    const std::array<std::string, 3> averages = averagesOf(honour);
    // The names are fixed, whatever they hold: for the defensive award "reb" shows blocks and
    // "ast" steals.
    for (int index = 0; const char* field : {"ppg", "reb", "ast"}) {
        card.text(field + suffix, layout.averages[index], layout.averageStyle, averages[index])
            .setPlate(theme::raised);
        ++index;
    }

    ui::Text& name = card.text("player" + suffix, layout.name, layout.nameStyle, "--");
    // Without a winner the name stays "--" and no team is written.
    if (!honour.winner)
        return;
    const PlayerRecord& winner = league.player(*honour.winner);
    const bool usersOwn = league.isUser(winner.TeamId);
    name.set(shortName(winner), usersOwn ? theme::accent : theme::ink);
    // A negative TeamId is a free agent and must not be looked up.
    card.label(winner.TeamId >= 0 ? teamName(league.team(winner.TeamId)) : "自由球员",
               {layout.name.x, layout.name.bottom(), layout.name.w, 20},
               theme::caption.sized(14).aligned(layout.nameStyle.align));
}

} // namespace zelvor
