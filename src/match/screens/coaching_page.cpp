/*
 * Runs the coaching page: the defensive set drawn as five tokens on a court, two sliders for the
 * fast break and for getting back, and the list of opponents to double-team. Each button changes
 * the league first and then redraws from it, so the page keeps no second copy of the settings.
 * open() has to be called before the page shows anything current, since the constructor only
 * builds the parts. The opponents' rows and the scrolling belong to the app's screen, not to this
 * page.
 */
#include "match/screens/coaching_page.h"

#include "league/person_text.h"
#include "match/game_plan.h"
#include "match/orders.h"
#include "match/screens/game_day.h"
#include "match/screens/game_marks.h"
#include "shell/app.h"
#include "shell/marks.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

// The 135 and the 60 are also the top and the spacing of the RosterMatchups rows; change them
// together.
constexpr ui::ScrollBand DisplayMatchupsDragListen{{0, 135, 320, 505}, 135, 545, 60};

struct TokenKind {
    CourtPosition position;
    double trailDivisor; ///< Big men run less.
};

// The order matters: tokens_ is filled in it, and every Formation lists its places in it.
constexpr std::array<TokenKind, playersOnCourt> tokenKinds{{{CourtPosition::PG, 4},
                                                            {CourtPosition::SG, 4},
                                                            {CourtPosition::SF, 5},
                                                            {CourtPosition::PF, 6},
                                                            {CourtPosition::C, 7}}};

struct Formation {
    ui::Point places[playersOnCourt]; ///< In the order of `tokenKinds`.
    std::string_view effect;
};

// Indexed by DefenceSetId - 1. The effect is only a description, so it has to be kept in step by
// hand with what the set does in a game.
constexpr Formation formations[defenceSetCount] = {
    {{{762, 210}, {672, 210}, {570, 140}, {570, 290}, {520, 210}},
     "均衡的防守，没有明显的长短处。"},
    {{{870, 210}, {762, 210}, {620, 140}, {620, 290}, {520, 210}},
     "抢断更多，盖帽更少。\n双方都更容易命中，己方失误增加。"},
    {{{870, 210}, {762, 140}, {762, 290}, {620, 210}, {520, 210}},
     "抢断最多，盖帽最少。\n双方都更容易命中，己方失误增加。"},
    {{{762, 210}, {672, 140}, {672, 290}, {620, 210}, {520, 210}},
     "抢断更多，盖帽更少。\n双方都更容易命中，己方失误减少。"},
    {{{620, 210}, {570, 130}, {570, 290}, {520, 175}, {520, 247}},
     "压制对手的三分球。\n盖帽略多，抢断更少。"},
    {{{610, 247}, {610, 165}, {520, 290}, {520, 140}, {520, 210}},
     "保护篮下，盖帽最多。\n放空三分线，抢断最少，己方失误增加。"},
    {{{640, 210}, {580, 145}, {580, 275}, {520, 175}, {520, 247}},
     "内外线都有压制，盖帽更多。\n抢断更少，己方失误略增。"},
};

// Shared by the slider bars and the trails of the tokens, so that one colour means the same thing
// in both.
constexpr ui::Color fastBreakColor = theme::good, getBackColor = theme::data;
constexpr double sliderMiddle = 719, sliderReach = 106;

/// A slider's bar grows from the middle of its track, to the left for a value below 0.
void drawSlider(ui::Bar& bar, int value) {
    // There are only three lengths: none at 0, the full 106 at 5 or -5, and 53 for any other
    // value.
    const double length = value == 0 ? 0 : std::abs(value) == 5 ? sliderReach : sliderReach / 2;
    // The 1 on either side leaves room for the middle mark. At -5 the bar runs from 612 to 718, at
    // 5 from 720 to 826, which are the two ends of the track.
    const double left = value < 0 ? sliderMiddle - 1 - length : sliderMiddle + 1;
    bar.setBox({left, bar.box().y, length, bar.box().h});
    bar.setLength(length);
}

