// The main menu: five choices, each explained before it is confirmed, and a new game's settings.
#include "data/numbers.h"
#include "league/new_game.h"
#include "platform/addresses.h"
#include "shell/app.h"
#include "shell/chooser.h"
#include "shell/message_box.h"
#include "shell/routes.h"
#include "shell/slot_cards.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

enum class Choice { NewFranchise, ExistingTeam, Continue, Editor, FactoryReset };

// `button` is both the name the button is given and the key by which `choose` finds the one to
// light, so it must be unique among the choices.
struct ChoiceLook {
    Choice choice;
    const char* button;
    std::string_view icon, header, info;
};

// Listed from top to bottom as on screen. `Btn0`, `Btn1` and `Btn7` are missing here because the
// constructor gives those names to the two links and the emblem.
constexpr ChoiceLook choices[] = {
    {Choice::NewFranchise, "Btn2", "flag", "新建球队",
     "开创一段新的历史，创建一个新的球队，你可以通过选秀及交易签约自由球员来补强球队."},
    {Choice::ExistingTeam, "Btn3", "shield", "现有球队",
     "你可以控制30个球队中的一支，并创造他的历史。比赛将从2016年的常规赛开始o "},
    {Choice::Continue, "Btn4", "play", "继续游戏", "继续保存的赛季."},
    {Choice::Editor, "Btn5", "edit", "自定义", "自定义你的名单，来设置球队更新球员能力值."},
    {Choice::FactoryReset, "Btn6", "reset", "恢复出厂", "恢复应用出产设置，并删除你的存档."},
};

/// One for each of the `seasonLengths`.
constexpr std::array<const char*, seasonLengths.size()> lengthButtons{"Short", "Med", "Long"};

struct InfoBox : ui::Symbol {
    InfoBox() : Symbol("MMInfo", {330, 192, 370, 282}) { setBackground(theme::panel, 12); }

    ui::Text& Header = text("Header", {24, 18, 322, 42}, theme::title);
    ui::Plate& underline = plate({24, 66, 60, 3}, theme::accent);
    ui::Text& Info = text("Info", {24, 80, 322, 116}, theme::body.sized(18).wrapped());
    ui::Button& Btn0 = button("Btn0", {24, 206, 322, 54}, "确定", theme::accentButton);
};

// The whole box is one button, so a tap anywhere on it moves to the next difficulty.
struct DifficultyBox : ui::Button {
    DifficultyBox() : Button("DifficultyLvlMovie", {30, 262, 329, 116}, {}, theme::cardButton) {
        label("难度 (点击切换)", {16, 10, 200, 24});
        icon("", {295, 12, 20, 20}, "right", theme::dim);
    }

    ui::Text& Difficulty =
        figure("Difficulty", {10, 46, 104, 54}, "级别", theme::figure.in(theme::accent));
    ui::Text& CapDifficulty = figure("CapDifficulty", {118, 46, 86, 54}, "工资帽");
    ui::Text& FundsDifficulty = figure("FundsDifficulty", {208, 46, 112, 54}, "资金");
};

struct SeasonLengthBox : ui::Symbol {
    SeasonLengthBox() : Symbol("GameSelection", {371, 262, 329, 116}) {
        setBackground(theme::panel);
        label("赛季长度", {16, 10, 200, 24});
        for (int index = 0; const int games : seasonLengths) {
            // Needs the index before `lengthButtons[index++]` moves it on, so the two lines can't
            // change places.
            const ui::Rect box = ui::Rect{16, 44, 297, 56}.column(index, seasonLengths.size(), 10);
            ui::Button& made = button(lengthButtons[index++], box, fmt::format("{} 场", games));
            buttons.emplace_back(&made, games);
        }
    }

    // Lights the button whose length matches exactly and puts out the others; a length that isn't
    // among `seasonLengths` leaves them all dark.
    void mark(int gamesPerTeam) const {
        for (const auto& [shown, games] : buttons)
            shown->setGlow(games == gamesPerTeam);
    }

