// Edits the default player or rookie `PID`. Each change goes into the default tables at once.
#include "data/numbers.h"
#include "editor/edits.h"
#include "editor/rebuild.h"
#include "editor/scoring.h"
#include "editor/screens/editor.h"
#include "editor/screens/player_bio_custom.h"
#include "league/person_text.h"
#include "league/roster_order.h"
#include "shell/app.h"
#include "shell/message_box.h"
#include "shell/routes.h"

#include <fmt/format.h>

#include <utility>

namespace zelvor {
namespace {

/// What is the same for players and rookies.
class ProfileEditor : public PlayerBioCustom {
public:
    // Values him before drawing, since `showPlayer` reads figures that `refresh` may just have
    // changed. It calls pure virtual methods, so it cannot run from the base constructor; the
    // functions at the end call it once the editor is complete.
    void UpdateAllDisplays() {
        refresh();
        showPlayer(person());
    }

protected:
    // The handlers may call the virtual methods because they run only on a press, when the derived
    // editor exists.
    ProfileEditor(App& app, double tallestCm) : app_(app) {
        Background.onRelease([this] { EndPlayerViewingCustomize(); });
        Close.onRelease([this] { EndPlayerViewingCustomize(); });
        CyclePlayersMinus.onPress([this] { stepToNeighbour(-1); });
        CyclePlayersPlus.onPress([this] { stepToNeighbour(+1); });
        wire(Position.less, Position.more, stepPosition);
        wire(Age.less, Age.more, stepAge);
        wire(Height.less, Height.more,
             [tallestCm](PlayerRecord& who, int step) { stepHeight(who, step, tallestCm); });
        wire(Weight.less, Weight.more, stepWeight);
        wire(PersonalityMinus, PersonalityPlus, stepPersonality);
        // Each tracked rating must have buttons in the sheet's table, as the pointers are followed
        // without a test.
        for (Rating rating : trackedRatings)
            wire(*ratings[rating].minus, *ratings[rating].plus,
                 [rating](PlayerRecord& who, int step) { stepRating(who, rating, step); });
    }

    virtual PlayerRecord& person() = 0;
    /// Values him anew, and draws what `showPlayer` leaves out.
    virtual void refresh() = 0;
    /// Makes his neighbour the `PID`.
    virtual void cycle(int step) = 0;
    // Comes after the names are saved. For a player it also carries out a pending change of team.
    virtual void returnToList() = 0;

    /// A change after which some court of the league could hardly ever score is not made, and
    /// the player is told why.
    void edit(const Handler& change) {
        // Saving first keeps names that were typed but not yet stored: `UpdateAllDisplays` would
        // overwrite them. It also puts them into `before`, so undoing a change does not undo the
        // names.
        MovePlayersSaveNames();
        PlayerRecord& edited = person(); // Before a step to his neighbour.
        // A full copy, so a refused change can be taken back whatever fields it touched.
        const PlayerRecord before = edited;
        change();
        const bool stands = editMayStand(app_.defaults, edited, before);
        if (!stands)
            edited = before;
        // Runs after the undo too, so that the values and the sheet match the restored record
        // before the alert goes up.
        UpdateAllDisplays();
        if (!stands)
            tellNoWayToScore();
    }

    /// `kept` says what stayed as it was: the editor may already show another player.
    void tellNoWayToScore(std::string_view kept = "这名球员保持原样") {
        AddAlertPage(app_, "改动未生效",
                     fmt::format("这样改动后，联盟里有的五人阵容几乎得不了分，"
                                 "加时赛可能永远分不出胜负。{}。",
                                 kept));
    }

    // The handlers keep their own copy of `change`, since the argument may be a temporary.
    // `person()` is asked at each press, so the buttons follow when `PID` moves to another player.
    void wire(ui::Button& minus, ui::Button& plus,
              const std::function<void(PlayerRecord&, int)>& change) {
        minus.onPress([this, change] { edit([&] { change(person(), -1); }); });
        plus.onPress([this, change] { edit([&] { change(person(), +1); }); });
    }

    App& app_;

private:
    // Must run while `PID` still names the player on the sheet; after a step, his names would go
    // into his neighbour's record.
    void MovePlayersSaveNames() {
        person().FirstName = FirstName.content();
        person().LastName = LastName.content();
    }

    void stepToNeighbour(int step) {
        MovePlayersSaveNames();
        cycle(step);
        UpdateAllDisplays();
    }

    void EndPlayerViewingCustomize() {
        MovePlayersSaveNames();
        returnToList();
    }
};

class PlayerEditor : public ProfileEditor {
public:
    explicit PlayerEditor(App& app) : ProfileEditor(app, tallestPlayerCm) {
        pasteCaption.set("粘贴场均数据（18 项，以逗号分隔）");
        VarInputs.setHint("场次,分钟,命中,出手,命中%,三分命中,三分出手,…");
        VarInputsHelp.onPress([this] {
            AddAlertPage(app_, "粘贴场均数据",
                         "依次为：场次、分钟、命中、出手、命中%、三分命中、三分出手、三分%、"
                         "罚球命中、罚球出手、罚球%、前场篮板、后场篮板、篮板、助攻、失误、抢断、"
                         "盖帽。命中与出手包括三分球，百分比写作 35.2。");
        });
        // Changes only the choice, not the record. The move itself waits for `changeTeam`, when
        // the editor leaves him.
        wire(Team.less, Team.more,
             [this](PlayerRecord&, int step) { chosenTeam_ = steppedTeam(chosenTeam_, step); });
        VarInputsSubmit.onPress([this] {
            // Goes through `edit`, so pasted figures that leave a court unable to score are taken
            // back like any other change. The input is cleared either way.
            edit([this] { pasteStatLine(person(), VarInputs.content()); });
            VarInputs.set("");
        });
    }

private:
    PlayerRecord& person() override { return app_.defaults.player(*app_.selection.PID); }

