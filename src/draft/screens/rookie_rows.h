// The list of young players, in the draft class or found abroad, and the row that stands for one.
#pragma once

#include "draft/scouting.h"
#include "shell/marks.h"
#include "ui/scroller.h"

#include <string>

namespace zelvor {

struct App;

struct RookiePlayerDisp : ui::Row {
    RookiePlayerDisp(int id, double top, const PlayerRecord& player);

    /// The badge grows brighter the more is known of him.
    void showScouted(const PlayerRecord& player);
    /// Where he is expected to go or, once he is drafted, where he went.
    void showDraftStatus(const League& league, const PlayerRecord& rookie);

    ui::Text& Position = addPositionChip(*this);
    ui::Text& Name = text("Name", {66, 0, 134, 54}, theme::strong);
    ui::Picture& Scouted = icon("Scouted", {206, 15, 24, 24}, "search", theme::good);
    ui::Text& Age = text("Age", {240, 0, 36, 54}, theme::body.in(theme::dim).centred());
    ui::Text& Height = text("Height", {280, 0, 48, 54}, theme::body.centred());
    ui::Text& Weight = text("Weight", {332, 0, 48, 54}, theme::body.centred());
    ui::Text& Contract =
        text("Contract", {394, 4, 152, 46}, theme::caption.sized(14).wrapped()); ///< His home.
    ui::Text& Grade = text("Grade", {550, 0, 90, 54}, theme::body.bold().right());
};

/// The town with its state in the USA, with its country elsewhere.
std::string hometownText(const Hometown& origin);

/// Lists the draft class as the position filter admits it, with the side panel on the first.
void TradeDraftScoutingDispRookies(App& app, const ui::ScrollBand& band);

/// Lists the prospects of the last trip, with the side panel on the first.
void listProspects(App& app, const ui::ScrollBand& band);

} // namespace zelvor