struct RosterMatchups : ui::Row {
    RosterMatchups(int place, const PlayerRecord& player)
        : Row("RosterMatchups", {10, 135 + 60 * place, 440, 54}) {
        setBackground(theme::panel);
        Ident = player.PlayerId;
        showChip(Position, textOf(player.Position), place < playersOnCourt);
        Name.set(shortName(player));
        showDoubleTeam(player);
    }

    // Serves both the new row and the one just pressed, so the mark, the button's look and its
    // caption cannot drift apart.
    void showDoubleTeam(const PlayerRecord& player) {
        Off.set(player.DoubleTeamed ? "Yes" : "No", player.DoubleTeamed ? theme::good : theme::dim);
        Double.setStyle(player.DoubleTeamed ? theme::selectedTab : theme::button);
        Double.caption().set(player.DoubleTeamed ? "取消包夹" : "包夹");
    }

    ui::Text& Position = addPositionChip(*this);
    ui::Text& Name = text("Name", {66, 0, 180, 54}, theme::strong);
    ui::Text& Off = text("Off", {250, 0, 60, 54}, theme::body.bold().centred());
    ui::Button& Double = button("Double", {322, 5, 112, 44});
};

void DisplayMatchup(App& app, int place, PlayerId id) {
    auto& row = app.screen.ArrayDisp1.add<RosterMatchups>(place, app.league.player(id));
    // The id is copied because the parameter is gone by the time of a press; the row may be held
    // by reference because the button is part of it. The player is looked up again after the
    // toggle, so the row shows what the league then holds.
    row.Double.onPress([&app, &row, id] {
        toggleDoubleTeam(app.league, app.gameDay->match, id);
        row.showDoubleTeam(app.league.player(id));
    });
}

/// What stands in the place of the opponents between games.
void addNoOpponentNote(ui::Symbol& page) {
    page.plate({10, 135, 440, 495});
    page.icon("", {198, 300, 64, 64}, "shield", theme::line);
    page.label("比赛中，对手的球员会列在这里。\n被包夹的球员更难命中，他的队友则更容易得分。",
               {30, 380, 400, 70}, theme::body.in(theme::dim).centred().wrapped());
}

} // namespace

/// A defender on the court. Its box is the point where he stands.
struct CoachingPage::Token : ui::Symbol {
    static constexpr double radius = 16, trailLength = 56;

    explicit Token(TokenKind kind)
        : Symbol(fmt::format("{}Token", textOf(kind.position)), {}), divisor(kind.trailDivisor) {
        // Centred on the origin, so that moveTo puts the middle of the disc, not its corner, on
        // the formation's point.
        const ui::Rect disc{-radius, -radius, 2 * radius, 2 * radius};
        plate(disc, theme::accent, radius);
        label(textOf(kind.position), disc, theme::caption.bold().centred().in(theme::ground));
    }

    /// The fast break points up the court, and getting back to the own basket.
    void UpdateTokenTrails(const GameVariables& vars) {
        // At a slider value of 5 the guards' trail is 56 * 5 / 4 = 70 long and the centre's 56 * 5
        // / 7 = 40. A value below 0 turns the trail round.
        Fast.setLength(trailLength * vars.FastBreakShown / divisor);
        Back0.setLength(-trailLength * vars.GetBackShown / divisor);
    }

    double divisor;
    ui::Bar& Fast = bar("Fast", {0, -8, trailLength, 6}, fastBreakColor, theme::none);
    ui::Bar& Back0 = bar("Back0", {0, 2, trailLength, 6}, getBackColor, theme::none);
};

