/*
 * Builds the two views of a trait from its catalogue entry: a small badge whose whole area is one
 * button, and a larger panel with the title, the description and three captioned facts. Both take
 * their icon path from the same helper and share one glow colour.
 */
#include "development/screens/trait_badge.h"

#include "development/trait_catalogue.h"
#include "shell/bio_sheet.h"

namespace zelvor {
namespace {

constexpr ui::Color traitGlow{0x0099FF};
constexpr ui::Rect infoBox{BioSheet::page.x + 6, BioSheet::page.y + 6, BioSheet::page.w - 12, 252};

std::string iconOf(Trait trait) {
    return "traits/" + std::string(catalogueEntry(trait).icon);
}

} // namespace

TraitMC::TraitMC(ui::Rect box, Trait held) : Symbol("TraitMC", box), trait(held) {
    setGlow(true, traitGlow);
    // The face is part of the button, so that a touch anywhere on it counts.
    Btn.icon("", {4, 14, box.w - 8, 40}, iconOf(trait), theme::data);
    Btn.text("Info", {2, 58, box.w - 4, 22}, theme::strong.centred(), textOf(trait));
    Btn.label(catalogueEntry(trait).Title, {3, 80, box.w - 6, 28},
              theme::caption.sized(12).centred().wrapped());
}

// The contents keep a margin of 20 on both sides. The title starts at 72, past the icon, and gives
// up 52 of the width, so it ends level with the rows below.
TraitInfoMC::TraitInfoMC(Trait trait) : Symbol("TraitInfoMC", infoBox) {
    const TraitEntry& about = catalogueEntry(trait);
    const double width = infoBox.w - 40;
    setBackground(theme::raised);
    setGlow(true, traitGlow);
    icon("", {20, 16, 40, 40}, iconOf(trait), theme::data);
    text("Title", {72, 16, width - 52, 40}, theme::title, about.Title);
    text("Info", {20, 64, width, 68}, theme::body.sized(17).wrapped(), about.Info);
    rule({20, 140}, width);

    // Captions fill a column of 56 from x 20, so the content starts at 76. The last row ends at
    // 210 + 30 = 240, inside the box's height of 252.
    const auto fact = [&](const char* name, int top, std::string_view caption,
                          std::string_view content, ui::Color ink) {
        label(caption, {20, top, 56, 30}, theme::caption.sized(15));
        text(name, {76, top, width - 56, 30}, theme::body.in(ink), content);
    };
    fact("Cause", 150, "成因", about.Cause, theme::ink);
    fact("Effect", 180, "效果", about.Effect, theme::accent);
    fact("Lasts", 210, "持续", about.Lasts, theme::ink);
}

} // namespace zelvor
