#include "shell/screen.h"

#include <gmock/gmock.h>

namespace zelvor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// The hub's strip, with the rows from 105 on, as the heights below reckon.
constexpr ui::ScrollBand band{{10, 60, 650, 480}, 105, 470, 60, bands::menuTop};
/// As on the trade desk, a strip that leaves the rows' buttons free, from x = 410 to 560.
constexpr ui::ScrollBand bandBesideButtons{{10, 60, 300, 480}, 105, 470, 60, bands::menuTop};

struct Scrolling : testing::Test {
    void list(int rows, bool withButtons = false) {
        screen.ClearScreen();
        presses.clear();
        for (int index = 0; index < rows; ++index) {
            auto& row =
                screen.ArrayDisp1.add<ui::Row>("Row", ui::Rect{10, 105 + 60 * index, 650, 54});
            if (withButtons)
                row.button("Open", {400, 5, 150, 44}).onPress([this, index] {
                    presses.push_back(index);
                });
        }
        screen.mainScroller.layStrip(withButtons ? bandBesideButtons : band);
        screen.mainScroller.onTap([this](int row) { taps.push_back(row); });
    }

    /// Comes down at the first height, takes a frame to each of the others, and lifts.
    void stroke(const std::vector<double>& heights, double x = 300) {
        screen.stage.touchDown({x, heights.front()});
        for (std::size_t index = 1; index < heights.size(); ++index) {
            screen.stage.touchMove({x, heights[index]});
            scheduler.advance(frameTime);
        }
        screen.stage.touchUp({x, heights.back()});
    }

    double top() const { return screen.ArrayDisp1[0].box().y; }

    Scheduler scheduler;
    Screen screen{scheduler};
    std::vector<int> taps, presses;
};

TEST_F(Scrolling, AFlingMovesNinetyPixelsAFrameAndGlidesOn) {
    list(100);
    stroke({500, 350});
    EXPECT_EQ(top(), 15);
    scheduler.advance(36 * frameTime);
    EXPECT_NEAR(top(), 15 - 871, 0.5);
    const double rest = top();
    scheduler.advance(frameTime);
    EXPECT_EQ(top(), rest);
    EXPECT_FALSE(scheduler.idleTime());
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Scrolling, AListSnapsToItsEndsAndAShortOneStaysPut) {
    list(8);
    stroke({500, 410});
    scheduler.advance(1s);
    EXPECT_EQ(screen.ArrayDisp1[7].box().y, 470);
    stroke({200, 290});
    scheduler.advance(1s);
    EXPECT_EQ(top(), 105);

    list(7);
    stroke({500, 400, 300});
    EXPECT_EQ(top(), 105);
    EXPECT_THAT(taps, ElementsAre(3));
}

TEST_F(Scrolling, OnlyAStillTouchOnARowIsATap) {
    list(30);
    stroke({162});                // between two rows
    stroke({400, 390, 380, 380}); // a drag that rests
    scheduler.advance(1s);
    EXPECT_EQ(top(), 85);
    stroke({95});       // on the part of a row that is out of sight
    stroke({600, 300}); // from outside the strip
    EXPECT_THAT(taps, IsEmpty());

    stroke({180, 178, 178}); // one tremble is forgiven
    EXPECT_THAT(taps, ElementsAre(1));
    EXPECT_TRUE(screen.ArrayDisp1[1].glowing());
}

TEST_F(Scrolling, ADragThatRestsIsNoTapAtAnEdgeOrAfterOneQuickStroke) {
    struct Case {
        int firstRow;
        std::vector<double> heights;
        double top;
    };
    const Case cases[] = {
        {0, {150, 250, 350, 350}, 105},         // pulled down past the top, which pins it
        {0, {150, 154, 158, 158}, 105},         // as short a pull as counts in the middle
        {0, {400, 260, 260}, 15},               // one quick stroke in the middle
        {22, {500, 300, 150, 150, 150}, -1270}, // pushed up past the end
    };
    list(30);
    for (const Case& c : cases) {
        screen.mainScroller.jumpTo(c.firstRow);
        stroke(c.heights);
        scheduler.advance(1s);
        EXPECT_EQ(top(), c.top);
    }
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Scrolling, ADragThatStartsOnARowsButtonScrollsAndPressesNothing) {
    struct Case {
        int rows, firstRow;
        std::vector<double> heights;
        double top;
        std::vector<int> presses;
    };
    const Case cases[] = {
        {30, 0, {200, 205, 205}, 105, {1}},             // a tap, with one tremble forgiven
        {30, 0, {430, 330, 330}, 15, {}},               // one quick stroke that rests
        {30, 0, {150, 250, 350, 350}, 105, {}},         // pulled down past the top, which pins it
        {30, 22, {500, 300, 150, 150, 150}, -1270, {}}, // pushed up past the end
        {30, 0, {440, 300, 200, 150, 150, 150}, -125, {}}, // a drag of several frames
        {7, 0, {200, 300}, 105, {1}}, // a list that stays put presses as the finger comes down
    };
    for (const Case& c : cases) {
        list(c.rows, true);
        screen.mainScroller.jumpTo(c.firstRow);
        stroke(c.heights, 480);
        scheduler.advance(1s);
        EXPECT_EQ(top(), c.top) << c.heights.front();
        EXPECT_EQ(presses, c.presses) << c.heights.front();
    }
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Scrolling, AReleaseOutsideTheStripOrAClearedScreenEndsTheDrag) {
    list(30);
    stroke({200, 120, 40, 40});
    scheduler.advance(1s);
    EXPECT_FALSE(scheduler.idleTime());

    screen.stage.touchDown({300, 300});
    screen.ClearScreen();
    scheduler.advance(1s);
    EXPECT_FALSE(scheduler.idleTime());
}

TEST_F(Scrolling, CareerRowsShowOnlyInsideTheirBand) {
    for (int index = 0; index < 12; ++index)
        screen.ArrayDisp3.add<ui::Row>("Row", ui::Rect{10, 350 + 30 * index, 900, 28});
    screen.careerScroller.layStrip(bands::DisplayCareerStatsDragListen);
    EXPECT_FALSE(screen.ArrayDisp3[7].visible());

    screen.stage.touchDown({300, 500});
    screen.stage.touchMove({300, 440});
    scheduler.advance(90ms);
    screen.stage.touchUp({300, 440});
    EXPECT_EQ(screen.ArrayDisp3[2].box().y, 350);
    EXPECT_FALSE(screen.ArrayDisp3[1].visible());
    scheduler.advance(1s);
    EXPECT_EQ(screen.ArrayDisp3[11].box().y, 540);
    EXPECT_TRUE(screen.ArrayDisp3[11].visible());
}

} // namespace
} // namespace zelvor
