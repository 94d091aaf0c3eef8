/*
 * Shows the selected person beside a list, as bars, figures and a button that opens the profile. A
 * record is first turned into a `PanelContent`, which `paintPanel` then writes into the panel held
 * by `SplashPage5`; the panel must have been added before, or the update does nothing. The arrows
 * step the position filter in `app.selection` and rebuild the list that belongs to the current
 * `ScreenMode`.
 */
#include "shell/side_panel.h"

#include "data/numbers.h"
#include "league/ratings.h"
#include "season/finances.h"
#include "shell/app.h"
#include "shell/hub.h"
#include "shell/marks.h"
#include "shell/routes.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

// The length drawn for an unknown rating. A true rating of 15 is just as long, and only the colour
// tells them apart.
constexpr double blankBarRating = 15;

struct PlayerBar {
    std::string_view label;
    Rating rating;
    Scouted knownBy;
};

// The order here is the order of the bars. `PanelContent` has room for exactly seven, and the
// loops over this table do not check that, so an eighth entry would write past its end. `knownBy`
// matters only for amateurs.
constexpr PlayerBar playerBars[] = {
    {"得分", Rating::ShootingTendency, Scouted::ShootingTendency},
    {"篮板", Rating::DefRebounding, Scouted::Rebounding},
    {"传球", Rating::Passing, Scouted::Passing},
    {"抢断", Rating::Steals, Scouted::Steals},
    {"盖帽", Rating::Blocks, Scouted::Blocks},
    {"体力", Rating::Stamina, Scouted::Stamina},
    {"防守", Rating::Defence, Scouted::Defence},
};

struct BarContent {
    std::string_view label = "--";
    std::optional<double> rating; ///< None draws a grey stub.
};

struct FigureContent {
    std::string_view caption = "--";
    std::string value = "--";
};

// The defaults make up the panel for nobody: dashes, grey stubs and the player's button.
struct PanelContent {
    std::array<BarContent, 7> bars;
    std::array<FigureContent, 4> figures;
    std::string_view button = "球员资料";
};

PanelContent playerContent(const PlayerRecord& player) {
    const BoxScore& season = player.Season;
    // A season without games counts as one without attempts, so the percentage is handled like
    // that of a player who has yet to shoot.
    const int attempts = season.Games < 1 ? 0 : season.FieldGoalAttempts;
    PanelContent content{.figures = {{{"命中%", fixed(ratio(season.FieldGoalsMade, attempts), 3)},
                                      {"场均得分", perGameText(season.Points, season.Games)},
                                      {"篮板", perGameText(season.rebounds(), season.Games)},
                                      {"助攻", perGameText(season.Assists, season.Games)}}}};
    for (int index = 0; const PlayerBar& bar : playerBars)
        content.bars[index++] = {bar.label, displayRating(player, bar.rating)};
    return content;
}

PanelContent scoutedContent(const PlayerRecord& amateur) {
    const StatLine& line = amateur.Statline;
    // Turns a fact that is not yet scouted into no value, which `paintPanel` draws as a stub.
    const auto ifKnown = [&](Scouted fact, double value) {
        return amateur.Known[fact] ? std::optional(value) : std::nullopt;
    };
    // All four figures hang on the single fact `Scouted::Stats` and appear together, while each
    // bar waits for its own fact.
    const auto stat = [&](double value, int decimals) {
        return fixed(ifKnown(Scouted::Stats, value), decimals);
    };
    PanelContent content{
        .figures = {{{"投篮%", stat(line.TwoPointPct, 3)},
                     {"得分", stat(amateur.AmateurPoints, 1)},
                     {"篮板", stat(line.OffensiveRebounds + line.DefensiveRebounds, 1)},
                     {"助攻", stat(line.Assists, 1)}}}};
    for (int index = 0; const PlayerBar& bar : playerBars)
        content.bars[index++] = {bar.label,
                                 ifKnown(bar.knownBy, displayRating(amateur, bar.rating))};
    return content;
}

// A coach without a game gets a share of 0 where `ratio` has no value. With 30 wins and 10 losses
// it is 30 / 40, or 0.75.
std::array<FigureContent, 4> careerFigures(const CoachCareer& career) {
    return {{{"胜", std::to_string(career.Wins)},
             {"负", std::to_string(career.Losses)},
             {"胜%", fixed(ratio(career.Wins, career.Wins + career.Losses).value_or(0), 3)},
             {"冠", std::to_string(career.Championships)}}};
}

