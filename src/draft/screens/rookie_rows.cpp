/*
 * Builds the list of young players for two pools, the draft class and the prospects of a trip.
 * Each listing adds its side panel, then one row per player, and then calls finishList, which adds
 * captions, selects the first row and lays out the scroller. Rows find their place by counting
 * those already in ArrayDisp1, so a listing needs that list empty at the start. The last step
 * fills the side panel, once a first player is known.
 */
#include "draft/screens/rookie_rows.h"

#include "data/numbers.h"
#include "draft/computer_pick.h"
#include "draft/screens/amateur_profile.h"
#include "league/person_text.h"
#include "shell/app.h"
#include "shell/person_rows.h"
#include "shell/side_panel.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr ui::Color takenByRival{0xFF0000}, takenByUser{0x33CCFF};
constexpr ui::Color paleRed{0xFFE3E3}; ///< Behind the red, which is too dark for the row.

struct ScoutedBadge {
    int countAbove;
    double alpha;
    bool glows = false;
};

// Ordered from the highest threshold down, because showScouted takes the first entry that the
// count exceeds. A count of 14 glows, 11 is fully opaque without a glow, 7 has alpha 0.7 and 4 has
// 0.3; at 3 or below no badge shows.
constexpr ScoutedBadge badges[] = {{13, 1, true}, {10, 1}, {6, 0.7}, {3, 0.3}};

// The offsets follow the columns of RookiePlayerDisp, and both symbols start at x = 10, so a
// column moved in one has to be moved in the other.
void addCaptions(App& app, const ui::ScrollBand& band) {
    constexpr ui::TextStyle centred = theme::caption.centred();
    auto& captions = app.screen.stage.add<ui::Symbol>("", ui::Rect{10, band.MinY - 24, 650, 20});
    captions.label("位置", {10, 0, 44, 20}, centred);
    captions.label("球员", {66, 0, 134, 20});
    captions.label("侦察", {198, 0, 40, 20}, centred);
    captions.label("年龄", {238, 0, 40, 20}, centred);
    captions.label("身高", {280, 0, 48, 20}, centred);
    captions.label("体重", {332, 0, 48, 20}, centred);
    captions.label("家乡", {394, 0, 152, 20});
    captions.label("选秀前景", {550, 0, 90, 20}, theme::caption.right());
}

RookiePlayerDisp& addRow(App& app, const ui::ScrollBand& band, Pool pool, int id) {
    ui::RowList& rows = app.screen.ArrayDisp1;
    // The size is read before the new row joins the list, so the first row lies at MinY and the
    // third at MinY + 2 * Spaceing.
    return rows.add<RookiePlayerDisp>(id, band.MinY + band.Spaceing * rows.size(),
                                      youngPlayer(app.league, pool, id));
}

void DisplayRookies(App& app, const ui::ScrollBand& band, int id) {
    addRow(app, band, Pool::Rookies, id).showDraftStatus(app.league, app.league.rookie(id));
}

// Here the id is an index into Prospects, so it holds only until another trip replaces that list.
void DisplayProspects(App& app, const ui::ScrollBand& band, int id) {
    addRow(app, band, Pool::Prospects, id).Grade.set("未知", theme::dim);
}

void finishList(App& app, const ui::ScrollBand& band) {
    const ui::RowList& rows = app.screen.ArrayDisp1;
    addCaptions(app, band);
    if (rows.empty())
        addEmptyListNote(app, "这个位置没有新秀");
    // Passes the id of the first row, or nothing when the filter has left no rows.
    app.selection.startList(PersonKind::Player,
                            rows.empty() ? std::nullopt : std::optional(rows[0].Ident));
    rows.highlight(0);
    app.screen.mainScroller.layStrip(band);
}

} // namespace

RookiePlayerDisp::RookiePlayerDisp(int id, double top, const PlayerRecord& player)
    : Row("RookiePlayerDisp", {10, top, 650, 54}) {
    Ident = id;
    setBackground(theme::panel);
    Position.set(textOf(player.Position));
    Name.set(shortName(player));
    Age.set(player.Vitals.Age);
    Height.set(HeightText(player.Vitals.HeightCm));
    Weight.set(plain(player.Vitals.WeightLb));
    Contract.set(hometownText(player.Origin));
    showScouted(player);
}

void RookiePlayerDisp::showScouted(const PlayerRecord& player) {
    const int count = scoutingCount(player);
    const ScoutedBadge* badge =
        std::ranges::find_if(badges, [&](const auto& step) { return count > step.countAbove; });
    Scouted.show(badge != std::end(badges));
    // Without a match the pointer stands one past the end of the table and must not be read.
    if (!Scouted.visible())
        return;
    Scouted.setAlpha(badge->alpha);
    Scouted.setGlow(badge->glows);
}

// An undrafted rookie shows his projection and the method ends there. For a drafted one the text
// becomes a plate in the colours of the user or of a rival.
void RookiePlayerDisp::showDraftStatus(const League& league, const PlayerRecord& rookie) {
    if (isUndrafted(rookie))
        return Grade.set(DraftProjection(rookie.PlayerId));
    Grade.set(league.team(rookie.TeamId).CityName,
              league.isUser(rookie.TeamId) ? takenByUser : takenByRival);
    // The inset works from the present box, so a second call for the same drafted rookie would
    // shrink it again. A pick is announced once, and a rebuilt list starts with new rows.
    Grade.setBox(Grade.box().inset(0, 13));
    Grade.setStyle(Grade.style().sized(15).centred());
    Grade.setPlate(league.isUser(rookie.TeamId) ? theme::ground : paleRed);
}

std::string hometownText(const Hometown& origin) {
    const std::string& place = origin.Country == "USA" ? origin.Region : origin.Country;
    // The comma appears only between two known parts: "Lyon" and "France" give "Lyon, France",
    // while a missing town or place leaves the other alone.
    return origin.Town + (origin.Town.empty() || place.empty() ? "" : ", ") + place;
}

void TradeDraftScoutingDispRookies(App& app, const ui::ScrollBand& band) {
    addRookieSidePanel(app);
    for (const PlayerRecord& rookie : app.league.Rookies)
        if (app.selection.AllPlayerSorter.admits(rookie.Position))
            DisplayRookies(app, band, rookie.PlayerId);
    finishList(app, band);
    // Comes after finishList, which has by then started the selection that PID is read from.
    UpdateSideBarPresentationRookies(app, app.selection.PID);
}

void listProspects(App& app, const ui::ScrollBand& band) {
    PlayerBioSideScreen& panel = addSidePanel(app);
    panel.TopText.set("球探报告");
    panel.BioBtn.onRelease([&app] { ShowProspectsProfile(app); });
    for (int id = 0; id < std::ssize(app.league.Prospects); ++id)
        DisplayProspects(app, band, id);
    finishList(app, band);
    showScoutedOnSidePanel(app, app.league.Prospects.front());
}

} // namespace zelvor
