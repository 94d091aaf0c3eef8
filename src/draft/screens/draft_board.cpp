// The start of the draft: the board that shows the order of the first round.
#include "draft/draft.h"
#include "draft/screens/draft_room.h"
#include "shell/app.h"
#include "shell/routes.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

constexpr ui::Color userBlue{0x0099FF};
// Two columns of 16 lines hold up to 32 slots. With the pitch below, captions and lines take 30 +
// 16 * 28 = 478 of the panel's 484 units of height.
constexpr int linesInColumn = 16;
constexpr double linePitch = 28;

constexpr ui::Rect columnBox(int column) {
    return ui::Rect{10, 82, 940, 484}.column(column, 2, 10);
}

// A line's cells, which the captions share.
constexpr ui::Rect holderCell{10, 0, 190, linePitch}, originCell{204, 0, 150, linePitch},
    recordCell{358, 0, 85, linePitch};

struct Background2 : ui::Symbol {
    Background2() : Symbol("Background2") {
        setBackground(theme::ground, 0);
        for (int column : {0, 1}) {
            ui::Symbol& panel = group("", columnBox(column));
            panel.setBackground(theme::panel);
            // The shift by 6 matches the inset in `boxOf`, so that a caption stands above its
            // cells.
            panel.label("顺位和球队", holderCell.moved({6, 2}));
            panel.label("选秀权来自", originCell.moved({6, 2}));
            panel.label("战绩", recordCell.moved({6, 2}), theme::caption.right());
        }
    }

    ui::Plate& band = headerBand();
    ui::Text& Draft = headerTitle("Draft", 500);
    ui::Text& subtitle = headerNote("", 500, "第一轮的顺序");
    ui::Text& YourPicks = text("YourPicks", {26, 576, 680, 54}, theme::strong);
    ui::Button& Next =
        button("Next", {734, 576, 216, 54}, "开始选秀", theme::accentButton.sized(20));
};

// One slot of the first round. `slots` and `TempLLS` are read at the same index, so both need an
// entry for it.
struct TextLineMCDraft : ui::Symbol {
    TextLineMCDraft(const League& league, const DraftOrder& order, int slot)
        : Symbol("TextLineMCDraft", boxOf(slot)) {
        const TeamRecord& holder = league.team(order.TempLLS[slot]);
        const TeamRecord& origin = league.team(order.slots[slot]);
        const bool users = league.isUser(holder.TeamId);
        // The user's colour takes precedence over the stripe on even slots.
        if (users || slot % 2 == 0)
            setBackground(users ? userBlue.faded(0.16) : theme::raised.faded(0.5), 4);
        text("DisplayHere", holderCell, users ? theme::body.bold().in(userBlue) : theme::body,
             fmt::format("{}. {}", slot + 1, holder.CityName));
        // Shown after a trade, when the holder is not the team that earned the slot.
        if (origin.TeamId != holder.TeamId)
            text("Origin", originCell, theme::caption.sized(15), origin.CityName);
        // The record is that of the team that earned the slot, not of its holder. Dashes stand in
        // for it before any game is played, as in a new franchise's first draft.
        text("Record", recordCell, theme::caption.sized(15).right(),
             origin.gamesPlayed() > 0 ? fmt::format("{} - {}", origin.Wins, origin.Losses) : "--");
    }

    static ui::Rect boxOf(int slot) {
        const ui::Rect column = columnBox(slot / linesInColumn).inset(6, 0);
        return {column.x, column.y + 30 + linePitch * (slot % linesInColumn), column.w, linePitch};
    }
};

void ShowDraftBoard(App& app) {
    const League& league = app.league;
    const DraftOrder& order = app.draftRoom->order;
    app.screen.ClearScreen();
    auto& board = app.screen.BGImage.put<Background2>();
    board.Draft.set(fmt::format("{}  新秀选择", league.vars.SeasonYear));
    // Counts holders, so a pick gained by trade is included and one traded away is not.
    board.YourPicks.set(fmt::format("你在第一轮有 {} 个选秀权",
                                    std::ranges::count(order.TempLLS, league.vars.UserTeamId)));
    board.Next.onPress([&app] { TheDraft(app); });
    for (int slot = 0; slot < std::ssize(order.slots); ++slot)
        app.screen.stage.add<TextLineMCDraft>(league, order, slot);
}

} // namespace

void RookieDraft(App& app) {
    // The order is stored first, because the board reads it from `draftRoom`, which must exist by
    // then.
    app.draftRoom->order = beginDraft(app.league, app.random);
    ShowDraftBoard(app);
}

} // namespace zelvor