// Overall and morale lead for each post; the other five bars and the figures depend on the role.
// The button keeps its default wording here, and `UpdateSideBarPresentation` changes it
// afterwards.
PanelContent coachContent(const CoachRecord& coach) {
    using enum CoachSkill;
    const CoachSkills& skills = coach.Skills;
    const BarContent overall{"总评", coach.Overall}, morale{"士气", coach.Morale};
    switch (coach.StaffRole) {
    case StaffRole::AssistantCoach:
        return {{{overall,
                  morale,
                  {"投球发展", skills[ShootingDevelopment]},
                  {"运动球发展", skills[BallHandlingDevelopment]},
                  {"篮板发展", skills[ReboundingDevelopment]},
                  {"发展防守", skills[DefenceDevelopment]},
                  {"健身发展", skills[FitnessDevelopment]}}},
                careerFigures(coach.Assistant)};
    // A scout has one figure, and the other three keep their dashes.
    case StaffRole::Scout:
        return {{{overall,
                  morale,
                  {"Personality", coach.Personality},
                  {"发现人才", skills[TalentFinding]},
                  {"挖掘潜力", skills[PotentialFinding]},
                  {"说服力", skills[Persuasion]},
                  {"奉献", skills[Dedication]}}},
                {{{"Exp", std::to_string(coach.ScoutGames)}}}};
    // Any post but assistant or scout is shown as a head coach, with the head coach's record.
    default:
        return {{{overall,
                  morale,
                  {"威望", coach.Prestige},
                  {"投篮选择", skills[ShotSelectionCoaching]},
                  {"转移球", skills[BallMovementCoaching]},
                  {"篮板", skills[ReboundingCoaching]},
                  {"防守", skills[DefenceCoaching]}}},
                careerFigures(coach.HeadCoach)};
    }
}

// Runs at each repaint, even with nobody selected, so the club's money stays in step with signings
// and releases.
void paintFinances(PlayerBioSideScreen& panel, const League& league) {
    panel.Player.set(millions(league.userTeam().Payroll, 1));
    panel.Staff.set(millions(projectFinances(league).staffWages, 1));
    showBalance(panel.CapRoom, capRoom(league, league.vars.UserTeamId));
    showBalance(panel.Current, league.vars.TeamFunds);
}

void paintPanel(App& app, const PanelContent& content) {
    // Null when the slot holds no panel of this type, so callers can update without checking what
    // is on display.
    auto* panel = app.screen.SplashPage5.shown<PlayerBioSideScreen>();
    if (!panel)
        return;
    for (int index = 0; const BarContent& bar : content.bars) {
        ui::LabelledBar& shown = *panel->bars[index++];
        shown.caption.set(bar.label);
        shown.setRating(bar.rating.value_or(blankBarRating));
        shown.meter.setColor(bar.rating ? theme::data : theme::dim.faded(0.35));
    }
    for (int index = 0; const FigureContent& figure : content.figures) {
        panel->figures[index].Stat->set(figure.value);
        // The index moves on only here, after the value, so that value and caption land in the
        // same cell.
        panel->figures[index++].Desc->set(figure.caption);
    }
    panel->BioBtn.caption().set(content.button);
    paintFinances(*panel, app.league);
}

// The filter moves before the list is rebuilt, so the new list can follow the new position. Any
// mode but the free agents' leads to the rosters.
void FncSortRoster(App& app, int direction) {
    app.selection.AllPlayerSorter.step(direction);
    if (app.league.vars.ScreenMode == ScreenMode::FreeAgentList)
        ViewFreeAgentList(app);
    else
        ViewCurrentRosters(app);
}

// The amateurs' counterpart: the same filter, but three lists to choose from, with scouting as the
// fallback.
void FncSortRosterRookies(App& app, int direction) {
    app.selection.AllPlayerSorter.step(direction);
    if (app.league.vars.ScreenMode == ScreenMode::DraftRoom)
        UpdateDraftListofplayers(app);
    else if (app.league.vars.ScreenMode == ScreenMode::ViewingRookies)
        UpdateViewingRookiesInSeason(app);
    else
        DraftScoutingDispRookies(app);
}

void LaunchPlayerProfileRookies(App& app) {
    if (app.selection.PID)
        ShowRookiesProfile(app);
}

