// The mark on a map for the place that is chosen.
#pragma once

#include "ui/painter.h"

namespace zelvor {

inline void paintMapMarker(ui::Painter& painter, ui::Point at) {
    painter.circle(at, 20, theme::accent.faded(0.18));
    painter.circle(at, 12, theme::accent.faded(0.35));
    painter.circle(at, 7, theme::ink);
    painter.circle(at, 5, theme::accent);
}

} // namespace zelvor
