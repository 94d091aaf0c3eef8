/*
 * Routes one touch at a time to the nearest interactive node under it, and asks for a repaint when
 * something changes. `touchDown` picks the target and any list that shares the touch; moves and
 * the lift then go to both, and the list's answer, `dragged_`, decides whether the target may
 * still be pressed. Target and list are held weakly, since handlers may remove them during the
 * touch.
 */
#include "ui/stage.h"

#include "ui/elements.h"
#include "ui/painter.h"

#include <utility>

namespace zelvor::ui {
namespace {

/// Takes a copy, since a handler may replace itself.
template <class Handler, class... Args>
void run(Handler handler, Args... args) {
    if (handler)
        handler(args...);
}

} // namespace

Node* Stage::targetAt(Point at) {
    Node* node = topmostAt(at);
    while (node && !node->interactive())
        node = node->parent_;
    return node;
}

TextInput* Stage::focus() const {
    const auto node = focus_.lock();
    // Focus counts only while the node and all its ancestors up to this stage are visible. A
    // touched node that is no text input yields null.
    for (const Node* above = node.get(); above && above->visible(); above = above->parent_)
        if (above == this)
            return dynamic_cast<TextInput*>(node.get());
    return nullptr;
}

void Stage::touchDown(Point at) {
    if (const auto earlier = touched_.lock())
        setPressed(*earlier, false);
    Node* target = targetAt(at);
    touched_ = focus_ = target ? target->weak_from_this() : std::weak_ptr<Node>();
    sharedWith_ = target ? listSharing(*target) : nullptr;
    pressHeld_ = !sharedWith_.expired();
    dragged_ = false;
    invalidate();
    if (!target)
        return;
    setPressed(*target, true);
    run(target->touchBegin_, at);
    // On a list that scrolls, a button waits to see whether the finger means to drag the list.
    if (pressHeld_)
        share(Node::Phase::Begin, at);
    else
        run(target->press_);
    sweep();
}

void Stage::touchMove(Point at) {
    share(Node::Phase::Move, at);
    const auto target = touched_.lock();
    if (!target || !target->onDisplay())
        return sweep();
    // The pressed look goes when the finger leaves the target and returns with it, unless the list
    // has claimed a drag.
    setPressed(*target, !dragged_ && targetAt(at) == target.get());
    run(target->touchMove_, at);
    sweep();
}

void Stage::touchUp(Point at) {
    const auto target = std::exchange(touched_, {}).lock();
    // The list gives its final verdict before `overTarget` reads `dragged_`.
    share(Node::Phase::End, at);
    sharedWith_.reset();
    const bool held = std::exchange(pressHeld_, false);
    if (!target)
        return sweep();
    setPressed(*target, false);
    if (!target->onDisplay())
        return sweep();
    const bool overTarget = !dragged_ && targetAt(at) == target.get();
    run(target->touchEnd_, at);
    // A held press fires only now, after `touchEnd_` and before `release_`; without a sharing list
    // it already ran in `touchDown`. The handler may take the target off display, which cancels
    // the release.
    if (overTarget && held) {
        run(target->press_);
        if (!target->onDisplay())
            return sweep();
    }
    if (overTarget)
        run(target->release_);
    sweep();
}

void Stage::paintFrame(Painter& painter) {
    // Cleared before rendering, so a change made while painting asks for another frame.
    dirty_ = false;
    painter.fill(canvas, theme::ground);
    render(painter, canvas);
}

void Stage::invalidate() {
    // Only the step from clean to dirty notifies, so several changes before a frame cause one
    // call.
    if (!std::exchange(dirty_, true) && onChange)
        onChange();
}

std::shared_ptr<Node> Stage::listSharing(const Node& node) {
    for (const Node* inside = &node; inside; inside = inside->parent_)
        if (auto list = inside->sharesWith_.lock(); list && list->onDisplay() && list->sharedTouch_)
            return list;
    return nullptr;
}

void Stage::share(Node::Phase phase, Point at) {
    if (const auto list = sharedWith_.lock(); list && list->onDisplay())
        dragged_ = list->sharedTouch_(phase, at);
}

void Stage::setPressed(Node& node, bool pressed) {
    if (std::exchange(node.pressed_, pressed) != pressed)
        invalidate();
}

} // namespace zelvor::ui
