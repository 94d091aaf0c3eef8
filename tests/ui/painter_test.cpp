/*
 * Paints small stages into snapshots and reads single pixels back, taking the theme's ground
 * colour as the sign that nothing was drawn there.
 */
#include "ui/elements.h"
#include "ui/snapshot.h"
#include "ui/stage.h"

#include <gtest/gtest.h>

namespace zelvor::ui {
namespace {

TEST(Painting, APictureRenderedAheadLooksLikeOneRenderedAtOnce) {
    constexpr const char* asset = "art/menu.svg";
    Stage stage;
    Snapshot ahead(1), atOnce(1);
    Node& request = stage.add<Drawing>(
        "", Rect{}, [](Painter& painter, Rect) { painter.prepareSvg(asset, canvas); });
    // Both paints of `ahead` go to one snapshot, so the second can use what the first prepared;
    // `atOnce` sees only the picture.
    ahead.paint(stage);
    EXPECT_EQ(ahead.colorAt({200, 500}), theme::ground);

    request.remove();
    stage.add<Picture>("", canvas, asset);
    ahead.paint(stage);
    atOnce.paint(stage);
    // Without this check, two blank frames would pass as equal.
    EXPECT_NE(ahead.colorAt({200, 500}), theme::ground);
    EXPECT_EQ(ahead.colorAt({200, 500}), atOnce.colorAt({200, 500}));
}

TEST(Painting, ATallFadedPlateIsEvenAndKeepsToItsBox) {
    Stage stage;
    stage.add<Plate>("", Rect{100, 50, 20, 300}, theme::white.faded(0.5), 0);
    Snapshot frame(2);
    frame.paint(stage);
    const Color blended = frame.colorAt({110, 50});
    EXPECT_NE(blended, theme::ground);
    for (double y = 50; y < 350; y += 0.5)
        ASSERT_EQ(frame.colorAt({110, y}), blended) << y;
    // The box takes in its top edge, y = 50, but not its bottom one, y = 350.
    for (const Point outside : {Point{110, 49.5}, {110, 350}, {99.5, 200}, {120, 200}})
        EXPECT_EQ(frame.colorAt(outside), theme::ground);
}

} // namespace
} // namespace zelvor::ui
