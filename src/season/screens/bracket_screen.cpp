// The playoff bracket, from which all playoff games are started.
#include "season/playoffs.h"
#include "shell/app.h"
#include "shell/hub_frame.h"
#include "shell/routes.h"
#include "ui/painter.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

constexpr double cardWidth = 140, cardHeight = 88, captionHeight = 24;
constexpr ui::Rect treeArea{10, 78, 940, 466};

/// The East's cards stand at `left`; the West's mirror them.
struct RoundLook {
    // `fieldName` is the part of a text's name that tells the round; see `addTeam`.
    std::string_view fieldName, caption;
    double left;
};
// Indexed by the distance from `FirstRound`, so the order must be that of the stages. The third
// round's cards overlap the second's sideways, from 250 to 314, but stand at a height between
// them.
constexpr RoundLook roundLooks[] = {
    {"", "首轮", 10}, {"Semi", "半决赛", 174}, {"Finals", "决赛", 250}, {"Champ", "总决赛", 410}};

const RoundLook& lookOf(PlayoffStage round) {
    return roundLooks[static_cast<int>(round) - static_cast<int>(PlayoffStage::FirstRound)];
}

/// Where a series stands in the tree: the `index`th from the top, of `count` on its side.
struct Place {
    PlayoffStage round;
    Conference side;
    int index, count;

    bool isFinals() const { return round == PlayoffStage::NBAFinals; }

    // A card is centred in its share of the tree's height. As `next` halves both index and count,
    // it lands midway between the two cards that feed it: rows 0 and 1 of 4 lead to row 0 of 2.
    ui::Rect box() const {
        const double left = lookOf(round).left;
        return {side == Conference::East ? left : ui::canvas.w - left - cardWidth,
                treeArea.row(index, count).centre().y - cardHeight / 2, cardWidth, cardHeight};
    }

    /// Where its winner goes.
    Place next() const { return {stageAfter(round), side, index / 2, std::max(1, count / 2)}; }
};

/// The series are drawn so that neighbours meet in the next round: seeds 1, 8, 4, 5, 3, 6, 2, 7.
Series seriesAt(const League& league, Place place) {
    // A round that has not begun is shown without teams, even if `enterWinners` has already filled
    // some of its slots.
    if (place.round > league.playoffsStarted)
        return {};
    // From the place in the tree to the place in `seriesOf`: the second card from the top shows
    // series 3, which is seeds 4 and 5.
    constexpr int firstRoundOrder[] = {0, 3, 2, 1};
    const int slot =
        place.round == PlayoffStage::FirstRound ? firstRoundOrder[place.index] : place.index;
    // The East's series come first, so the West's lie `count` further on: slot 2 of the West's
    // first round is series 6.
    Series series =
        seriesOf(league, place.round).at(slot + (place.side == Conference::West ? place.count : 0));
    // This series pairs the winner of 2-7 with the winner of 3-6, but the 3-6 card stands higher
    // in the tree. Swapping puts each team on the line nearer to the card it came from.
    if (place.round == PlayoffStage::SecondRound && place.index == 1)
        std::swap(series.first, series.second);
    return series;
}

/// The line on which a series' winner moves on.
std::vector<ui::Point> lineFrom(Place place) {
    const ui::Rect from = place.box(), to = place.next().box();
    // The West's cards mirror the East's, so its lines run to the left.
    const double inward = place.side == Conference::East ? 1 : -1;
    const ui::Point start = from.centre() + ui::Point{inward * cardWidth / 2, 0};
    const ui::Point elbow = start + ui::Point{inward * 12, 0};
    // Leaves the card's inner edge, turns 12 units further on and runs at the height of the next
    // card to its centre. For the East's first round that is from 150 to 162, short of the next
    // card at 174.
    return {start, elbow, {elbow.x, to.centre().y}, to.centre()};
}

