/*
 * Builds a club's frame with a jersey and a logo inside it, and lets `show` decide which of the
 * two pictures is seen.
 */
#include "shell/crest.h"

namespace zelvor {

Crest::Crest(ui::Symbol& parent, std::string name, ui::Rect frame, double jerseyMargin,
             double logoMargin)
    : backing(parent.plate(frame, theme::raised, 12)),
      jersey(parent.icon("", frame.inset(jerseyMargin, jerseyMargin), "shirt", theme::dim)),
      logo(parent.picture(std::move(name), frame.inset(logoMargin, logoMargin))) {}

void Crest::show(const std::optional<Bytes>& png) const {
    // The logo takes its picture first, because the jersey is then shown or hidden by the logo's
    // resulting visibility.
    logo.setPng(png);
    jersey.show(!logo.visible());
}

} // namespace zelvor
