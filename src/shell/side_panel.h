// The panel beside every list of people: seven bars, four figures and the user's finances.
#pragma once

#include "league/player.h"
#include "ui/controls.h"

#include <array>
#include <optional>

namespace zelvor {

struct App;

struct PlayerBioSideScreen : ui::Symbol {
    PlayerBioSideScreen();

    /// The panel grows upwards to hold the filter's arrows, and its bars close up.
    void makeRoomForArrows();

    struct Figure {
        ui::Text *Stat, *Desc;
    };

    ui::Plate& backing = plate(area());
    ui::Text& TopText = text("TopText", {50, -32, 180, 26}, theme::caption.sized(15).centred());
    ui::Symbol& Nav = group("Nav", {10, -22, 260, 44});
    ui::Button& SortLeft = Nav.button("SortLeft", {0, 0, 56, 44}).withIcon("left");
    ui::Button& SortRight = Nav.button("SortRight", {204, 0, 56, 44}).withIcon("right");

    ui::Symbol& Presentation1 = group("Presentation1", area());
    std::array<ui::LabelledBar*, 7> bars{};
    std::array<Figure, 4> figures{};
    ui::Text& Player = Presentation1.entry("Player", {10, 281, 260, 22}, "球员工资");
    ui::Text& Staff = Presentation1.entry("Staff", {10, 304, 260, 22}, "员工工资");
    ui::Text& CapRoom = Presentation1.entry("CapRoom", {10, 327, 260, 22}, "工资空间");
    ui::Text& Current = Presentation1.entry("Current", {10, 350, 260, 22}, "资金");
    ui::Button& BioBtn = Presentation1.button("BioBtn", {10, 378, 260, 44}, "球员资料");
};

enum class FilterArrows { Hidden, Shown };

/// Puts a panel for players and coaches into `SplashPage5`, with its buttons wired.
PlayerBioSideScreen& addSidePanel(App& app, FilterArrows arrows = FilterArrows::Hidden);
/// The same for the draft class, whose lists all have the arrows.
PlayerBioSideScreen& addRookieSidePanel(App& app);

// These paint the panel on display, if there is one.

/// A player or a coach, as `CoachOrplayer` says. No id, or -1, leaves all but the finances blank.
void UpdateSideBarPresentation(App& app, std::optional<int> id);
void UpdateSideBarPresentationRookies(App& app, std::optional<int> id);
/// What scouting has revealed of a rookie or a prospect.
void showScoutedOnSidePanel(App& app, const PlayerRecord& amateur);

/// Opens the profile of `PID`, a player or a coach.
void LaunchPlayerProfile(App& app);

} // namespace zelvor
