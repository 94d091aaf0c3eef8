// The sheet on which one default player or rookie is edited.
#pragma once

#include "shell/bio_sheet.h"

namespace zelvor {

struct PlayerBioCustom : ui::Symbol {
    PlayerBioCustom();

    /// Everything but the team and the line in `VarInputs`.
    void showPlayer(const PlayerRecord& player);

    /// A rating's bar and, unless it only follows from others, its two buttons.
    struct RatingLine {
        BioBar* bar = nullptr;
        ui::Button *minus = nullptr, *plus = nullptr;
    };

    ui::Plate& Background;
    ui::Symbol& sheet;
    ui::Button &Close, &CyclePlayersMinus, &CyclePlayersPlus;
    ui::TextInput &FirstName, &LastName;
    ui::Stepper &Team, &Position, &Age, &Height, &Weight;
    BioBar &Value, &Morale, &Fatigue, &Expectation, &Personality;
    ui::Button &PersonalityMinus, &PersonalityPlus;
    ui::Text &AvgStats2, &AvgStats;

    ui::Symbol& pastePanel;
    ui::Text& pasteCaption;
    ui::TextInput& VarInputs;
    ui::Button& VarInputsHelp; ///< Names what goes into `VarInputs`.
    ui::Button& VarInputsSubmit;

    EnumArray<Rating, RatingLine> ratings;
};

} // namespace zelvor
