/*
 * Builds the sheet for editing one player and fills it from his record. The constructor creates
 * the controls and keeps references to them, while `showPlayer` copies a record into them and can
 * be called again after each change. Data flows only from record to sheet here: no button gets a
 * handler, so whoever derives from the sheet must wire the buttons and read the inputs back. The
 * rating bars and their buttons come from one table, which sets their places, names and captions.
 */
#include "editor/screens/player_bio_custom.h"

#include "data/numbers.h"
#include "league/ratings.h"
#include "league/values.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

// Both boxes end at x = 944. `personalBox` starts 8 to the right of the team stepper, which spans
// 16 to 260.
constexpr ui::Rect personalBox{268, 76, 676, 44}, ratingsBox{16, 176, 928, 378};
constexpr double moodTop = 134, statsTop = 562;

// The table below has room for `enumCount<Rating>` rows. A row too many does not compile, but a
// missing one is filled with zeros and a null `name`, so a new rating needs its row here.
struct RatingPlace {
    Rating rating;
    const char* name;
    std::string_view caption;
    int buttons; ///< The number in the names of its buttons; 0 without any.
};

/// Down the left column, then down the right one.
constexpr std::array<RatingPlace, enumCount<Rating>> ratingPlaces{{
    {Rating::ShootingTendency, "ShootingTendency", "投篮倾向", 0},
    {Rating::InsideAttempts, "InsideAttempts", "篮下投篮", 2},
    {Rating::LongRangeAttempts, "LongRangeAttempts", "外线投篮", 3},
    {Rating::InsideAccuracy, "InsideAccuracy", "篮下投篮精度", 4},
    {Rating::OutsideAccuracy, "OutsideAccuracy", "外线投篮精度", 5},
    {Rating::OffRebounding, "OffRebounding", "进攻篮板", 6},
    {Rating::DefRebounding, "DefRebounding", "防守篮板", 7},
    {Rating::Passing, "Passing", "传球", 8},
    {Rating::Steals, "Steals", "抢断", 10},
    {Rating::Blocks, "Blocks", "盖帽", 11},
    {Rating::Stamina, "Stamina", "体力", 12},
    {Rating::Defence, "Defence", "防守", 13},
    {Rating::FastBreak, "FastBreak", "快攻", 14},
    {Rating::FreeThrows, "FreeThrows", "罚球", 16},
    {Rating::BallSecurity, "BallSecurity", "护球", 15},
    {Rating::Flashiness, "Flashiness", "知名度", 18},
    {Rating::Potential, "Potential", "潜力", 9},
    {Rating::DrawFouls, "DrawFouls", "造犯规", 17},
}};

// Runs before the other controls are made, so the labels and plates are there before the inputs
// and bars that belong on them.
ui::Symbol& addSheet(ui::Symbol& bio) {
    ui::Symbol& sheet = addBlankSheet(bio, 60);
    sheet.label("名", {76, 15, 20, 44}, theme::caption.sized(15));
    sheet.label("姓", {296, 15, 20, 44}, theme::caption.sized(15));
    for (int column : {0, 1})
        sheet.plate(ratingsBox.column(column, 2, 8).inset(0, -2));
    return sheet;
}

// The buttons and the value are named apart because the team's differ: "ChangeTeamMinus" and
// "ChangeTeamPlus" stand beside "Team". The personal steppers use one name for both, as in
// "AgeMinus", "Age" and "AgePlus".
ui::Stepper& addStepper(ui::Symbol& bio, ui::Rect box, const std::string& buttons,
                        std::string value, std::string_view caption, ui::Stepper::Look look) {
    bio.plate(box);
    return bio.add<ui::Stepper>(
        box, ui::Stepper::Names{buttons + "Minus", std::move(value), buttons + "Plus"}, look,
        caption);
}

ui::Stepper& addPersonal(ui::Symbol& bio, int column, const std::string& name,
                         std::string_view caption,
                         ui::Stepper::Look look = ui::Stepper::Look::MinusPlus) {
    return addStepper(bio, personalBox.column(column, 4, 8), name, name, caption, look);
}

// The bars start at x = 18, 228, 438 and 648, each 200 wide with 10 between them. The fourth ends
// at 848, just short of the personality buttons at 854.
BioBar& addMood(ui::Symbol& bio, int column, const std::string& name, std::string_view caption) {
    auto& bar =
        bio.add<BioBar>(ui::Rect{18 + 210 * column, moodTop, 200, 28}, name, caption, theme::good);
    // At the bar's end, the number would seem to belong to the next caption.
    bar.number.setBox({36, 0, 60, 20});
    bar.number.setStyle(theme::body.bold());
    return bar;
}

// Lays out one cell from left to right: the bar from 14 to 314, then the two buttons from 328 to
// 454. A row with the number 2 gets buttons named "Minus2" and "Plus2".
PlayerBioCustom::RatingLine addRating(ui::Symbol& bio, const RatingPlace& place, ui::Rect cell) {
    auto& bar = bio.add<BioBar>(ui::Rect{cell.x + 14, cell.y + 6, 300, 28}, place.name,
                                place.caption, theme::data);
    // Leaves `minus` and `plus` null, so code that wires the buttons must pass over such a rating.
    if (place.buttons == 0)
        return {&bar};
    const ui::Rect buttons{cell.x + 328, cell.y + 2, 126, cell.h - 4};
    const std::string number = std::to_string(place.buttons);
    return {&bar, &bio.button("Minus" + number, buttons.column(0, 2, 6)).withIcon("minus"),
            &bio.button("Plus" + number, buttons.column(1, 2, 6)).withIcon("plus")};
}

} // namespace

