/*
 * Ties two scrollers to their row lists and empties the display between screens, carrying a
 * failed-save box over to the next one.
 */
#include "shell/screen.h"

namespace zelvor {
namespace {

using namespace std::chrono_literals;

constexpr ui::ScrollFeel mainFeel{.maxStep = 90, .tapNeedsRowWidth = false};
constexpr ui::ScrollFeel careerFeel{.dragTick = 90ms,
                                    .glideTick = 25ms,
                                    .maxStep = 90,
                                    .edgeEndsDrag = true,
                                    .wholeRowsOnly = true};

} // namespace

Screen::Screen(Scheduler& scheduler)
    : mainScroller(stage, scheduler, ArrayDisp1, mainFeel),
      careerScroller(stage, scheduler, ArrayDisp3, careerFeel),
      raiseWarning_(scheduler, 1ms, Timer::Kind::HandOver, [this] { saveWarning.bringToFront(); }) {
    // The scheduler and the timer both keep `this`, so the screen must stay at its address for as
    // long as they tick.
    scheduler.afterTick = [this] { stage.sweep(); };
}

void Screen::ClearScreen() {
    ClearDisplayArrays();
    // Most saves come just before a change of screen, so word of a failed one has to outlast it.
    ui::Node* warning = saveWarning.shown();
    stage.removeChildren();
    if (warning) {
        stage.adopt(warning->shared_from_this());
        // The next screen is built right after this and would cover the box, so the timer raises
        // it a moment later.
        raiseWarning_.start();
    }
}

void Screen::ClearDisplayArrays() {
    for (ui::RowList* rows : {&ArrayDisp1, &ArrayDisp2, &ArrayDisp3})
        clear(*rows);
}

void Screen::clear(ui::RowList& rows) {
    // Both halt whichever list is cleared, so neither moves rows that are about to go.
    mainScroller.halt();
    careerScroller.halt();
    rows.clear();
}

} // namespace zelvor
