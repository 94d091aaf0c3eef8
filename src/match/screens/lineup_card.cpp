/*
 * Draws one card of the lineup: where it sits, who is on it and which orders the user has given
 * him. The constructor lays down what depends only on the place, and `set` fills in the player and
 * can be called again for another one. Orders are shown only for the user's own team.
 */
#include "match/screens/lineup_card.h"

#include "shell/marks.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr double barPerEnergy = 1.5;

struct IntensityLook {
    int level;
    std::string_view label;
    ui::Color color;
};

// The first entry doubles as the fallback of `lookOf`, so level 0 has to stay first: an unlisted
// level such as 3 is shown as "标准".
constexpr IntensityLook intensityLooks[] = {{0, "标准", theme::white},
                                            {5, "最大", {0xFF0000}},
                                            {2, "高", {0xFF9933}},
                                            {-2, "低", {0x00FF00}},
                                            {-5, "最小", {0x00CCFF}}};
constexpr IntensityLook notOurs{0, "--", theme::white};

const IntensityLook& lookOf(int intensity) {
    const auto* found = std::ranges::find(intensityLooks, intensity, &IntensityLook::level);
    return found == std::end(intensityLooks) ? intensityLooks[0] : *found;
}

void showIntensity(ui::Text& text, const IntensityLook& look) {
    text.set(look.label, look.color);
}

} // namespace

// Place 7 is in row 1, column 2, so its card is at x 395, y 350. Place 15 would be in row 3, is
// held to row 2 and lands on the box of place 10.
ui::Rect cardBox(int place) {
    constexpr std::array rowTops{150, 350, 500};
    const int row = std::min(place / playersOnCourt, 2);
    return {15 + 190 * (place % playersOnCourt), rowTops[row], 170, 137};
}

std::string_view intensityLabel(int intensity) {
    return lookOf(intensity).label;
}

RosterStarters::RosterStarters(int place) : Row("RosterStarters", cardBox(place)), place(place) {
    showChip(Starting, placeLabel(place), place < playersOnCourt);
    SelectorPlayer.label("犯规", {44, 29, 28, 18});
    SelectorOff.label("进攻", {7, 0, 30, 36});
    SelectorDef.label("防守", {7, 0, 30, 36});
    label("分钟", {87, 99, 30, 34});
}

void RosterStarters::set(const League& league, PlayerId id) {
    const PlayerRecord& player = league.player(id);
    showName(Name, player);
    Position.set(textOf(player.Position));
    Fouls.set(player.GameFouls);
    icons.showCondition(player);
    Value.setLength(player.Energy * barPerEnergy);

    const bool own = league.isUser(player.TeamId);
    showIntensity(Off, own ? lookOf(player.OffensiveIntensity) : notOurs);
    showIntensity(Def, own ? lookOf(player.DefensiveIntensity) : notOurs);
    Mins.set(own ? std::to_string(player.PlannedMinutes) : "--");
    // The alpha is set both ways because a card may pass from another team's player to one of the
    // user's.
    for (ui::Button* control : {&SelectorOff, &SelectorDef, &minus, &plus})
        control->setAlpha(own ? 1 : 0.4);
}

} // namespace zelvor
