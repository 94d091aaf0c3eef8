/*
 * Shows the latest plays beside the user's courtside orders and the figures of the player he has
 * selected. Pressing a button changes the match or the league through an order function and then
 * redraws the page with `UpdatePlayByPlay`, so the lamps and texts are read back from the match
 * rather than kept here. The plays and the tokens share one group, which is emptied and filled
 * again at each update.
 */
#include "match/screens/play_by_play.h"

#include "league/person_text.h"
#include "match/grade.h"
#include "match/orders.h"
#include "match/screens/game_day.h"
#include "shell/app.h"
#include "shell/marks.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

constexpr int playsListed = 7;
// An Energy of 100 gives 465, the full width of `Bar1`.
constexpr double barPerEnergy = 4.65;

// One row of the list, placed by its age alone: age 0 is at y 168 and age 6, the last one listed,
// at y 576. Rows are 60 high and 68 apart, which leaves a gap of 8.
struct PBPPlayUpdate : ui::Symbol {
    /// The newest play has the `age` 0.
    explicit PBPPlayUpdate(int age) : Symbol("PBPPlayUpdate", {539, 168 + 68 * age, 411, 60}) {
        setBackground(age == 0 ? theme::raised : theme::panel);
        label("-", {48, 6, 8, 26}, theme::strong.centred());
    }

    ui::Text& ScoreDisp1 = text("ScoreDisp1", {8, 6, 38, 26}, theme::strong.right());
    ui::Text& ScoreDisp2 = text("ScoreDisp2", {58, 6, 38, 26}, theme::strong);
    ui::Text& TimeDisp = text("TimeDisp", {8, 32, 88, 20}, theme::caption.sized(14).centred());
    ui::Text& PlayDisp = text("PlayDisp", {106, 4, 295, 52}, theme::body.wrapped());
};

// Adds `count` round marks from left to right, `pitch` apart; a count of zero or less adds none.
// With a first x of 180 and a pitch of 35, three marks start at 180, 215 and 250.
void addTokens(ui::Symbol& page, int count, ui::Rect first, double pitch) {
    for (int index = 0; index < count; ++index)
        page.add<ui::Plate>("GoldButton", first.moved({pitch * index, 0}), theme::gold,
                            first.w / 2);
}

} // namespace

// The header only declares this type, so the page holds it by reference and creates it in its
// constructor's initializer list.
struct PBPLayout::Bio : ui::Symbol {
    Bio() : Symbol("PlayerBio", {10, 260, 519, 200}) {
        setBackground(theme::panel);
        label("体力", {10, 58, 30, 20});
    }

    void set(const League& league, const Match& match) {
        // The page may stay open into a game without the user's team: it follows the away side.
        const Side side = match.userSide.value_or(Side::Away);
        // The slot indexes the lineup directly, so it must be a valid place on whichever side was
        // chosen above.
        const int place = match.PlayerPlayByPlay.SelectedSlot;
        const PlayerRecord& player = league.player(match.lineup(side)[place]);
        const BoxScore& line = player.Game;
        showChip(Position, textOf(player.Position));
        PlayerName.set(shortName(player));
        icons.showInGame(league, match, side, place);
        Rating.set(PlayGrade(line));
        Bar1.setLength(player.Energy * barPerEnergy);
        Mins.set(minutesShown(line));
        PPG.set(line.pointsScored());
        FGS.set(fmt::format("{}/{}", line.FieldGoalsMade, line.FieldGoalAttempts));
        TPTS.set(fmt::format("{}/{}", line.ThreePointersMade, line.ThreePointAttempts));
        FTS.set(fmt::format("{}/{}", line.FreeThrowsMade, line.FreeThrowAttempts));
        REB.set(fmt::format("{}-{}", line.OffensiveRebounds, line.DefensiveRebounds));
        AST.set(line.Assists);
        STL.set(line.Steals);
        BLK.set(line.Blocks);
        TO.set(line.Turnovers);
        FLS.set(player.GameFouls);
    }

    // Adds one figure of the table. The top row is divided among five figures and the lower one
    // among six, so a new figure also needs the count for its row changed.
    ui::Text& stat(std::string name, int row, int column, std::string_view caption) {
        const ui::Rect line{10, 86 + 54 * row, 499, 50};
        return figure(std::move(name), line.column(column, row == 0 ? 5 : 6), caption,
                      theme::figure.sized(20));
    }

