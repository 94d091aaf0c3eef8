// The row that stands for a player or a coach in a list, and the captions above such rows.
#pragma once

#include "league/ids.h"
#include "shell/marks.h"
#include "ui/symbol.h"

namespace zelvor {

struct App;
struct PlayerRecord;

inline constexpr double firstRowY = 110, rowPitch = 60;

/// Shows the face for a morale of 0..100, or that of the injured.
void showMood(ui::Picture& face, double morale, bool injured = false);

struct RosterPlayerDisp : ui::Row {
    explicit RosterPlayerDisp(int index, double top = firstRowY,
                              std::string name = "RosterPlayerDisp");

    /// Everything but the contract and the rookie's mark.
    void showPlayer(const PlayerRecord& player);
    void markStarter();

    ui::Text& Position = addPositionChip(*this);
    ui::Text& Name = text("Name", {66, 0, 122, 54}, theme::strong);
    ui::Text& PlusSign =
        text("PlusSign", {188, 0, 12, 54}, theme::strong.in(theme::good).centred());
    ui::Text& Rookie =
        text("Rookie", {200, 0, 12, 54}, theme::caption.bold().in(theme::data).centred());
    ui::Text& Age = text("Age", {212, 0, 32, 54}, theme::body.in(theme::dim).centred());
    ui::Picture& Smiley = picture("Smiley", {252, 14, 26, 26});
    ui::Bar& Value = bar("Value", {292, 23, 200, 8}, theme::accent);
    ui::Text& Contract = text("Contract", {500, 4, 140, 46}, theme::body.right().wrapped());
};

/// The captions over a list of such rows whose first stands at `top`. A retired person's row tells
/// what became of him where another's has the contract.
enum class Listed { Active, Retired };
void addRowCaptions(App& app, Listed listed = Listed::Active, double top = firstRowY);

void addCoachRowCaptions(App& app);

/// Says, where the rows would stand, why there are none.
void addEmptyListNote(App& app, std::string_view note);

/// Each adds the next row of the main list.
RosterPlayerDisp& DisplayPlayer(App& app, PlayerId id);
RosterPlayerDisp& DisplayPlayerHistory(App& app, PlayerId id);
RosterPlayerDisp& DisplayStaffStats(App& app, CoachId id);

/// Lists may mix players and coaches; a coach's row names a post where a player's has a position.
bool isStaffRow(const ui::Row& row);

} // namespace zelvor
