/*
 * Joins the stage and the scheduler to the toolkit. Mouse events are mapped to the canvas and
 * passed to the stage, whose changes ask for a repaint. One single-shot alarm wakes the scheduler,
 * and is set again after each run and whenever a timer starts. A real line editor lies over the
 * focused text box and sends what is typed back to it.
 */
#include "ui/window.h"

#include "ui/elements.h"
#include "ui/picture_cache.h"
#include "ui/text_cache.h"

#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QPainter>
#include <fmt/format.h>

#include <algorithm>

namespace zelvor::ui {

Window::Window(Stage& stage, Scheduler& scheduler) : stage_(stage), scheduler_(scheduler) {
    // The toolkit no longer clears the window before painting, so paintEvent has to cover every
    // pixel, bars included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(480, 320);
    resize(QSizeF(canvas.w, canvas.h).toSize());
    setWindowIcon(QPixmap::fromImage(caches_.pictures->svg("art/emblem.svg", {128, 128}, {})));

    editor_.hide();
    // This signal comes from the user's edits only, so the setText in placeEditor does not echo
    // back into the box.
    connect(&editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (TextInput* input = stage_.focus())
            input->edit(text.toStdString());
    });

    clock_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    connect(&alarm_, &QTimer::timeout, this, [this] { runTimers(); });
    scheduler_.onTimerStarted = [this] { setAlarm(); };
    stage_.onChange = [this] { update(); };
    // Timers started before the callback was in place are picked up here.
    setAlarm();
}

Window::~Window() {
    // Both callbacks hold this window, while the stage and the scheduler must outlive it.
    scheduler_.onTimerStarted = nullptr;
    stage_.onChange = nullptr;
}

QTransform Window::canvasToWindow() const {
    // The smaller ratio keeps the whole canvas visible: a window twice as wide as the canvas but
    // equally high gives scale 1 and a bar on either side.
    const double scale = std::min(width() / canvas.w, height() / canvas.h);
    return QTransform::fromTranslate(qRound((width() - canvas.w * scale) / 2),
                                     qRound((height() - canvas.h * scale) / 2))
        .scale(scale, scale);
}

Point Window::onCanvas(const QMouseEvent& event) const {
    const QPointF at = canvasToWindow().inverted().map(event.position());
    return {at.x(), at.y()};
}

void Window::paintEvent(QPaintEvent*) {
    // The focused box may have left the display since the editor was placed. The old pointer is
    // only compared here, and the editor is moved after painting, not during it.
    if (edited_ && edited_ != stage_.focus())
        QTimer::singleShot(0, this, [this] { placeEditor(); });
    QPainter device(this);
    device.fillRect(rect(), Qt::black);
    device.setTransform(canvasToWindow());
    device.setClipRect(QRectF(0, 0, canvas.w, canvas.h));
    Painter painter(device, caches_);
    stage_.paintFrame(painter);
}

void Window::resizeEvent(QResizeEvent*) {
    placeEditor();
}

void Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    catchUp();
    stage_.touchDown(onCanvas(*event));
    placeEditor();
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    stage_.touchMove(onCanvas(*event));
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    catchUp();
    stage_.touchUp(onCanvas(*event));
}

void Window::catchUp() {
    // Microseconds since the clock started, not since the last call: 2,500,000 ns become 2500.
    scheduler_.catchUp(Duration(clock_.nsecsElapsed() / 1000));
}

void Window::runTimers() {
    const QDeadlineTimer frameEnds(workPerFrame, Qt::PreciseTimer);
    catchUp();
    // The time is checked between hand-overs, so a long one still runs to its end.
    while (!frameEnds.hasExpired() && scheduler_.handOver()) {
    }
    setAlarm();
}

void Window::setAlarm() {
    // Rounding up keeps the alarm from ringing before the timer is due: 1200 µs become 2 ms. An
    // overdue timer counts as 0.
    if (const auto idle = scheduler_.idleTime())
        alarm_.start(std::chrono::ceil<std::chrono::milliseconds>(std::max(*idle, Duration{})));
    else
        alarm_.stop();
}

void Window::placeEditor() {
    edited_ = stage_.focus();
    editor_.setVisible(edited_ != nullptr);
    if (!edited_)
        return;
    const QTransform transform = canvasToWindow();
    const double scale = transform.m11();
    const Rect box = edited_->boxOnCanvas();
    const TextStyle& style = edited_->style();
    editor_.setGeometry(transform.mapRect(QRectF(box.x, box.y, box.w, box.h)).toRect());
    editor_.setStyleSheet(QString::fromStdString(
        fmt::format("QLineEdit {{ background: #{:06x}; color: #{:06x}; border: 2px solid #{:06x}; "
                    "border-radius: {:.0f}px; padding: 0 {:.0f}px }}",
                    theme::ground.rgb, style.color.rgb, theme::accent.rgb, theme::corner * scale,
                    TextInput::padding * scale - 4)));
    editor_.setFont(gameFont(qRound(style.size * scale), style.isBold));
    // The limit goes first, or the new text could be cut to the length allowed in the previous
    // box.
    editor_.setMaxLength(edited_->maxLength());
    editor_.setText(QString::fromStdString(edited_->content()));
    editor_.setFocus();
}

} // namespace zelvor::ui
