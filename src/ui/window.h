// The window: shows the stage at any size, feeds it touches and keeps the scheduler in real time.
#pragma once

#include "platform/scheduler.h"
#include "ui/painter.h"
#include "ui/stage.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace zelvor::ui {

class Window : public QWidget {
public:
    /// Hand-overs run for this long; the rest of the frame is for touches and painting.
    static constexpr std::chrono::milliseconds workPerFrame{12};

    Window(Stage& stage, Scheduler& scheduler);
    ~Window() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    // The toolkit turns the first finger on a touch screen into these.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QTransform canvasToWindow() const;
    Point onCanvas(const QMouseEvent& event) const;
    void catchUp();
    void runTimers();
    void setAlarm();
    void placeEditor();

    Stage& stage_;
    Scheduler& scheduler_;
    Painter::Caches caches_;
    QElapsedTimer clock_;
    QTimer alarm_;
    QLineEdit editor_{this}; ///< Brings the input method, the clipboard and the cursor.
    const TextInput* edited_ = nullptr;
};

} // namespace zelvor::ui
