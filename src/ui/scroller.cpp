#include "ui/scroller.h"

#include <algorithm>
#include <cmath>

namespace zelvor::ui {
namespace {

constexpr double glideDecay = 1.1;
constexpr double slowestGlide = 3;
constexpr double roomForGlow = 4;
/// How far a finger that means to tap may wander, however still it then rests.
constexpr double tremble = 10;

} // namespace

Scroller::Scroller(Node& parent, Scheduler& scheduler, RowList& rows, ScrollFeel feel)
    : rows_(rows), feel_(feel), strip_(parent),
      dragTimer_(scheduler, feel.dragTick, Timer::Kind::Repeating, [this] { FncDragTimer(); }),
      glideTimer_(scheduler, feel.glideTick, Timer::Kind::Repeating, [this] { FncGlideTimer(); }) {}

void Scroller::layStrip(const ScrollBand& band) {
    removeStrip();
    band_ = band;
    for (const auto& row : rows_)
        row->setMask(view());
    if (!rows_.empty() && feel_.wholeRowsOnly)
        layRowsFrom(rows_[0].box().y);

    auto& strip = strip_.put<Plate>("DragListen", band.strip, theme::none);
    strip.onTouchBegin([this](Point at) { FncDragListen(at); });
    strip.onTouchMove([this](Point at) { trace(at); });
    strip.onTouchEnd([this](Point at) { FncDragListenEnd(at); });
    // A row's buttons lie beside the strip or above it, and a drag may start on them too. Those of
    // a list that stays put keep pressing as the finger comes down.
    if (!scrollable())
        return;
    strip.onSharedTouch([this](Node::Phase phase, Point at) { return followButton(phase, at); });
    for (const auto& row : rows_)
        row->shareTouchesWith(strip);
}

void Scroller::removeStrip() {
    strip_.remove();
    dragTimer_.stop();
    glideTimer_.stop();
}

void Scroller::jumpTo(int first) {
    halt();
    layRowsFrom(band_.MinY - first * band_.Spaceing);
}

void Scroller::reveal(int index) {
    if (index < 0 || index >= rows_.size() || !scrollable())
        return;
    const double y = std::clamp(rows_[index].box().y, band_.MinY, band_.MaxY);
    layRowsFrom(y - index * band_.Spaceing);
}

void Scroller::halt() {
    step_ = 0;
    DragVar = 0;
}

void Scroller::FncDragListen(Point at) {
    if (feel_.highlights)
        rows_.highlight(-1);
    follow(at);
    touchedRow_ = rowAt(at);
}

void Scroller::follow(Point at) {
    halt();
    glideTimer_.stop();
    dragTimer_.stop();
    touchedAt_ = finger_ = at;
    strayed_ = 0;
    fingerAtLastTick_ = at.y;
    dragTimer_.start();
}

void Scroller::trace(Point at) {
    finger_ = at;
    strayed_ = std::max(strayed_, std::hypot(at.x - touchedAt_.x, at.y - touchedAt_.y));
}

bool Scroller::followButton(Node::Phase phase, Point at) {
    if (phase == Node::Phase::Begin)
        follow(at);
    else
        trace(at);
    const bool drag = dragged();
    if (phase == Node::Phase::End) {
        dragTimer_.stop();
        if (drag)
            glideTimer_.start();
    }
    return drag;
}

void Scroller::FncDragTimer() {
    if (!strip_.shown())
        return dragTimer_.stop();
    step_ = std::clamp(finger_.y - fingerAtLastTick_, -feel_.maxStep, feel_.maxStep);
    fingerAtLastTick_ = finger_.y;
    if (step_ != 0)
        ++DragVar;
    if (scrollable())
        MoveMCDrag();
    else
        halt();
}

void Scroller::FncDragListenEnd(Point at) {
    dragTimer_.stop();
    // The list may have snapped into its band under a finger that never moved.
    const auto row = at == touchedAt_ ? touchedRow_ : rowAt(at);
    const bool isTap = !dragged() && row && *row < rows_.size();
    if (!isTap)
        return glideTimer_.start();
    if (feel_.highlights)
        rows_.highlight(*row);
    if (tapped_)
        tapped_(*row);
}

void Scroller::FncGlideTimer() {
    if (std::abs(step_) < slowestGlide || !strip_.shown() || !scrollable()) {
        halt();
        return glideTimer_.stop();
    }
    step_ /= glideDecay;
    MoveMCDrag();
}

void Scroller::MoveMCDrag() {
    const double top = rows_[0].box().y + step_;
    const double topAtBottom = band_.MaxY - (rows_.size() - 1) * band_.Spaceing;
    const bool pastBottom = top < topAtBottom && (!feel_.edgeEndsDrag || step_ < 0);
    const bool pastTop = top > band_.MinY && (!feel_.edgeEndsDrag || step_ >= 0);
    if (!pastBottom && !pastTop)
        return layRowsFrom(top);

    layRowsFrom(pastBottom ? topAtBottom : band_.MinY);
    if (feel_.edgeEndsGlide)
        glideTimer_.stop();
    // The ticks in which the finger moved still count: a drag that rests at an edge is no tap.
    if (feel_.edgeEndsDrag)
        dragTimer_.stop();
}

bool Scroller::dragged() const {
    // A short list stays put, so a finger that slid over it still picks the row it lifts from.
    return DragVar > 1 || step_ != 0 || (scrollable() && strayed_ > tremble);
}

bool Scroller::scrollable() const {
    const double from = feel_.wholeRowsOnly ? band_.MinY : 0;
    // A last row that the band could never reach makes the list scroll, however short.
    const double lastAtTop = band_.MinY + (rows_.size() - 1) * band_.Spaceing;
    return from + rows_.size() * band_.Spaceing > band_.MaxY || lastAtTop > band_.MaxY;
}

void Scroller::layRowsFrom(double top) {
    for (int index = 0; const auto& row : rows_) {
        const double y = top + index++ * band_.Spaceing;
        row->moveTo({row->box().x, y});
        if (feel_.wholeRowsOnly)
            row->show(band_.MinY <= y && y <= band_.MaxY);
    }
}

Rect Scroller::view() const {
    const double top = band_.MinY - roomForGlow;
    return {0, top, canvas.w, band_.viewBottom - top};
}

std::optional<int> Scroller::rowAt(Point at) const {
    if (!view().contains(at))
        return std::nullopt;
    for (int index = 0; index < rows_.size(); ++index) {
        const Rect box = rows_[index].box();
        const bool across = !feel_.tapNeedsRowWidth || (box.x < at.x && at.x < box.right());
        if (rows_[index].visible() && across && box.y < at.y && at.y < box.bottom())
            return index;
    }
    return std::nullopt;
}

} // namespace zelvor::ui
