/*
 * Turns places in a lineup and a player's figures into labels, row orders, name colours and icons.
 * `StatusIcons` makes its icons once; showing a player then sets which are visible and glowing,
 * and `pack` closes the gaps between them.
 */
#include "match/screens/game_marks.h"

#include "league/person_text.h"
#include "league/roster_order.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr double tiredBelow = 60;
constexpr double blazingFromThree = 40;
constexpr double badgePitch = 1.4; ///< In icons, which leaves room for their glows.

void mark(ui::Node& icon, bool shown, bool glowing = false) {
    icon.show(shown);
    icon.setGlow(glowing);
}

} // namespace

// Places count from 0: place 5 gives "6", place 11 gives "12", and place 12 gives "IR".
std::string placeLabel(int place) {
    if (place < playersOnCourt)
        return std::string(textOf(starterPositions[place]));
    return place < shownPlaces ? std::to_string(place + 1) : "IR";
}

std::vector<int> boxScorePlaces(const League& league, const Lineup& lineup) {
    const int size = static_cast<int>(lineup.size());
    std::vector<int> places, unused;
    places.reserve(size);
    for (int place = 0; place < size; ++place)
        (place < playersOnCourt || hasPlayed(league.player(lineup[place])) ? places : unused)
            .push_back(place);
    // With 15 in the lineup and 9 in `places`, rows is 12 and three unused places are added. With
    // 13 in `places` it is 13 and none are. Rows cannot exceed the lineup's size, so the copy
    // below stays within `unused`.
    const int rows = std::max(static_cast<int>(places.size()), std::min(size, shownPlaces));
    places.insert(places.end(), unused.begin(), unused.begin() + (rows - std::ssize(places)));
    return places;
}

void showName(ui::Text& name, const PlayerRecord& player, ui::Color color) {
    name.set(shortName(player), player.GameFouls >= foulOutLimit ? warningRed : color);
}

StatusIcons::StatusIcons(ui::Rect box) : Symbol("", box) {}

// A three-point figure of 35 shows its icon without a glow, and 40 adds the glow. The cold side
// starts sooner, at -10.
void StatusIcons::showCondition(const PlayerRecord& player) {
    const double two = player.TwoPointHotCold, three = player.ThreePointHotCold;
    mark(OnFire, two >= 30, two >= 50);
    mark(ColdStreak, two <= -30, two <= -50);
    mark(onfromthree, three >= 30, three >= blazingFromThree);
    mark(coldfromthree, three <= -10, three <= -30);
    mark(Tired, player.Energy < tiredBelow);
    mark(Injured, player.InjuryGames > 0);
    // The two defence icons are cleared here because they may be left from an earlier call.
    // `showInGame` sets them afterwards where they apply.
    mark(Padlock, false);
    mark(KeyD, false);
    pack();
}

void StatusIcons::showInGame(const League& league, const Match& match, Side side, int place) {
    const PlayerRecord& player = league.player(match.lineup(side)[place]);
    showCondition(player);
    if (player.ThreePointHotCold >= blazingFromThree)
        OnFire.setGlow(true);
    if (place >= playersOnCourt || player.InjuryGames > 0)
        return;
    // The opponent is the one at the same place in the other lineup. A defence of 85 shows the
    // padlock and 45 a glowing key, while 60 to 80 shows neither.
    const double defence = league.player(match.lineup(opposite(side))[place]).Defence;
    mark(Padlock, defence > 80, defence > 90);
    mark(KeyD, defence < 60, defence < 50);
    pack();
}

void StatusIcons::fit(ui::Rect box) {
    setBox(box);
    for (const auto& icon : children())
        icon->setBox({0, 0, box.h, box.h});
    pack();
}

ui::Picture& StatusIcons::badge(std::string name, std::string_view picture, ui::Color color) {
    return icon(std::move(name), {0, 0, box().h, box().h}, picture, color);
}

// Hidden icons take no slot. In a box 10 high the visible ones stand at 0, 14 and 28.
void StatusIcons::pack() {
    const double pitch = box().h * badgePitch;
    for (int index = 0; const auto& icon : children())
        if (icon->visible())
            icon->moveTo({pitch * index++, icon->box().y});
}

LampButton::LampButton(std::string name, ui::Rect box, std::string_view caption,
                       std::string lampName)
    : Button(std::move(name), box, caption),
      lamp_(text(std::move(lampName), {box.w - 17, 3, 14, 14}, theme::caption.sized(8).centred(),
                 "●")) {}

void LampButton::light(bool on) {
    setGlow(on);
    lamp_.setColor(on ? lampOn : lampOff);
}

} // namespace zelvor