    std::vector<std::pair<ui::Button*, int>> buttons;
};

// A choice goes through two or three steps. `choose` explains it, `confirm` acts on it, and for a
// new game or a saved one `showCards` then asks for a slot. `choice_` carries the decision from
// step to step, and the boxes are built once and only shown or hidden.
class MainMenuImg : public ui::Symbol {
public:
    explicit MainMenuImg(App& app);

private:
    void choose(const ChoiceLook& look);
    void confirm();
    void ChooseSaveSlot();
    void LoadASaveSlot();
    void showCards(std::string_view prompt, const std::function<void(int)>& chosen);
    void hideBoxes();
    void FncChangeDifficulty();
    void UpdateDifficultyLvlMc();
    void FactoryReset();

    App& app_;
    // Also read after `confirm`: it tells a new franchise from an existing team when the
    // difficulty changes and when a slot is picked.
    Choice choice_ = Choice::NewFranchise;
    std::vector<ui::Button*> choiceButtons_;
    // Declared ahead of the boxes, and so added to the symbol before them.
    ui::Plate& shade_ =
        plate(area(), theme::ground.faded(0.85), 0); ///< Calms the art behind a box.
    InfoBox& MMInfo = add<InfoBox>();
    DifficultyBox& DifficultyLvlMovie = add<DifficultyBox>();
    SeasonLengthBox& GameSelection = add<SeasonLengthBox>();
    ui::Symbol& cardRack_ = group("", {30, 390, 670, 220});
    ui::Text& cardPrompt_ = cardRack_.label("", {2, 6, 666, 36}, theme::strong);
    std::vector<SlotCard*> cards_;
};

MainMenuImg::MainMenuImg(App& app) : Symbol("MainMenuImg"), app_(app) {
    picture("Btn1", {30, 34, 104, 104}, "art/emblem.svg");
    label("Basketball", {150, 34, 400, 34}, theme::title.in(theme::accent));
    label("Zelvor", {148, 62, 400, 64}, theme::headline.sized(58));
    label("篮球经理 · 打造你的王朝", {152, 126, 400, 24}, theme::caption.sized(16));

    for (int index = 0; const ChoiceLook& look : choices) {
        auto& made = button(look.button, {724, 154 + 74 * index++, 206, 62}, look.header,
                            theme::button.sized(20))
                         .withIcon(look.icon);
        // Keeping a reference to `look` is sound because `choices` lasts as long as the program.
        made.onPress([this, &look] { choose(look); });
        choiceButtons_.push_back(&made);
    }
    button("Btn0", {724, 566, 98, 44}, "关注", theme::cardButton.sized(15))
        .withIcon("share")
        .onPress([&app] { app.linkOpener(addresses::profile); });
    button("Btn7", {832, 566, 98, 44}, "手册", theme::cardButton.sized(15))
        .withIcon("book")
        .onPress([&app] { app.linkOpener(addresses::manual); });

    // Slots count from 1 and columns from 0, so slot 1 goes to column 0.
    for (int slot = 1; slot <= saveSlotCount; ++slot)
        cards_.push_back(&cardRack_.add<SlotCard>(
            slot, ui::Rect{0, 44, 670, 176}.column(slot - 1, saveSlotCount, 12)));

    // Acts on release because the slot cards appear partly under this button: it spans y 398 to
    // 452 and they begin at 434. The cards act on release too, so if this acted on press, the end
    // of the same touch could pick a slot.
    MMInfo.Btn0.onRelease([this] { confirm(); });
    DifficultyLvlMovie.onPress([this] { FncChangeDifficulty(); });
    for (const auto& [shown, games] : GameSelection.buttons)
        shown->onRelease([this, chosen = games] {
            // The length goes straight into the league's settings, where it stays until another is
            // picked or `presetNewGame` runs again.
            app_.league.vars.GamesPerTeam = chosen;
            GameSelection.mark(chosen);
        });
    shade_.hide();
    hideBoxes();
}