class SeriesCard : public ui::Symbol {
public:
    SeriesCard(const League& league, Place place) : Symbol("", place.box()) {
        const bool current = place.round == league.playoffsStarted;
        setBackground(current ? theme::raised : theme::panel);
        label(fmt::format("{}{}", place.isFinals() ? "" : textOf(place.side),
                          lookOf(place.round).caption),
              {10, 2, 90, captionHeight}, theme::caption.in(current ? theme::accent : theme::dim));
        label("胜", {cardWidth - 30, 2, 24, captionHeight}, theme::caption.centred());
        const Series series = seriesAt(league, place);
        const auto winner = seriesWinner(league, place.round, series);
        addTeam(league, place, 0, series.first, winner);
        addTeam(league, place, 1, series.second, winner);
    }

private:
    void addTeam(const League& league, Place place, int line, TeamId id,
                 std::optional<TeamId> winner) {
        // The West's second-round card at index 1 names its lower line "SemiW4", as 2 * 1 + 1 + 1
        // = 4.
        const std::string field =
            fmt::format("{}{}{}", lookOf(place.round).fieldName,
                        place.side == Conference::West ? "W" : "", 2 * place.index + line + 1);
        const ui::Rect box =
            ui::Rect{4, captionHeight + 2, cardWidth - 8, cardHeight - captionHeight - 6}.row(line,
                                                                                              2);
        if (league.isUser(id))
            plate(box, theme::accentPlate, 5);
        ui::Text& name = text("TeamName" + field, {box.x + 6, box.y, box.w - 28, box.h},
                              theme::body.sized(15).in(theme::dim.faded(0.6)), "待定");
        ui::Text& wins = text("TeamWins" + field, {box.right() - 26, box.y, 24, box.h});
        // Leaves the placeholder name and an empty win count for a side that is still open.
        if (id == noTeam)
            return;

        const TeamRecord& team = league.team(id);
        // Nobody counts as beaten while the series is open; an empty `winner` alone would differ
        // from every id.
        const bool beaten = winner && winner != id;
        // The user's team keeps its accent colour even when beaten. Its win count still turns to
        // the winner's colour if it takes the series.
        const ui::Color ink = league.isUser(id) ? theme::accent : beaten ? theme::dim : theme::ink;
        name.set(fmt::format("{}. {}", team.PlayoffSeed, team.CityName));
        name.setStyle({15, ink, !beaten});
        wins.set(team.series(place.round).Wins);
        wins.setStyle(theme::strong.centred().in(winner == id ? theme::good : ink));
    }
};

void run(App& app, PlayoffRunMode choice) {
    // A refused run does nothing at all, so the tree stays on screen.
    if (aimPlayoffRun(app.league, choice))
        Game(app);
}

void FncSimulateRoundPlayoffs(App& app) {
    run(app, PlayoffRunMode::WholeRound);
}

void FncSimulatePlayoffs(App& app) {
    run(app, PlayoffRunMode::NextGameDay);
}

void FncWatchPlayoffs(App& app) {
    run(app, PlayoffRunMode::WatchNextGameDay);
}

constexpr MenuEntry runButtons[] = {
    {"Watch", "观看下一比赛日", "whistle", FncWatchPlayoffs},
    {"Simulate", "模拟下一比赛日", "play", FncSimulatePlayoffs},
    {"SimRound", "模拟本轮", "fast-forward", FncSimulateRoundPlayoffs, theme::accentButton},
};

struct PlayoffTreeMC : ui::Symbol {
    explicit PlayoffTreeMC(const League& league) : Symbol("PlayoffTreeMC") {
        headerTitle("", 400, fmt::format("{} 季后赛", league.vars.SeasonYear));
        headerNote("", 400, fmt::format("七场四胜 · 参赛需要至少{}名球员", minPlayersToPlay));
        picture("", {390, 86, 180, 180}, "art/trophy.svg");
        // Each side goes through 4, 2 and 1 cards and stops before the finals, which both sides
        // share.
        for (Conference side : allOf<Conference>())
            for (Place top{PlayoffStage::FirstRound, side, 0, 4}; !top.isFinals(); top = top.next())
                for (Place place = top; place.index < place.count; ++place.index)
                    addSeries(league, place);
        // Added once, after both sides, so that it covers the two lines that end at its centre.
        add<SeriesCard>(league, Place{PlayoffStage::NBAFinals, Conference::East, 0, 1});
    }

    /// A line ends under the middle of the next card, which is added later and covers it.
    void addSeries(const League& league, Place place) {
        // The line takes its colour from the result: plain while the series is open, accented if
        // the user's team won it, dim if another did.
        const auto winner = seriesWinner(league, place.round, seriesAt(league, place));
        const ui::Color color = !winner                  ? theme::line
                                : league.isUser(*winner) ? theme::accent
                                                         : theme::dim;
        // The lambda holds its own copies of colour and points, because it paints after this
        // method has returned.
        add<ui::Drawing>("", area(),
                         [color, line = lineFrom(place)](ui::Painter& painter, ui::Rect) {
                             painter.polyline(line, color, 2);
                         });
        add<SeriesCard>(league, place);
    }

    ui::Plate& band = headerBand();
    ui::Button& Close = button("Close", ui::headerCorner, "返回").withIcon("back");
};

} // namespace

void FncPlayoffTree(App& app) {
    app.screen.ClearScreen();
    LoadBackgroundImage(app);
    auto& tree = app.screen.SplashPage.put<PlayoffTreeMC>(app.league);
    tree.Close.onPress([&app] { MainGame(app); });
    auto& buttons = tree.add<BottomMenu>(app, "", runButtons);
    // Fading is only a sign: the buttons still respond, and `aimPlayoffRun` is what turns the run
    // down.
    if (std::ssize(app.league.userRoster()) < minPlayersToPlay)
        buttons.setAlpha(0.4);
}

} // namespace zelvor
