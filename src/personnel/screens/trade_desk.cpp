// The trade desk, on which the user builds a trade or answers a computer team's proposal.
#include "personnel/computer_trade.h"
#include "personnel/screens/quick_card.h"
#include "personnel/screens/trade_symbols.h"
#include "shell/app.h"
#include "shell/hub_frame.h"
#include "shell/message_box.h"
#include "shell/routes.h"

#include <algorithm>

namespace zelvor {
namespace {

using namespace std::chrono_literals;

constexpr ui::ScrollFeel tradeFeel{
    .dragTick = 25ms, .glideTick = 25ms, .edgeEndsGlide = false, .highlights = false};

struct Message {
    std::string_view title, text;
    // Adds the partner's city at the very end, which is why such texts close with a space.
    bool namesPartner = false;
};

// Looked up by TradeResult, so the entries must keep the order of its values.
constexpr EnumArray<TradeResult, Message> messages{{{
    {"Insufficient Cap Room", "你没有进行这一交易足够的工资帽"},
    {"Insufficient Funds", "你没有进行这笔交易足够的工资帽"},
    {"无法添加资金", "你不能卖更多的球员超过他们的合同价值加上交易球员的合同。你也不能出售选秀"},
    {"太多的球员", "你不能有超过15名球员"},
    {"没有足够的球员", "其他球队的球员不能少于10人"},
    {"太多的球员", "其他球队的球员不能超过15人"},
    {"接受邀约", "接受邀约，关系增加 ", true},
    {"拒绝报价", "拒绝了报价，关系恶化 ", true},
}}};

/// One team's column of rows.
class TradeColumn {
public:
    // The scroller is built from the parameters and not from app_ and rows_, because it is
    // declared ahead of them and so initialized first.
    TradeColumn(App& app, ui::RowList& rows, const ui::ScrollBand& band)
        : scroller(app.screen.stage, app.scheduler, rows, tradeFeel), app_(app), rows_(rows),
          band_(band) {}

    // The rows follow the order of tradeList, and the proposal's selections are positions in it.
    // Anything that changes the order makes the selected numbers point at other assets.
    void list(TeamId team) {
        rows_.clear();
        for (const TradeAsset& asset : tradeList(app_.league, team)) {
            // A pick has no profile to open, so only the player rows get a Bio handler. The id is
            // copied into the handler, because asset is gone once the loop ends.
            if (asset.pick)
                rows_.add<TradePlayerScrollDraftpicks>(band_, rows_.size(), app_.league, asset);
            else
                rows_.add<TradePlayerScroll>(band_, rows_.size(), app_.league.player(asset.id))
                    .Bio.onPress([&app = app_, id = asset.id] { LoadSimpleBio(app, id); });
        }
        scroller.layStrip(band_);
    }

    // Goes through the rows and not the selection, so that a row just taken out loses its glow.
    // With 0 and 2 selected, rows 0 and 2 glow and the rest are put out.
    void mark(const std::vector<int>& selection) const {
        for (int row = 0; row < rows_.size(); ++row)
            rows_[row].setGlow(std::ranges::count(selection, row) > 0);
    }

    /// Scrolls to the first selected row, and to as many of the others as fit below it.
    void reveal(const std::vector<int>& selection) {
        // The minimum and maximum of an empty range are undefined, so this test has to come first.
        if (selection.empty())
            return;
        // The order matters: for rows 1 and 9, row 9 is brought in first and row 1 last, so if
        // both do not fit it is row 1 that stays in view.
        scroller.reveal(std::ranges::max(selection));
        scroller.reveal(std::ranges::min(selection));
    }

    ui::Scroller scroller;

private:
    App& app_;
    ui::RowList& rows_;
    ui::ScrollBand band_;
};

/// Owns the proposal and the lists' scrollers, so that neither outlives the screen.
class TradeDesk : public ui::Symbol {
public:
    TradeDesk(App& app, std::string name, TradeProposal proposal);

    TradePanel& Trade = add<TradePanel>();

private:
    void UpdateTradeArrays();
    void UpdateTradePage();
    void startAfresh(TeamId partner);
    void toggle(TeamId team, std::vector<int>& selection, int row);
    void FncTradeSubmit();
    void FncExecuteTrade();