    ui::Text& Position = text("Position", {10, 14, 44, 30});
    ui::Text& PlayerName = text("PlayerName", {66, 10, 230, 38}, theme::title.sized(23));
    StatusIcons& icons = add<StatusIcons>(ui::Rect{304, 17, 120, 24});
    ui::Text& Rating = figure("Rating", {440, 6, 70, 52}, "评分", theme::figure.in(theme::accent));
    ui::Bar& Bar1 = bar("Bar1", {44, 64, 465, 8}, theme::good);
    ui::Text &Mins = stat("Mins", 0, 0, "时间"), &PPG = stat("PPG", 0, 1, "得分");
    ui::Text &FGS = stat("FGS", 0, 2, "投篮"), &TPTS = stat("TPTS", 0, 3, "三分");
    ui::Text &FTS = stat("FTS", 0, 4, "罚球"), &REB = stat("REB", 1, 0, "前板-后板");
    ui::Text &AST = stat("AST", 1, 1, "助攻"), &STL = stat("STL", 1, 2, "抢断");
    ui::Text &BLK = stat("BLK", 1, 3, "盖帽"), &TO = stat("TO", 1, 4, "失误");
    ui::Text& FLS = stat("FLS", 1, 5, "犯规");
};

PBPLayout::PBPLayout(App& app) : Symbol("PBPLayout"), PlayerBio(add<Bio>()) {
    label("场边指挥", {16, 132, 200, 28}, theme::strong);
    label("比赛实况", {545, 132, 200, 28}, theme::strong);
    label("剩余暂停", {16, 170, 120, 25}, theme::caption.sized(15));
    label("行动点数", {16, 530, 120, 25}, theme::caption.sized(15));
    label("执行战术或激励球员，每次消耗一枚", {16, 556, 330, 20});

    League& league = app.league;
    Match& match = app.gameDay->match;
    // Each handler keeps its own copy of `order`, since the parameter is gone once `wire` returns.
    // The league and the match are held by reference, so the match inside `app.gameDay` has to
    // outlive this page.
    const auto wire = [&](ui::Button& button, auto order) {
        button.onPress([this, &league, &match, order] {
            order();
            UpdatePlayByPlay(league, match);
        });
    };
    wire(FastShot, [&] { togglePace(match, PaceOrder::Fast); });
    wire(UseTime, [&] { togglePace(match, PaceOrder::Slow); });
    wire(Foul, [&] { toggleFoulOrder(match); });
    wire(Name, [&] { selectNextSlot(match); });
    wire(SetPlay, [&] { nextSetPlay(match); });
    wire(RunPlay, [&] { toggleRunPlay(league, match); });
    wire(Inspire, [&] { inspireSelectedPlayer(league, match); });
}

// Brings the whole page into line with the match. `TimeManagement` holds a single pace, so the
// lamps of `FastShot` and `UseTime` are never lit together.
void PBPLayout::UpdatePlayByPlay(const League& league, const Match& match) {
    const CalledPlay& called = match.PlayerPlayByPlay;
    FastShot.light(match.TimeManagement == PaceOrder::Fast);
    UseTime.light(match.TimeManagement == PaceOrder::Slow);
    Foul.light(match.IntentionalFoul);
    RunPlay.light(called.RunPlayArmed);
    setPlay_.set(textOf(called.SetPlayType));
    // This has to come before the next line, which copies the name from the bio onto the selection
    // button; the other way round, the button would show the previously selected player.
    PlayerBio.set(league, match);
    selected_.set(PlayerBio.PlayerName.content());
    ShowPBPList(league, match);
}

void PBPLayout::ShowPBPList(const League& league, const Match& match) {
    // The tokens live in this group too, so both they and the plays must be added after it is
    // emptied.
    list_.removeChildren();
    const auto& plays = match.PlayByPlay;
    // Early in a game there are fewer than seven plays, and the smaller number keeps the reverse
    // index inside the list. Age 0 is the last element of `PlayByPlay`, so new plays must be
    // appended at its end.
    for (int age = 0; age < std::min<int>(playsListed, std::ssize(plays)); ++age) {
        const PlayByPlayRow& play = plays.rbegin()[age];
        auto& row = list_.add<PBPPlayUpdate>(age);
        row.ScoreDisp1.set(play.HomeScoreAtPlay);
        row.ScoreDisp2.set(play.AwayScoreAtPlay);
        row.TimeDisp.set(ClockText(play.clock));
        row.PlayDisp.set(PlayText(league, play.play));
    }

    // Rounding up gives a partly covered action a token of its own: a quotient of 2.5 shows three.
    const int actions = static_cast<int>(std::ceil(league.vars.ActionPoints / actionCost));
    // These are the timeouts of the user's team, even when the bio follows the away side of a game
    // he is not in.
    addTokens(list_, league.userTeam().TimeoutsLeft, {180, 170, 25, 25}, 35);
    addTokens(list_, actions, {150, 533, 18, 18}, 21);
}

} // namespace zelvor