// Leaves the shade alone. Once the first choice has brought it up, it stays for as long as this
// menu does.
void MainMenuImg::hideBoxes() {
    MMInfo.hide();
    DifficultyLvlMovie.hide();
    GameSelection.hide();
    cardRack_.hide();
}

// Starts nothing yet. Hiding every box first also takes away the slot cards of an earlier choice,
// so cards on show always belong to the present `choice_`.
void MainMenuImg::choose(const ChoiceLook& look) {
    choice_ = look.choice;
    for (ui::Button* shown : choiceButtons_)
        shown->setGlow(shown->name() == look.button);
    hideBoxes();
    shade_.show();
    MMInfo.Header.set(look.header);
    MMInfo.Info.set(look.info);
    MMInfo.Btn0.setStyle(choice_ == Choice::FactoryReset ? theme::dangerButton
                                                         : theme::accentButton);
    MMInfo.show();
}

// Each choice needs a case here, since nothing catches one that is left out.
void MainMenuImg::confirm() {
    switch (choice_) {
    case Choice::NewFranchise:
    case Choice::ExistingTeam:
        return ChooseSaveSlot();
    case Choice::Continue:
        return LoadASaveSlot();
    case Choice::Editor:
        return CustomizeGame(app_);
    case Choice::FactoryReset:
        return FactoryReset();
    }
}

void MainMenuImg::ChooseSaveSlot() {
    // Comes before the boxes are filled, as they show the values it sets. It also means that
    // confirming again drops any difficulty or length picked before.
    presetNewGame(app_.league.vars);
    UpdateDifficultyLvlMc();
    DifficultyLvlMovie.show();
    GameSelection.mark(app_.league.vars.GamesPerTeam);
    GameSelection.show();
    showCards("选择存档位置开始游戏 (原有的存档会被覆盖)",
              [this](int slot) { LaunchThisType(app_, slot, choice_ == Choice::NewFranchise); });
}

// The difficulty and length boxes stay hidden, as `choose` left them: a saved game brings no
// settings to pick.
void MainMenuImg::LoadASaveSlot() {
    showCards("选择要继续的存档", [this](int slot) { FncSlotLoad(app_, slot); });
}

// One set of cards serves both for starting and for loading; only the prompt and the action
// differ.
void MainMenuImg::showCards(std::string_view prompt, const std::function<void(int)>& chosen) {
    MMInfo.hide();
    cardPrompt_.set(prompt);
    for (SlotCard* card : cards_) {
        // The summaries are fetched each time the cards are shown, not when the menu is built.
        card->fill(app_.saves.summary(card->number));
        // The action is copied into each card, because the parameter is a reference that may not
        // outlive this call.
        card->onRelease([chosen, slot = card->number] { chosen(slot); });
    }
    cardRack_.show();
}

void MainMenuImg::FncChangeDifficulty() {
    nextDifficulty(app_.league.vars, choice_ == Choice::NewFranchise);
    // The salary cap and the funds are written out again with the level, so all three figures come
    // from the same settings.
    UpdateDifficultyLvlMc();
}

void MainMenuImg::UpdateDifficultyLvlMc() {
    const GameVariables& vars = app_.league.vars;
    DifficultyLvlMovie.Difficulty.set(textOf(vars.DifficultyLevel));
    DifficultyLvlMovie.CapDifficulty.set(plain(vars.SalaryCap));
    DifficultyLvlMovie.FundsDifficulty.set(plain(vars.TeamFunds) + "百万");
}

void MainMenuImg::FactoryReset() {
    const bool done = app_.saves.FactoryReset(app_.random);
    MainMenu(app_);
    if (!done)
        AddAlertPage(app_, "恢复出厂失败", "无法写入存档文件，所有数据保持原样。");
}

} // namespace

void MainMenu(App& app) {
    app.screen.ClearScreen();
    app.screen.BGImage.put<ui::Picture>("Background10", ui::canvas, "art/menu.svg");
    app.screen.FGImage.put<MainMenuImg>(app);
    // Comes once the menu is up, so the map can be rendered while the user is still choosing.
    prepareChooserMap(app);
}

} // namespace zelvor
