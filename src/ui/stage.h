// The root of the display. It hands each touch to the node under the finger.
#pragma once

#include "ui/node.h"

namespace zelvor::ui {

class TextInput;

class Stage : public Node {
public:
    Stage() : Node("", canvas) {}

    void touchDown(Point at);
    void touchMove(Point at);
    void touchUp(Point at);

    /// The node whose handlers a touch at this point would run, if any.
    Node* targetAt(Point at);
    /// The text box that was touched last, while it is on display.
    TextInput* focus() const;

    void paintFrame(Painter& painter);
    /// Frees the nodes that were removed. Only for use between events.
    void sweep() { removed_.clear(); }

    /// Called at the first change after a frame.
    std::function<void()> onChange;

private:
    friend class Node;

    Stage* stage() const override { return const_cast<Stage*>(this); }
    void invalidate();
    void setPressed(Node& node, bool pressed);
    /// The list that follows the touches on this node, if one does and is on display.
    static std::shared_ptr<Node> listSharing(const Node& node);
    /// Tells that list how the finger goes, and notes whether it now takes the touch as a drag.
    void share(Node::Phase phase, Point at);

    std::weak_ptr<Node> touched_, focus_;
    std::weak_ptr<Node> sharedWith_; ///< the list that follows this touch too, if any
    bool pressHeld_ = false;         ///< the touched node is pressed only if the touch is a tap
    bool dragged_ = false;           ///< that list takes the touch as a drag
    std::vector<std::shared_ptr<Node>> removed_;
    bool dirty_ = false;
};

} // namespace zelvor::ui
