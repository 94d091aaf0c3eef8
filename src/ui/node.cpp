/*
 * Keeps the display tree, draws it and finds the node under a touch. Parents own their children,
 * while the plain pointer back is set by adopt and cleared by remove or the parent's destructor. A
 * change climbs these pointers to the stage to ask for a frame, and does nothing in a tree off
 * display. Children are drawn in list order and searched for touches in reverse, so the one drawn
 * last is hit first.
 */
#include "ui/node.h"

#include "ui/painter.h"
#include "ui/stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>

namespace zelvor::ui {
namespace {

constexpr int glowReach = 5;

void paintGlowRings(Painter& painter, Rect box, Color color) {
    for (int step = glowReach; step > 0; --step) {
        // Squaring makes the halo fade fast: the colour's factor is about 0.28 one unit out and
        // 0.01 five units out.
        const double strength = 1 - static_cast<double>(step) / (glowReach + 1);
        painter.outline(box.inset(-step, -step), color.faded(0.4 * strength * strength),
                        theme::corner + step, 1.2);
    }
    painter.outline(box, color, theme::corner, 1.5);
}

} // namespace

void Node::paintGlow(Painter& painter, Color color) const {
    const Rect box = area();
    painter.stamp(fmt::format("glow {} {}", color.rgb, color.alpha),
                  box.inset(-glowReach - 1, -glowReach - 1),
                  [&](Painter& sheet) { paintGlowRings(sheet, box, color); });
}

Node::~Node() {
    // A child that is still held elsewhere outlives its parent and must not point back to it.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

Rect Node::boxOnCanvas() const {
    return parent_ ? box_.moved(parent_->boxOnCanvas().origin()) : box_;
}

void Node::setBox(Rect box) {
    box_ = box;
    changed();
}

void Node::show(bool shown) {
    visible_ = shown;
    changed();
}

void Node::setAlpha(double alpha) {
    alpha_ = alpha;
    changed();
}

void Node::setGlow(bool on, Color color) {
    glow_ = on ? std::optional(color) : std::nullopt;
    changed();
}

void Node::setMask(std::optional<Rect> mask) {
    mask_ = mask;
    changed();
}

void Node::adopt(std::shared_ptr<Node> child) {
    // A node has at most one parent, so it must be removed from the old one first.
    assert(!child->parent_);
    child->parent_ = this;
    children_.push_back(std::move(child));
    changed();
}

void Node::remove() {
    if (!parent_)
        return;
    // Keeps the node alive to the end of this method, as the erase may drop its parent's last hold
    // on it.
    const auto self = shared_from_this();
    if (Stage* shownOn = stage())
        shownOn->removed_.push_back(self);
    // Must come before parent_ is cleared, because the stage is found through it.
    changed();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
}

void Node::removeChildren() {
    while (!children_.empty())
        children_.back()->remove();
}

void Node::bringToFront() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, shared_from_this());
    // The others keep their order: raising B in A B C D gives A C D B.
    std::rotate(place, place + 1, siblings.end());
    changed();
}

void Node::changed() const {
    if (Stage* shownOn = stage())
        shownOn->invalidate();
}

void Node::render(Painter& painter, Rect view) const {
    if (!visible_ || alpha_ <= 0)
        return;
    if (mask_) {
        view = view & *mask_;
        // The box is widened by the glow's reach, so a glowing node just outside the view still
        // shows its edge. Children are not consulted: they are skipped along with the box.
        if ((view & box_.inset(-glowReach, -glowReach)).empty())
            return;
    }
    painter.within(box_.origin(), alpha_, mask_, [&] {
        paint(painter);
        // The view moves into this node's coordinates: for a box at 100, 50, a view from 0, 0
        // starts at -100, -50.
        for (const auto& child : children_)
            child->render(painter, view.moved(Point{} - box_.origin()));
        if (glow_)
            paintGlow(painter, *glow_);
    });
}

// Children are tried even where the point misses this box, since they may reach beyond it; only a
// mask or a hidden node rules them out. A null result lets the touch pass to whatever lies
// beneath.
Node* Node::topmostAt(Point inParent) {
    if (!visible_ || (mask_ && !mask_->contains(inParent)))
        return nullptr;
    // NOLINTNEXTLINE(modernize-loop-convert): Clang 14 cannot read GCC 12's range adaptors.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        if (Node* hit = (*child)->topmostAt(inParent - box_.origin()))
            return hit;
    return box_.contains(inParent) && solid() ? this : nullptr;
}

} // namespace zelvor::ui
