#include "ui/symbol.h"
#include "ui/window.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMouseEvent>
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

} // namespace
} // namespace zelvor::ui
