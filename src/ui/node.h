// The display tree: a node has a box in its parent, may hold other nodes, and may take touches.
#pragma once

#include "ui/geometry.h"
#include "ui/theme.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelvor::ui {

class Painter;
class Stage;

class Node : public std::enable_shared_from_this<Node> {
public:
    using Handler = std::function<void()>;
    using TouchHandler = std::function<void(Point onCanvas)>;
    enum class Phase { Begin, Move, End };
    /// Follows a touch that another node shares, and says whether it has become a drag.
    using SharedTouchHandler = std::function<bool(Phase, Point onCanvas)>;

    /// The name is how the driver finds it; paths pass through nameless nodes.
    Node(std::string name, Rect box) : name_(std::move(name)), box_(box) {}
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    /// What a reader would make of it: a text, a caption, a bar's length, a picture's name.
    virtual std::string content() const { return {}; }

    Rect box() const { return box_; }
    /// The box as its children see it, with the origin at 0, 0.
    Rect area() const { return {0, 0, box_.w, box_.h}; }
    Rect boxOnCanvas() const;
    void setBox(Rect box);
    void moveTo(Point origin) { setBox({origin.x, origin.y, box_.w, box_.h}); }

    bool visible() const { return visible_; }
    void show(bool shown = true);
    void hide() { show(false); }
    /// At 0 it cannot be seen but still takes touches.
    void setAlpha(double alpha);
    bool glowing() const { return glow_.has_value(); }
    /// The mark of what is chosen.
    void setGlow(bool on, Color color = theme::white);
    /// Shows, and takes touches, only inside `mask`, which is in the parent's coordinates.
    void setMask(std::optional<Rect> mask);
    const std::optional<Rect>& mask() const { return mask_; }

    // Each of these replaces the handler set before. A touch on a child without handlers is its
    // parent's.
    void onPress(Handler handler) { press_ = std::move(handler); }
    /// Runs when the finger that pressed this node lifts over it.
    void onRelease(Handler handler) { release_ = std::move(handler); }
    void onTouchBegin(TouchHandler handler) { touchBegin_ = std::move(handler); }
    // These two follow a touch that began on this node, wherever the finger goes.
    void onTouchMove(TouchHandler handler) { touchMove_ = std::move(handler); }
    void onTouchEnd(TouchHandler handler) { touchEnd_ = std::move(handler); }
    virtual bool interactive() const { return press_ || release_ || touchBegin_ || touchEnd_; }
    /// Lets `list` follow every touch that comes down on a button in this node, as a list that
    /// scrolls follows those on its rows' buttons. Such a button is pressed as the finger lifts
    /// over it, and only if the list's handler has not found the touch to be a drag.
    void shareTouchesWith(Node& list) { sharesWith_ = list.weak_from_this(); }
    void onSharedTouch(SharedTouchHandler handler) { sharedTouch_ = std::move(handler); }

    /// Makes a child, above those made before.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        T& made = *child;
        adopt(std::move(child));
        return made;
    }
    void adopt(std::shared_ptr<Node> child);
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// Takes it out of its parent, if it has one. On display, it lives until the event is over.
    void remove();
    void removeChildren();
    void bringToFront();
    bool onDisplay() const { return stage() != nullptr; }

protected:
    /// Draws the node itself, under its children, in `area()`.
    virtual void paint(Painter&) const {}
    /// Draws the mark of what is chosen, over its children: a bright frame.
    virtual void paintGlow(Painter& painter, Color color) const;
    /// Whether its own box stops a touch. A bare group lets touches through between its children.
    virtual bool solid() const { return interactive(); }
    bool pressed() const { return pressed_; }
    /// Asks for a new frame.
    void changed() const;

private:
    friend class Stage;

    virtual Stage* stage() const { return parent_ ? parent_->stage() : nullptr; }
    void render(Painter& painter, Rect view) const;
    Node* topmostAt(Point inParent);

    std::string name_;
    Rect box_;
    bool visible_ = true, pressed_ = false;
    double alpha_ = 1;
    std::optional<Color> glow_;
    std::optional<Rect> mask_;
    Handler press_, release_;
    TouchHandler touchBegin_, touchMove_, touchEnd_;
    SharedTouchHandler sharedTouch_;
    std::weak_ptr<Node> sharesWith_;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
};

} // namespace zelvor::ui
