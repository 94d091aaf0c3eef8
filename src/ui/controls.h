// Controls that many screens share. They are nameless, so their parts count as the screen's own.
#pragma once

#include "ui/symbol.h"

#include <initializer_list>

namespace zelvor::ui {

/// Equal buttons side by side, of which one is marked as the page on show.
class TabBar : public Symbol {
public:
    struct Tab {
        std::string name;
        std::string_view caption;
        std::string_view icon = {};
    };

    TabBar(Rect box, const std::vector<Tab>& tabs);

    /// Marks one tab; an index of none marks none.
    void select(int index);
    /// A press marks the tab and hands its index to `handler`.
    void onSelect(const std::function<void(int)>& handler);

private:
    std::vector<Button*> buttons_;
};

/// A value between two square buttons.
struct Stepper : Symbol {
    enum class Look { MinusPlus, Arrows };
    struct Names {
        std::string less, value, more;
    };

    /// A caption stands small above the value.
    Stepper(Rect box, Names names, Look look = Look::MinusPlus, std::string_view caption = {});

    /// A press hands -1 or +1 to `handler`.
    void onStep(const std::function<void(int)>& handler);

    Button& less;
    Text& value;
    Button& more;
};

/// A caption, a bar and, where `valueWidth` leaves room, a number.
struct LabelledBar : Symbol {
    struct Names {
        std::string label, bar, value = {};
    };

    LabelledBar(Rect box, Names names, std::string_view caption, double labelWidth,
                double valueWidth = 0, Color color = theme::data);

    /// Fills the bar for a rating out of 100, and shows it rounded.
    void setRating(double rating);

    Text& caption;
    Bar& meter;
    Text& value;
};

/// A panel in the middle of a shaded canvas. No touch reaches the screen behind it.
struct Dialog : Symbol {
    Dialog(std::string name, double width, double height);

    /// The panel, from whose corner the content is placed.
    Symbol& sheet;
};

} // namespace zelvor::ui
