#include "driver/screen_test.h"
#include "ui/symbol.h"
#include "ui/window.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace zelvor::ui {
namespace {

TEST(Window, ATextBoxTakesAnInputMethodAndPasteAtAnyScale) {
    Scheduler scheduler;
    Stage stage;
    TextInput& name = stage.add<TextInput>("Name", Rect{100, 100, 200, 40});
    name.setMaxLength(6);
    Window window(stage, scheduler);
    window.resize(2120, 1280); // twice the canvas, and a margin of 100 on both sides
    window.show();
    auto* editor = window.findChild<QLineEdit*>();
    const auto press = [&](QPointF at) {
        QMouseEvent event(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &event);
    };

    press({290, 240});
    EXPECT_FALSE(editor->isVisible());
    press({310, 240});
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->geometry(), QRect(300, 200, 400, 80));

    QInputMethodEvent composing("feilong", {}), composed;
    composed.setCommitString("飞龙");
    QApplication::sendEvent(editor, &composing);
    EXPECT_EQ(name.content(), "");
    QApplication::sendEvent(editor, &composed);
    QApplication::clipboard()->setText("Dragons");
    editor->paste();
    EXPECT_EQ(name.content(), "飞龙Drag");
}

// Real touch events, from a touch screen, to the window over the roster at one and a half times the
// canvas. A second finger is a thumb that rests on the screen: it takes no part.
using TouchScreen = ScreenTest;

TEST_F(TouchScreen, TheFirstFingerDragsGlidesAndTapsAndASecondTakesNoPart) {
    startCareer(game);
    // The window moves the game's clock to real time; a minute ahead, only the test moves it.
    app().scheduler.advance(1min);
    Window window(app().screen.stage, app().scheduler);
    window.resize(1440, 960);
    window.show();
    static QPointingDevice* const screen = QTest::createTouchDevice();
    const auto touch = [&] { return QTest::touchEvent(&window, screen); };
    const auto at = [](Point point) {
        return QPoint(qRound(point.x * 1.5), qRound(point.y * 1.5));
    };
    const auto frame = [&] { app().scheduler.advance(frameTime); };
    const auto top = [&] { return app().screen.ArrayDisp1[0].box().y; };
    const double start = top();
    const Point button = game.node("MainTeamMenu.Btn2").boxOnCanvas().centre();
    const auto shownPlayer = app().selection.PID;

    touch().press(0, at({300, 450}));
    touch().move(0, at({300, 430}));
    frame();
    EXPECT_EQ(top(), start - 20);
    // The second finger comes down on another row and moves the other way.
    touch().move(0, at({300, 410})).press(1, at({500, 200}));
    frame();
    touch().move(0, at({300, 390})).move(1, at({500, 260}));
    frame();
    touch().move(0, at({300, 390})).release(1, at({500, 260}));
    frame();
    EXPECT_EQ(top(), start - 60);
    // It comes down on a button, and lifts there only after the first has let go.
    touch().move(0, at({300, 370})).press(1, at(button));
    frame();
    EXPECT_FALSE(game.shows("ScheduleMC"));
    touch().move(0, at({300, 360})).move(1, at(button));
    frame();
    EXPECT_EQ(top(), start - 90);
    touch().release(0, at({300, 360})).move(1, at(button));
    frame();
    touch().release(1, at(button));
    app().scheduler.advance(1s);
    EXPECT_NEAR(top(), start - 90 - 71.0, 0.1); // from ten pixels a frame, each 1.1 times the next
    EXPECT_TRUE(game.shows("RosterPlayerDisp"));
    EXPECT_EQ(app().selection.PID, shownPlayer);

    touch().press(0, at(button));
    touch().release(0, at(button));
    EXPECT_TRUE(game.shows("ScheduleMC"));
}

} // namespace
} // namespace zelvor::ui