    App& app_;
    // Initialized from app_, as the two columns below are, so app_ must stay declared first.
    League& league_ = app_.league;
    TradeProposal proposal_;
    TradeColumn mine_{app_, app_.screen.ArrayDisp2, userTradeBand};
    TradeColumn theirs_{app_, app_.screen.ArrayDisp3, partnerTradeBand};
};

TradeDesk::TradeDesk(App& app, std::string name, TradeProposal proposal)
    : Symbol(std::move(name)), app_(app), proposal_(std::move(proposal)) {
    // The selections are passed by reference and the partner is read at the moment of the tap, so
    // these handlers stay right after a change of partner.
    mine_.scroller.onTap(
        [this](int row) { toggle(league_.vars.UserTeamId, proposal_.UsToTrade, row); });
    theirs_.scroller.onTap(
        [this](int row) { toggle(proposal_.partner, proposal_.ThemToTrade, row); });
    Trade.partnerStepper.onStep(
        [this](int step) { startAfresh(nextPartner(league_, proposal_.partner, step)); });
    // Cash leaves both lists as they are, so only the page is worked out again.
    Trade.cashStepper.onStep([this](int step) {
        proposal_.stepCash(step);
        UpdateTradePage();
    });
    Trade.Submit.onPress([this] { FncTradeSubmit(); });
    // The lists come first, because marking goes through the rows. The scrolling at the end
    // matters for a proposal that arrives with rows selected; with empty selections it does
    // nothing.
    UpdateTradeArrays();
    UpdateTradePage();
    mine_.reveal(proposal_.UsToTrade);
    theirs_.reveal(proposal_.ThemToTrade);
}

void TradeDesk::UpdateTradeArrays() {
    mine_.list(league_.vars.UserTeamId);
    theirs_.list(proposal_.partner);
}

// The desire and the figures are worked out before the page is filled from the proposal. Every
// change to the proposal must end here, or the page and the glowing rows show the former state.
void TradeDesk::UpdateTradePage() {
    UpdateTradeDesire(league_, proposal_);
    CalcTradeFigures(league_, proposal_);
    Trade.fill(league_, proposal_);
    mine_.mark(proposal_.UsToTrade);
    theirs_.mark(proposal_.ThemToTrade);
}

// Replaces the whole proposal, since the old row numbers would mean other assets in a new
// partner's list. The partner comes by value, so a caller can pass proposal_.partner itself.
void TradeDesk::startAfresh(TeamId partner) {
    proposal_ = {.partner = partner};
    UpdateTradeArrays();
    UpdateTradePage();
}

// The selection is one of the proposal's own vectors, so the change is already in place when the
// page is worked out.
void TradeDesk::toggle(TeamId team, std::vector<int>& selection, int row) {
    toggleTradeRow(league_, team, selection, row);
    UpdateTradePage();
}

// Nothing is traded until Done is released; Cancel leaves the proposal as it was.
void TradeDesk::FncTradeSubmit() {
    auto& box = app_.screen.SplashAlert.putOver<AlertPageTrade>();
    box.Cancel.onRelease([&box] { box.remove(); });
    box.Done.onRelease([this, &box] {
        box.remove();
        FncExecuteTrade();
    });
}

void TradeDesk::FncExecuteTrade() {
    // Read before ExecuteTrade, so that the way on depends on the state in which the trade was
    // submitted.
    const bool endsAtHub = league_.TradesPossible && inSeason(league_.vars.SeasonPhase);
    const TradeResult result = ExecuteTrade(league_, proposal_);
    const Message& message = messages[result];
    std::string words(message.text);
    if (message.namesPartner)
        words += league_.team(proposal_.partner).CityName;

    // After a refusal the proposal stays, so the user can change it and submit again. An accepted
    // trade returns to the hub if it was made in season with TradesPossible set, and otherwise
    // opens an empty proposal with the same partner.
    if (result != TradeResult::Accepted)
        UpdateTradePage();
    else if (endsAtHub)
        MainGame(app_);
    else
        startAfresh(proposal_.partner);
    AddAlertPage(app_, message.title, words);
}

void openUsersDesk(App& app, std::string name) {
    // Reset before the desk is put up, because its constructor already works out the partner's
    // desire.
    app.league.vars.TradeDesireBias = 0;
    app.screen.ClearScreen();
    LoadBackgroundImage(app);
    auto& desk = app.screen.SplashPage2.put<TradeDesk>(
        app, std::move(name), TradeProposal{.partner = firstPartner(app.league)});
    desk.Trade.Btn5.onPress([&app] { RefreshPlayerDisplay(app); });
}

// Turning the proposal down also clears TradesPossible, the flag that FncExecuteTrade reads for
// its way back to the hub.
void FncEndCPUTrade(App& app) {
    app.league.TradesPossible = false;
    MainGame(app);
}

/// Without a proposal the hub, which is on display, stays.
void CPUTradeSetup(App& app) {
    const auto proposal = drawComputerProposal(app.league, app.random);
    if (!proposal)
        return;
    app.screen.ClearScreen();
    // The same desk as the user's own, opened with the computer's rows already selected. The user
    // can still change the proposal before submitting, and Btn5 becomes the refusal.
    auto& desk = app.screen.SplashPage2.put<TradeDesk>(app, "FASortOptionsMC", *proposal);
    desk.Trade.Title.set("对方提议", theme::accent);
    desk.Trade.Btn5.caption().set("拒绝");
    desk.Trade.Btn5.onPress([&app] { FncEndCPUTrade(app); });
}

} // namespace

void FncFASortBtn2(App& app) {
    // Tested before anything is touched, so after the deadline the present screen stays under the
    // message.
    if (tradeDeadlinePassed(app.league))
        return AddAlertPage(app, "Trade Deadline Passed",
                            ".你已经过了交易的最后期限，你可以在淡季再交易一次");
    app.league.vars.ScreenMode = ScreenMode::DisplayRoster;
    openUsersDesk(app, "FASortOptions");
}

// Opens the desk without the deadline test and leaves ScreenMode as it is.
void FncOffSeasonTrades(App& app) {
    openUsersDesk(app, "FASortOptionsMC");
}

void CheckCPUTrade(App& app) {
    // Two hurdles: even when a computer team wants to trade, no proposal may come of it, and then
    // nothing happens.
    if (computerWantsTrade(app.league, app.random))
        CPUTradeSetup(app);
}

} // namespace zelvor
