// Handles on what a screen has put on the stage: single symbols and lists of rows.
#pragma once

#include "ui/stage.h"
#include "ui/symbol.h"

namespace zelvor::ui {

/// Holds the symbol that plays one role, such as the header or the side panel, on the stage or
/// inside a symbol.
class Slot {
public:
    explicit Slot(Node& parent) : parent_(parent) {}

    /// Makes a symbol on top of the display, in place of the one this slot had there.
    template <class T, class... Args>
    T& put(Args&&... args) {
        remove();
        return putOver<T>(std::forward<Args>(args)...);
    }

    /// The same, but the earlier symbol stays on display.
    template <class T, class... Args>
    T& putOver(Args&&... args) {
        T& made = parent_.add<T>(std::forward<Args>(args)...);
        held_ = made.weak_from_this();
        return made;
    }

    /// The symbol, if it is on display and a `T`.
    template <class T = Node>
    T* shown() const {
        const auto node = held_.lock();
        return node && node->onDisplay() ? dynamic_cast<T*>(node.get()) : nullptr;
    }

    void remove() const {
        if (Node* node = shown())
            node->remove();
    }

    void bringToFront() const {
        if (Node* node = shown())
            node->bringToFront();
    }

private:
    Node& parent_;
    std::weak_ptr<Node> held_;
};

/// The rows of one list, in order. Each lies directly on the stage, or in the symbol that holds
/// the list.
class RowList {
public:
    explicit RowList(Node& parent) : parent_(parent) {}

    template <class T, class... Args>
    T& add(Args&&... args) {
        T& made = parent_.add<T>(std::forward<Args>(args)...);
        rows_.push_back(std::static_pointer_cast<Row>(made.shared_from_this()));
        return made;
    }

    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    Row& operator[](int index) const { return *rows_.at(index); }
    /// A row as the type it was made with.
    template <class T>
    T& at(int index) const {
        return dynamic_cast<T&>((*this)[index]);
    }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// Gives one row the glow and takes it from the others; an index of none marks none.
    void highlight(int index) const {
        for (int place = 0; const auto& row : rows_)
            row->setGlow(place++ == index);
    }

    void clear() { truncate(0); }
    /// Takes the rows past the first `count` off the display.
    void truncate(int count) {
        for (; size() > count; rows_.pop_back())
            rows_.back()->remove();
    }

private:
    Node& parent_;
    std::vector<std::shared_ptr<Row>> rows_;
};

} // namespace zelvor::ui
