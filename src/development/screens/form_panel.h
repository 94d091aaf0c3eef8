// The profile's form tab: one rating's season as a graph, and how hard he trains it.
#pragma once

#include "shell/bio_sheet.h"

namespace zelvor {

struct FormPanel : BioPanel {
    FormPanel();

    /// Shows `FormStat`. A season of `gamesPerTeam` steps fills the graph.
    void UpdateFormDisp(const PlayerRecord& player, int gamesPerTeam);
    /// Moves `FormStat` through the grown ratings, round and round.
    void stepRating(int step);

    Rating FormStat = Rating::InsideAttempts;
    ui::Stepper& ratingStepper;
    ui::Stepper& trainingStepper;

private:
    ui::Text& addTile(std::string name, int place, std::string_view caption);
    void showTraining(const PlayerRecord& player);
    void showSeason(const std::vector<double>& history);
    void drawGraph(const std::vector<double>& history, int gamesPerTeam);

    ui::Bar& Bar1;
    ui::Text &current_, &seasonStart_, &change_, &level_, &energy_;
    ui::Symbol& graph_;
};

} // namespace zelvor
