// A club's logo in a frame. Without a logo, a plain jersey stands in its place.
#pragma once

#include "ui/symbol.h"

namespace zelvor {

struct Crest {
    /// Adds the frame and its two pictures to `parent`; the logo is the one that bears the name.
    Crest(ui::Symbol& parent, std::string name, ui::Rect frame, double jerseyMargin,
          double logoMargin);

    void show(const std::optional<Bytes>& png) const;

    ui::Plate& backing;
    ui::Picture &jersey, &logo;
};

} // namespace zelvor
