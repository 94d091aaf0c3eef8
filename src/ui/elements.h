// The leaves of the display: texts, plates, bars, pictures, drawings and text boxes.
#pragma once

#include "platform/bytes.h"
#include "ui/node.h"

#include <string_view>

namespace zelvor::ui {

class Text : public Node {
public:
    Text(std::string name, Rect box, TextStyle style, std::string_view text = {})
        : Node(std::move(name), box), style_(style), text_(text) {}

    void set(std::string_view text);
    void set(int number) { set(std::to_string(number)); }
    void set(double) = delete; ///< Say how many decimals: see data/numbers.h.
    void set(std::string_view text, Color color);
    void setColor(Color color) { setStyle(style_.in(color)); }
    void setStyle(TextStyle style);
    const TextStyle& style() const { return style_; }
    /// A rounded plate behind the text, for a chip or for a colour too dark for the ground.
    void setPlate(Color plate);

    std::string content() const override { return text_; }

protected:
    void paint(Painter& painter) const override;
    bool solid() const override { return !text_.empty() || interactive(); }

private:
    TextStyle style_;
    std::string text_;
    Color plate_ = theme::none;
};

/// A rounded rectangle of one colour. It stops touches even when that is `theme::none`.
class Plate : public Node {
public:
    Plate(std::string name, Rect box, Color color, double radius = theme::corner)
        : Node(std::move(name), box), color_(color), radius_(radius) {}

protected:
    void paint(Painter& painter) const override;
    bool solid() const override { return true; }

private:
    Color color_;
    double radius_;
};

/// A bar on a track as wide as its box, which it never leaves. Without a track (`theme::none`) it
/// may be longer, and a negative length reaches to the left.
class Bar : public Node {
public:
    Bar(std::string name, Rect box, Color color, Color track = theme::line)
        : Node(std::move(name), box), color_(color), track_(track) {}

    void setLength(double pixels);
    /// 0 is empty and 1 is full.
    void setShare(double share) { setLength(share * box().w); }
    void setColor(Color color);

    std::string content() const override;

protected:
    void paint(Painter& painter) const override;
    bool solid() const override { return true; }

private:
    Color color_, track_;
    double length_ = 0;
};

/// An SVG of assets/ or a PNG file, as large as fits in the middle of its box.
class Picture : public Node {
public:
    Picture(std::string name, Rect box, std::string_view asset = {}, std::optional<Color> tint = {})
        : Node(std::move(name), box), asset_(asset), tint_(tint) {}

    /// A file such as "icons/flame.svg"; a tint paints it in that one colour.
    void setAsset(std::string_view asset, std::optional<Color> tint = {});
    void setTint(Color tint) { setAsset(asset_, tint); }
    /// Shows the picture, or hides this node if there is none or the bytes are no picture.
    void setPng(const std::optional<Bytes>& file);

    std::string content() const override { return asset_; }

protected:
    void paint(Painter& painter) const override;
    /// A halo in the picture's own shape; round an icon, a ring.
    void paintGlow(Painter& painter, Color color) const override;
    bool solid() const override { return !asset_.empty() || !png_.empty(); }

private:
    void paintIn(Painter& painter, std::optional<Color> tint) const;

    std::string asset_;
    std::optional<Color> tint_;
    Bytes png_;
};

/// Whatever a function paints: a graph, the lines of a bracket. It takes no touches.
class Drawing : public Node {
public:
    using Draw = std::function<void(Painter&, Rect area)>;

    Drawing(std::string name, Rect box, Draw draw = {})
        : Node(std::move(name), box), draw_(std::move(draw)) {}

    void set(Draw draw);

protected:
    void paint(Painter& painter) const override;

private:
    Draw draw_;
};

/// A line to type in. While it has the focus, the window lays the system's editor over it.
class TextInput : public Node {
public:
    static constexpr double padding = 12;

    TextInput(std::string name, Rect box, TextStyle style = theme::body)
        : Node(std::move(name), box), style_(style) {}

    void set(std::string_view text);
    /// What the player's typing does: sets the text, cut to the limit, and tells the handler.
    void edit(std::string_view text);
    void onEdit(Handler handler) { edited_ = std::move(handler); }
    /// Shown dimly while the box is empty.
    void setHint(std::string_view hint) { hint_ = hint; }
    void setMaxLength(int characters) { maxLength_ = characters; }
    int maxLength() const { return maxLength_; }
    const TextStyle& style() const { return style_; }

    std::string content() const override { return text_; }
    bool interactive() const override { return true; }

protected:
    void paint(Painter& painter) const override;

private:
    TextStyle style_;
    std::string text_, hint_;
    int maxLength_ = 2000;
    Handler edited_;
};

} // namespace zelvor::ui
