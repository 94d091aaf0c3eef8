/*
 * Drives a stage by touches and by painting it, with one page and one button shared as the
 * starting scene. Handlers write to a log, which shows who took a touch and in what order;
 * snapshots show where bars and text leave their pixels.
 */
#include "ui/snapshot.h"
#include "ui/stage.h"
#include "ui/symbol.h"

#include <gtest/gtest.h>

namespace zelvor::ui {
namespace {

struct StageTest : testing::Test {
    StageTest() {
        button.onPress([this] { log += "press "; });
        button.onRelease([this] { log += "release "; });
    }

    std::string touch(Point down, Point up) {
        log.clear();
        stage.touchDown(down);
        stage.touchUp(up);
        return log;
    }

    Color colorAt(Point at) {
        Snapshot picture;
        picture.paint(stage);
        return picture.colorAt(at);
    }

    // Order matters here: `page` is made in `stage`, and `button` in `page`. The button's place
    // counts from the page's corner, so it covers x 100 to 200 and y 100 to 150 on the stage.
    Stage stage;
    Symbol& page = stage.add<Symbol>("Page", Rect{100, 100, 400, 400});
    Button& button = page.button("Go", {0, 0, 100, 50}, "开始");
    const Point onButton{150, 125}, beside{300, 300};
    std::string log;
};

TEST_F(StageTest, AReleaseGoesOnlyToWhatTookThePress) {
    EXPECT_EQ(touch(onButton, onButton), "press release ");
    EXPECT_EQ(touch(onButton, beside), "press ");
    EXPECT_EQ(touch(beside, onButton), "");
}

TEST_F(StageTest, TheTopmostVisibleThingTakesATouch) {
    Plate& cover = stage.add<Plate>("", canvas, theme::panel);
    // A cover with no opacity still takes touches.
    cover.setAlpha(0);
    EXPECT_EQ(touch(onButton, onButton), "");
    // The mask leaves only y 200 to 300 of the cover, so a touch at y 125 reaches the button.
    cover.setMask(Rect{0, 200, 960, 100});
    EXPECT_EQ(touch(onButton, onButton), "press release ");
    // Lifts the mask again, so that the last check rests on `hide()` alone.
    cover.setMask({});
    cover.hide();
    EXPECT_EQ(touch(onButton, onButton), "press release ");
}

TEST_F(StageTest, AHandlerMayClearItsOwnScreen) {
    const auto watched = page.weak_from_this();
    // Replaces the fixture's press handler. The name is read after the page has left the stage, so
    // the page must outlive the running handler.
    button.onPress([&] {
        stage.removeChildren();
        log += page.name();
        stage.add<Button>("Next", canvas).onRelease([this] { log += " and on"; });
    });
    // The new button lies under the finger, but it never took the press, so " and on" is missing.
    EXPECT_EQ(touch(onButton, onButton), "Page");
    EXPECT_TRUE(watched.expired());
}

TEST_F(StageTest, BarsStayOnTheirTrackOrReachLeftWithoutOne) {
    Bar& tracked = page.bar("", {100, 100, 100, 10});
    // On the stage the track runs from x 200 to 300; lengths of -30 and 130 must stop at its ends.
    tracked.setLength(-30);
    EXPECT_EQ(colorAt({190, 205}), theme::ground);
    EXPECT_EQ(colorAt({210, 205}), theme::line);
    tracked.setLength(130);
    EXPECT_EQ(colorAt({290, 205}), theme::data);
    EXPECT_EQ(colorAt({310, 205}), theme::ground);

    // With no track, -30 reaches from x 200 back to 170.
    page.bar("", {100, 200, 100, 10}, theme::bad, theme::none).setLength(-30);
    EXPECT_EQ(colorAt({185, 305}), theme::bad);
}

TEST_F(StageTest, TextNeverLeavesItsBox) {
    page.hide();
    const Rect box{200, 200, 120, 44};
    Text& text =
        stage.add<Text>("", box, theme::strong,
                        "Player Option - Opting Out, 一个非常非常非常长的句子，怎么也放不下");
    for (const TextStyle style : {theme::strong, theme::strong.wrapped().right()}) {
        text.setStyle(style);
        Snapshot picture;
        picture.paint(stage);
        int inside = 0, outside = 0;
        // One pixel around the box still counts as inside.
        for (int x = 0; x < 600; ++x)
            for (int y = 150; y < 300; ++y)
                (box.inset(-1, -1).contains({x, y}) ? inside : outside) +=
                    picture.colorAt({x, y}) != theme::ground;
        // Keeps a text that draws nothing from passing.
        EXPECT_GT(inside, 200);
        EXPECT_EQ(outside, 0);
    }
}

} // namespace
} // namespace zelvor::ui
