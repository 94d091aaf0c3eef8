// The game's colours, type and button looks.
#pragma once

#include <cstdint>

namespace zelvor::ui {

struct Color {
    std::uint32_t rgb = 0;
    double alpha = 1;

    constexpr Color faded(double factor) const { return {rgb, alpha * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

enum class Align { Left, Centre, Right };

/// Text is centred vertically in its box. What does not fit shrinks, and at last is elided.
struct TextStyle {
    int size = 16;
    Color color;
    bool isBold = false;
    Align align = Align::Left;
    bool wraps = false;

    constexpr TextStyle sized(int pixels) const { return {pixels, color, isBold, align, wraps}; }
    constexpr TextStyle in(Color ink) const { return {size, ink, isBold, align, wraps}; }
    constexpr TextStyle bold() const { return {size, color, true, align, wraps}; }
    constexpr TextStyle aligned(Align to) const { return {size, color, isBold, to, wraps}; }
    constexpr TextStyle centred() const { return aligned(Align::Centre); }
    constexpr TextStyle right() const { return aligned(Align::Right); }
    constexpr TextStyle wrapped() const { return {size, color, isBold, align, true}; }
};

struct ButtonStyle {
    Color fill, pressedFill, ink;
    int textSize = 17;

    constexpr ButtonStyle sized(int pixels) const { return {fill, pressedFill, ink, pixels}; }
};

} // namespace zelvor::ui

namespace zelvor::theme {

inline constexpr ui::Color ground{0x0D1420}, panel{0x172133}, raised{0x22304A}, line{0x2E3E5C};
inline constexpr ui::Color ink{0xF2F5FA}, dim{0x97A6BF};
inline constexpr ui::Color accent{0xFF8A2A}, accentPlate{0x3A2A1C};
inline constexpr ui::Color data{0x4DA3FF}, good{0x3DD68C}, bad{0xFF5C5C}, gold{0xFFD300};
inline constexpr ui::Color own{0x00CCFF};       ///< the user's team and players among the league's
inline constexpr ui::Color paleGreen{0xDDF7E6}; ///< under a green too dark for the ground
inline constexpr ui::Color white{0xFFFFFF}, none{0, 0};
/// Behind a position's letters. It lightens what it lies on, so it shows on a chosen row too.
inline constexpr ui::Color chip{0x6C9BF0, 0.13};
/// The place of a row that a list has not filled.
inline constexpr ui::Color vacant = panel.faded(0.35);
/// Laid over a screen that waits behind a box.
inline constexpr ui::Color shade{0x05080E, 0.72};

inline constexpr double corner = 8;
inline constexpr double inertAlpha = 0.35;     ///< of a button that does nothing for now
inline constexpr double headerHeight = 72;     ///< with the accent line under it
inline constexpr double slimHeaderHeight = 64; ///< above a list that starts too high for the other

inline constexpr ui::TextStyle caption{13, dim};
inline constexpr ui::TextStyle body{16, ink};
inline constexpr ui::TextStyle strong{18, ink, true};
inline constexpr ui::TextStyle figure{23, ink, true, ui::Align::Centre};
inline constexpr ui::TextStyle title{25, ink, true};
inline constexpr ui::TextStyle headline{40, ink, true};

inline constexpr ui::ButtonStyle button{raised, {0x35496F}, ink};
/// The way forward: one to a screen.
inline constexpr ui::ButtonStyle accentButton{accent, {0xFFB070}, ground};
/// For a button that lies on the ground and holds other things, like a card.
inline constexpr ui::ButtonStyle cardButton{panel, raised, ink};
inline constexpr ui::ButtonStyle dangerButton{{0x4A2430}, {0x6E3344}, {0xFFB4B4}};
inline constexpr ui::ButtonStyle selectedTab{accentPlate, {0x553C26}, accent};

} // namespace zelvor::theme