// The members are initialised in the order in which the header declares them, whatever the order
// of this list. `pastePanel` must therefore stay declared before the caption, input and buttons
// that are created inside it.
PlayerBioCustom::PlayerBioCustom()
    : Symbol("PlayerBioCustom"), Background(add<ui::Plate>("Background", area(), theme::ground, 0)),
      sheet(addSheet(*this)),
      Close(button("Close", {832, 15, 112, 44}, "完成", theme::accentButton).withIcon("check")),
      CyclePlayersMinus(button("CyclePlayersMinus", {16, 15, 48, 44}).withIcon("left")),
      CyclePlayersPlus(button("CyclePlayersPlus", {516, 15, 48, 44}).withIcon("right")),
      FirstName(input("FirstName", {98, 15, 186, 44}, theme::strong)),
      LastName(input("LastName", {318, 15, 186, 44}, theme::strong)),
      Team(addStepper(*this, {16, personalBox.y, 244, personalBox.h}, "ChangeTeam", "Team", "球队",
                      ui::Stepper::Look::Arrows)),
      Position(addPersonal(*this, 0, "Position", "位置", ui::Stepper::Look::Arrows)),
      Age(addPersonal(*this, 1, "Age", "年龄")),
      Height(addPersonal(*this, 2, "Height", "身高(厘米)")),
      Weight(addPersonal(*this, 3, "Weight", "体重(磅)")),
      Value(add<BioBar>(ui::Rect{598, 22, 200, 28}, "Value", "总评", theme::accent)),
      Morale(addMood(*this, 0, "Morale", "士气")), Fatigue(addMood(*this, 1, "Fatigue", "精力")),
      Expectation(addMood(*this, 2, "Expectation", "期望")),
      Personality(addMood(*this, 3, "Personality", "人品")),
      PersonalityMinus(button("PersonalityMinus", {854, moodTop - 7, 43, 41}).withIcon("minus")),
      PersonalityPlus(button("PersonalityPlus", {901, moodTop - 7, 43, 41}).withIcon("plus")),
      AvgStats2(text("AvgStats2", {30, statsTop + 4, 440, 28})),
      AvgStats(text("AvgStats", {30, statsTop + 32, 440, 28})),
      pastePanel(group("VarInputs", {484, statsTop - 2, 460, 66})),
      pasteCaption(pastePanel.label("", {2, 0, 458, 20})),
      VarInputs(pastePanel.input("VarInputs", {0, 22, 296, 44})),
      VarInputsHelp(pastePanel.button("VarInputsHelp", {304, 22, 60, 44}, "说明")),
      VarInputsSubmit(pastePanel.button("VarInputsSubmit", {372, 22, 88, 44}, "应用")) {
    // The 18 rows give 9 to a column. The number of rows must be even: with 19, the last index
    // would give 18 / 9 = 2, a third column that does not exist.
    constexpr int perColumn = ratingPlaces.size() / 2;
    for (int index = 0; const RatingPlace& place : ratingPlaces) {
        const ui::Rect column = ratingsBox.column(index / perColumn, 2, 8);
        // Stored by rating, so the order of the table decides only the place on the sheet. Index
        // 10, `Stamina`, goes to column 10 / 9 = 1 and row 10 % 9 = 1. The increment must stay
        // here, after `column` has used the index.
        ratings[place.rating] = addRating(*this, place, column.row(index++ % perColumn, perColumn));
    }
}

// Overwrites the name inputs, so typed names must be saved to the record first or they are lost.
void PlayerBioCustom::showPlayer(const PlayerRecord& player) {
    FirstName.set(player.FirstName);
    LastName.set(player.LastName);
    Position.value.set(textOf(player.Position));
    Age.value.set(player.Vitals.Age);
    Height.value.set(plain(player.Vitals.HeightCm));
    Weight.value.set(plain(player.Vitals.WeightLb));

    const StatLine& line = player.Statline;
    AvgStats2.set(fmt::format(
        "得分:{}   篮板:{}   助攻:{}   抢断:{}   盖帽:{}", fixed(pointsPerGame(line), 1),
        fixed(line.DefensiveRebounds + line.OffensiveRebounds, 1), fixed(line.Assists, 1),
        fixed(line.Steals, 1), fixed(line.Blocks, 1)));
    // The last figure is free throws attempted, not made and not a percentage.
    AvgStats.set(fmt::format("2分%:{}   3分%:{}   失误:{}   罚球:{}", fixed(line.TwoPointPct, 3),
                             fixed(line.ThreePointPct, 3), fixed(line.Turnovers, 1),
                             fixed(line.FreeThrowAttempts, 1)));

    Value.setInFull(player.Overall);
    Morale.setInFull(player.Morale);
    // Despite the bar's name, it shows the energy left, as its caption says, so a high value means
    // a fresh player.
    Fatigue.setInFull(player.SecondEnergy);
    Expectation.setInFull(player.Expectation);
    Personality.setInFull(player.Personality);
    // The bars show what `DisplayRatings` derives from the whole record, so a change to one field
    // may move several of them; all are set anew each time.
    const auto shown = DisplayRatings(player);
    for (Rating rating : allOf<Rating>())
        ratings[rating].bar->set(shown[rating]);
}

} // namespace zelvor