// Both handlers are plain function pointers, copied into the lambdas, so they stay valid after
// this returns; `app` is held by reference and must outlive the panel. The filter's name is
// written here and left alone by `paintPanel`.
PlayerBioSideScreen& addPanel(App& app, void (*sort)(App&, int), void (*openProfile)(App&)) {
    auto& panel = app.screen.SplashPage5.put<PlayerBioSideScreen>();
    panel.TopText.set(app.selection.AllPlayerSorter.text());
    panel.SortLeft.onRelease([&app, sort] { sort(app, -1); });
    panel.SortRight.onRelease([&app, sort] { sort(app, +1); });
    panel.BioBtn.onRelease([&app, openProfile] { openProfile(app); });
    return panel;
}

} // namespace

PlayerBioSideScreen::PlayerBioSideScreen() : Symbol("PlayerBioSideScreen", {670, 110, 280, 430}) {
    Nav.hide();
    for (int index = 0; index < std::ssize(bars); ++index) {
        // On a pitch of 28 the seventh bar starts at 178 and ends at 206, just above the rule at
        // 214.
        auto& made = Presentation1.add<ui::LabelledBar>(
            ui::Rect{10, 10 + 28 * index, 260, 28},
            ui::LabelledBar::Names{fmt::format("Rating{}", index + 1),
                                   fmt::format("Bar{}", index + 1)},
            "--", 60);
        bars[index] = &made;
    }
    Presentation1.rule({10, 214}, 260);
    for (int index = 0; index < std::ssize(figures); ++index) {
        const ui::Rect cell = ui::Rect{10, 220, 260, 30}.column(index, 4);
        figures[index] = {
            &Presentation1.text(fmt::format("Stat{}", index + 1), cell, theme::figure.sized(20)),
            &Presentation1.text(fmt::format("Desc{}", index + 1), {cell.x, 248, cell.w, 20},
                                theme::caption.centred())};
    }
    Presentation1.rule({10, 274}, 260);
}

// The backing grows 30 upwards from the panel's own origin, so the figures below keep their
// places. Sizes come from the panel's box and not from the backing, so a second call would change
// nothing more.
void PlayerBioSideScreen::makeRoomForArrows() {
    constexpr double growth = 30;
    backing.setBox({0, -growth, box().w, box().h + growth});
    Nav.show();
    TopText.setBox(Nav.box().inset(60, 0));
    TopText.setStyle(theme::strong.centred());
    // The bars start lower and sit closer to make space: the seventh moves to 25 + 6 * 26 = 181
    // and ends at 209, still clear of the rule at 214.
    for (int index = 0; ui::LabelledBar * line : bars)
        line->moveTo({line->box().x, 25 + 26 * index++});
}

PlayerBioSideScreen& addSidePanel(App& app, FilterArrows arrows) {
    auto& panel = addPanel(app, FncSortRoster, LaunchPlayerProfile);
    if (arrows == FilterArrows::Shown)
        panel.makeRoomForArrows();
    return panel;
}

PlayerBioSideScreen& addRookieSidePanel(App& app) {
    auto& panel = addPanel(app, FncSortRosterRookies, LaunchPlayerProfileRookies);
    panel.makeRoomForArrows();
    return panel;
}

// `CoachOrplayer` decides which records the id refers to, so it must be set before this is called;
// the same number can name a player or a coach.
void UpdateSideBarPresentation(App& app, std::optional<int> id) {
    const bool isCoach = app.selection.CoachOrplayer == PersonKind::Coach;
    PanelContent content;
    // A missing id and a negative one both leave the blank panel.
    if (id.value_or(-1) >= 0)
        content =
            isCoach ? coachContent(app.league.coach(*id)) : playerContent(app.league.player(*id));
    // Set after the content is assigned, which would overwrite it, and for a blank panel too, so
    // that an empty list of coaches still has the right button.
    if (isCoach)
        content.button = "教练资料";
    paintPanel(app, content);
}

// The id is looked up among the rookies and not the league's players. Having none gives the blank
// panel, but one that is set must be valid, as negative ids are not filtered out here.
void UpdateSideBarPresentationRookies(App& app, std::optional<int> id) {
    paintPanel(app, id ? scoutedContent(app.league.rookie(*id)) : PanelContent{});
}

// For a caller that already holds the record, so no id has to lead to it.
void showScoutedOnSidePanel(App& app, const PlayerRecord& amateur) {
    paintPanel(app, scoutedContent(amateur));
}

// Does nothing with nobody selected, as in an empty list. Otherwise the kind of person, set when
// the list was started, picks the profile.
void LaunchPlayerProfile(App& app) {
    if (app.selection.PID.value_or(-1) < 0)
        return;
    if (app.selection.CoachOrplayer == PersonKind::Player)
        ShowPlayerProfile(app);
    else
        ShowCoachProfile(app);
}

} // namespace zelvor
