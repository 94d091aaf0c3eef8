// The small marks that game day's screens share: a player's status icons, and lamps on buttons.
#pragma once

#include "match/match.h"
#include "ui/symbol.h"

namespace zelvor {

inline constexpr ui::Color lampOn{0x00CC00}, lampOff{0xFF0000}, warningRed{0xFF0000};

/// A box score, the lineup of a game and the list of matchups show this many players. The first two
/// show more only of those who have played in the game.
inline constexpr int shownPlaces = 12;

/// The places of a lineup in the order of its box score: the five on the court, the bench players
/// who have played, then those who have not. Twelve at most, unless more have played.
std::vector<int> boxScorePlaces(const League& league, const Lineup& lineup);

/// "C" to "PG" on the court, then 6 to 12, then "IR".
std::string placeLabel(int place);

/// Shows a player's name, in red once he has fouled out.
void showName(ui::Text& name, const PlayerRecord& player, ui::Color color = theme::ink);

/// Those of the eight icons that apply to a player, side by side. At most four do at once.
class StatusIcons : public ui::Symbol {
public:
    /// The icons are about as large as the box is high.
    explicit StatusIcons(ui::Rect box);

    /// His energy, health and touch.
    void showCondition(const PlayerRecord& player);
    /// These and, on the court, how well his opposite number defends.
    void showInGame(const League& league, const Match& match, Side side, int place);
    /// Moves to `box`, with icons as large as it is high.
    void fit(ui::Rect box);

private:
    ui::Picture& badge(std::string name, std::string_view picture, ui::Color color);
    void pack();

    ui::Picture& OnFire = badge("OnFire", "flame", theme::accent);
    ui::Picture& ColdStreak = badge("ColdStreak", "snowflake", theme::data);
    ui::Picture& onfromthree = badge("onfromthree", "hot-three", theme::accent);
    ui::Picture& coldfromthree = badge("coldfromthree", "cold-three", theme::data);
    ui::Picture& Tired = badge("Tired", "battery", theme::dim);
    ui::Picture& Injured = badge("Injured", "injury", theme::bad);
    ui::Picture& Padlock = badge("Padlock", "lock", theme::dim);
    ui::Picture& KeyD = badge("KeyD", "key", theme::good);
};

/// A button for an order or a request, which glows and shows green while that stands.
class LampButton : public ui::Button {
public:
    LampButton(std::string name, ui::Rect box, std::string_view caption,
               std::string lampName = "Timeout");

    void light(bool on);

private:
    ui::Text& lamp_;
};

} // namespace zelvor
