/*
 * Lays out the rows of the long lists and turns touches on a track into jumps of the main list.
 * The slider keeps no position of its own: the knob is worked out from where the first row stands
 * at each painting.
 */
#include "shell/jump_slider.h"

#include "data/numbers.h"
#include "shell/screen.h"
#include "ui/painter.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr double trackTop = 130, trackLength = 410;
constexpr double firstPlaceY = 105, placePitch = 55;
constexpr int rowsOnShow = 9;

void FncTouchedHere(Screen& screen, ui::Point at) {
    // Below nine rows there is nothing to jump to, and the return also keeps an empty list out of
    // the division.
    const int rows = screen.ArrayDisp1.size();
    if (rows < rowsOnShow)
        return;
    // With 30 rows each takes about 13.7 of the track, so a touch at y 335 gives row 15. One at
    // the track's end, 540, gives 30, cut to 21 so that nine rows stay on show.
    const double first = roundHalfUp(std::max(0.0, at.y - trackTop) / (trackLength / rows));
    screen.mainScroller.jumpTo(std::min(static_cast<int>(first), rows - rowsOnShow));
}

/// The knob stands where a touch would bring the list to its present place.
void paintTrack(ui::Painter& painter, const ui::RowList& rows) {
    constexpr double x = 44;
    painter.fill({x - 3, trackTop, 6, trackLength}, theme::line, 3);
    if (rows.size() < rowsOnShow)
        return;
    // The first row's distance above its resting place tells how many rows have gone by: at y
    // -1050 it is 1155 / 55 = 21. Of 30 rows that is the last jump, so the share is 1.
    const double first = std::max(0.0, (firstPlaceY - rows[0].box().y) / placePitch);
    // With exactly nine rows the difference is 0, and the lower bound of 1 prevents a division by
    // it.
    const double share = std::min(1.0, first / std::max(1, rows.size() - rowsOnShow));
    painter.circle({x, trackTop + share * trackLength}, 11, theme::data);
}

} // namespace

PlaceRow::PlaceRow(std::string name, int index, std::string_view place)
    : Row(std::move(name), {75, firstPlaceY + placePitch * index, 230, 50}) {
    Ident = index;
    setBackground(theme::panel);
    text("City", area().inset(16, 0), theme::strong, place);
}

TouchSlider::TouchSlider(Screen& screen) : Symbol("TouchSlider") {
    add<ui::Drawing>("", area(), [&screen](ui::Painter& painter, ui::Rect) {
        paintTrack(painter, screen.ArrayDisp1);
    });
    // The touch area reaches 30 beyond both ends of the track, so the first and last places are
    // easy to hit.
    add<ui::Plate>("TouchArea", ui::Rect{5, 100, 62, 470}, theme::none)
        .onTouchBegin([&screen](ui::Point at) { FncTouchedHere(screen, at); });
}

} // namespace zelvor
