// The game plan's coaching page: the defence on a court, two sliders and the double teams.
#pragma once

#include "match/side.h"
#include "ui/symbol.h"

namespace zelvor {

struct App;

class CoachingPage : public ui::Symbol {
public:
    explicit CoachingPage(App& app);

    /// Puts the chosen defence in force and draws the page. In a game, lists the opponents.
    void open();

private:
    struct Token;

    void BlitzTokens();
    void UpdateFastBreak();
    void CoachingScreenDisplay();
    ui::Bar& slider(std::string barName, std::string buttonName, double top,
                    std::string_view caption, int& value);

    App& app_;
    ui::Picture& court_ = picture("", {460, 78, 490, 265}, "art/court.svg");
    std::array<Token*, playersOnCourt> tokens_{};
    ui::Plate& setPanel_ = plate({460, 352, 490, 102});
    ui::Text& DefenceSet = text("DefenceSet", {476, 362, 350, 36}, theme::title.sized(23));
    ui::Text& effect_ = text("Effect", {476, 400, 350, 46}, theme::caption.sized(14).wrapped());
    ui::Button& ChangeDefence = button("ChangeDefence", {840, 379, 100, 48}, "更换");
    ui::Bar& FastBreak;
    ui::Bar& OffReb;
};

} // namespace zelvor