    void refresh() override {
        calcPlayerStockDefault(person());
        Team.value.set(chosenTeam_ == noTeam ? "自由球员"
                                             : app_.defaults.team(chosenTeam_).CityName);
    }

    void cycle(int step) override {
        // The move comes first, as it can change the list read below. The two arguments may be
        // evaluated in either order: `stayed` matters only after a refusal, when he is still where
        // he was.
        tell(changeTeam(), stayed());
        const std::vector<PlayerId>& list = playersOf(app_.defaults, vars_.EditTeamId);
        const int row = vars_.EditRowIndex + step, count = static_cast<int>(list.size());
        // Wraps at both ends. In a list of 12, a step down from row 11 gives 12 % 12 = 0, and a
        // step up from row 0 gives -1 and so row 11. The list must not be empty, as `count`
        // divides.
        vars_.EditRowIndex = row < 0 ? count - 1 : row % count;
        app_.selection.PID = list[vars_.EditRowIndex];
    }

    void returnToList() override {
        if (app_.editor->page != noTeam)
            AutoReorderRostersPlaya(app_.defaults, app_.editor->page);
        const std::optional<MoveRefusal> refusal = changeTeam();
        // Worded while he is still the selected player; the alert follows the list screen, so that
        // it is shown over it.
        const std::string kept = stayed();
        CustomizeHomeScreen(app_);
        tell(refusal, kept);
    }

    /// Moves him to the team on show, if that is another, unless the move is refused.
    std::optional<MoveRefusal> changeTeam() {
        // Takes the choice and resets it in one step, so the next player starts without a pending
        // move and a refused one is not tried again.
        const TeamId to = std::exchange(chosenTeam_, vars_.EditTeamId);
        if (to == vars_.EditTeamId)
            return std::nullopt;
        // Stands for no row, since he leaves the list on show. In `cycle`, a step of +1 then gives
        // row 0, and a step of -1 gives -2 and so the last row. This holds after a refused move
        // too.
        vars_.EditRowIndex = -1;
        return MovePlayersCustom(app_.defaults, *app_.selection.PID, to);
    }

    /// Where he stays when his move is refused.
    std::string stayed() {
        return fullName(person()) +
               (person().TeamId == noTeam ? " 仍是自由球员" : " 仍留在原来的球队");
    }

    // An empty `refusal` equals neither value, so a move that went through, or was never asked
    // for, shows nothing.
    void tell(std::optional<MoveRefusal> refusal, std::string_view kept) {
        if (refusal == MoveRefusal::TooFew)
            AddAlertPage(app_, "Too few players", "球队 & 自由球员最少需要9名球员");
        else if (refusal == MoveRefusal::NoWayToScore)
            tellNoWayToScore(kept);
    }

    GameVariables& vars_ = app_.league.vars;
    // Initialised from `vars_`, which must therefore stay declared before it.
    TeamId chosenTeam_ = vars_.EditTeamId; ///< He joins it when the editor leaves him.
};

// Reuses the player's sheet for someone without a team: the team stepper shows a fixed text, and
// `VarInputs` shows where he comes from and is never read back.
class RookieEditor : public ProfileEditor {
public:
    explicit RookieEditor(App& app) : ProfileEditor(app, tallestRookieCm) {
        Team.value.set("2016 新秀");
        pasteCaption.set("来自");
        // Only dimmed, not disabled: they do nothing because no handler is wired to them here.
        for (ui::Button* idle : {&Team.less, &Team.more, &VarInputsSubmit})
            idle->setAlpha(0.3);
        VarInputsHelp.hide();
    }

private:
    PlayerRecord& person() override { return app_.defaults.rookie(*app_.selection.PID); }

    void refresh() override {
        calcRookieStockDefault(person());
        const Hometown home = person().OriginTriple.value_or(Hometown{});
        VarInputs.set(fmt::format("{}, {}, {}", home.Country, home.Region, home.Town));
    }

    void cycle(int step) override {
        // Steps through the whole table of rookies by index, as there is no team list or row to
        // keep in step.
        app_.selection.PID = wrapped(*app_.selection.PID + step, app_.defaults.Rookies.size());
    }

    void returnToList() override { DraftClassCustom(app_); }
};

} // namespace

// `selection.PID` must be set before this call, as the editor reads it at once.
void ShowPlayerProfileCustomize(App& app) {
    app.screen.SplashPage.put<PlayerEditor>(app).UpdateAllDisplays();
}

void ShowRookiesProfileCustomize(App& app) {
    app.screen.SplashPage.put<RookieEditor>(app).UpdateAllDisplays();
}

} // namespace zelvor