CoachingPage::CoachingPage(App& app)
    : Symbol("CoachingPageDisplay"), app_(app),
      FastBreak(
          slider("FastBreak", "OffRebBtn", 462, "快攻", app.league.userTeam().FastBreakSlider)),
      OffReb(slider("OffReb", "DefRebBtn", 550, "回防", app.league.userTeam().GetBackSlider)) {
    FastBreak.setColor(fastBreakColor);
    OffReb.setColor(getBackColor);
    for (int index = 0; const TokenKind& kind : tokenKinds)
        tokens_[index++] = &add<Token>(kind);
    ChangeDefence.onPress([this] {
        nextDefenceSet(app_.league);
        BlitzTokens();
    });

    label("包夹对手", {16, 84, 120, 34}, theme::strong);
    label(fmt::format("最多 {} 人，只在本场有效", maxDoubleTeams), {150, 84, 294, 34},
          theme::caption.right());
    // Decided once, when the page is built: a page built between games keeps the note.
    if (!app.gameDay->NowInGame())
        addNoOpponentNote(*this);
}

// Called from the constructor's initialiser list, before there are any tokens, so it builds the
// parts and leaves the drawing to UpdateFastBreak.
ui::Bar& CoachingPage::slider(std::string barName, std::string buttonName, double top,
                              std::string_view caption, int& value) {
    const ui::Rect track{sliderMiddle - 1 - sliderReach, top + 28, 2 * sliderReach + 2, 10};
    const ui::Rect scale{track.x, track.bottom() + 6, track.w, 20};
    plate({460, top, 490, 80});
    label(caption, {476, top, 120, 80}, theme::strong);
    plate(track, theme::line, 5);
    plate({sliderMiddle - 1, track.y - 4, 2, 18}, theme::dim, 0);
    label("少", scale);
    label("标准", scale, theme::caption.centred());
    label("多", scale, theme::caption.right());
    // `value` is the user team's own setting, held by reference: a press writes straight into the
    // team, which must therefore stay where it is for as long as the button lives.
    button(std::move(buttonName), {840, top + 16, 100, 48}, "调整").onPress([this, &value] {
        value = nextSliderValue(value);
        UpdateFastBreak();
    });
    return bar(std::move(barName), track, theme::data, theme::none);
}

void CoachingPage::open() {
    applyDefenceSet(app_.league);
    BlitzTokens();
    UpdateFastBreak();
    CoachingScreenDisplay();
}

void CoachingPage::BlitzTokens() {
    // Set numbers count from 1, so set 1 takes the first formation. The number must lie between 1
    // and defenceSetCount.
    const Formation& formation = formations[app_.league.vars.DefenceSetId - 1];
    DefenceSet.set(defenceSetName(app_.league));
    effect_.set(formation.effect);
    for (int index = 0; Token * token : tokens_)
        token->moveTo(formation.places[index++]);
}

void CoachingPage::UpdateFastBreak() {
    GameVariables& vars = app_.league.vars;
    // The trails read these shown values and not the team's, so they are copied before anything is
    // drawn.
    vars.FastBreakShown = app_.league.userTeam().FastBreakSlider;
    vars.GetBackShown = app_.league.userTeam().GetBackSlider;
    drawSlider(FastBreak, vars.FastBreakShown);
    drawSlider(OffReb, vars.GetBackShown);
    for (Token* token : tokens_)
        token->UpdateTokenTrails(vars);
}

// Appends rows and removes none, so it counts on ArrayDisp1 being empty on entry.
void CoachingPage::CoachingScreenDisplay() {
    const GameDay& day = *app_.gameDay;
    if (day.NowInGame()) {
        // A game in progress must have a user side, as it is read here without a check.
        const Lineup& opponents = day.match.lineup(opposite(*day.match.userSide));
        // A lineup shorter than shownPlaces gives fewer rows; places beyond shownPlaces are not
        // listed.
        for (int place = 0; place < std::min<int>(shownPlaces, std::ssize(opponents)); ++place)
            DisplayMatchup(app_, place, opponents[place]);
    }
    app_.league.vars.ScreenMode = ScreenMode::DoubleTeams;
    app_.screen.mainScroller.layStrip(DisplayMatchupsDragListen);
}

} // namespace zelvor
