// Symbols: groups of named children, declared as the members of a struct.
#pragma once

#include "ui/elements.h"

namespace zelvor::ui {

class Button;

/// The button at the right end of the header band: the way back, or on.
inline constexpr Rect headerCorner{838, 12, 112, 48};

/// Children lie in the order they are made, later ones on top, placed from the symbol's corner.
class Symbol : public Node {
public:
    explicit Symbol(std::string name, Rect box = canvas) : Node(std::move(name), box) {}

    /// Paints the whole box, which then stops touches.
    void setBackground(Color color, double radius = theme::corner);

    Text& text(std::string name, Rect box, TextStyle style = theme::body,
               std::string_view content = {});
    /// A text that never changes and needs no name.
    Text& label(std::string_view content, Rect box, TextStyle style = theme::caption);
    /// A number above its caption; about 50 high.
    Text& figure(std::string name, Rect box, std::string_view caption,
                 TextStyle style = theme::figure);
    /// A caption on the left and its value on the right.
    Text& entry(std::string name, Rect box, std::string_view caption,
                TextStyle style = theme::body);
    Plate& plate(Rect box, Color color = theme::panel, double radius = theme::corner);
    /// A thin line from `from` to the right.
    Plate& rule(Point from, double width);
    /// The band across the top of a screen, with the accent line under it.
    Plate& headerBand(double height = theme::headerHeight);
    /// The two lines at the left of that band.
    Text& headerTitle(std::string name, double width, std::string_view content = {});
    Text& headerNote(std::string name, double width, std::string_view content = {});
    Bar& bar(std::string name, Rect box, Color color = theme::data, Color track = theme::line);
    Picture& picture(std::string name, Rect box, std::string_view asset = {});
    /// One of assets/icons/ by its bare name, such as "flame".
    Picture& icon(std::string name, Rect box, std::string_view icon, Color tint = theme::ink);
    Button& button(std::string name, Rect box, std::string_view caption = {},
                   ButtonStyle style = theme::button);
    TextInput& input(std::string name, Rect box, TextStyle style = theme::body);
    Symbol& group(std::string name, Rect box);

protected:
    void paint(Painter& painter) const override;
    bool solid() const override { return background_.alpha > 0 || interactive(); }

private:
    Color background_ = theme::none;
    double radius_ = 0;
};

class Button : public Symbol {
public:
    /// `captionName` names the caption, for a button whose text is read or changed.
    Button(std::string name, Rect box, std::string_view caption = {},
           ButtonStyle style = theme::button, std::string captionName = {});

    /// Adds an icon: above the caption in a tall button, before it in a flat one, or alone.
    /// In a flat button, "left" and "right" stand at the edge that they point to.
    Button& withIcon(std::string_view icon);
    void setStyle(ButtonStyle style);
    const ButtonStyle& style() const { return style_; }

    std::string content() const override { return caption_.content(); }
    Text& caption() { return caption_; }

protected:
    void paint(Painter& painter) const override;
    bool solid() const override { return true; }

private:
    ButtonStyle style_;
    Text& caption_;
    Picture* icon_ = nullptr;
    std::string leadingIcon_; ///< Painted next to the caption, however long that is.
};

/// A line of a list, which knows the record it shows.
struct Row : Symbol {
    using Symbol::Symbol;

    int Ident = -1;
};

} // namespace zelvor::ui
