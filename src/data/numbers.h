// Rounding and printing of numbers, the same in every locale.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace zelvor {

/// Halves go up, also below zero: -2.5 becomes -2.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

inline double roundToTenths(double value) {
    return roundHalfUp(value * 10) / 10;
}

inline double roundToCents(double value) {
    return roundHalfUp(value * 100) / 100;
}

inline double floorToCents(double value) {
    return std::floor(value * 100) / 100;
}

/// An index into a round of `count` places, from one that may be a turn below or beyond it.
constexpr int wrapped(int index, std::size_t count) {
    return static_cast<int>((index + count) % count);
}

/// An average or a share, which does not exist without games or attempts.
inline std::optional<double> ratio(double part, double whole) {
    return whole == 0 ? std::nullopt : std::optional(part / whole);
}

/// Exactly `decimals` decimals, halves away from zero; "--" for a figure that does not exist.
std::string fixed(std::optional<double> value, int decimals);

/// The same with a "+" before a gain.
std::string withSign(double change, int decimals);

/// A total's average a game, to one decimal; "--" without games.
std::string perGameText(double total, int games);

/// A shooting percentage: ".050", "1.000", or "--" without attempts.
std::string percentage(double made, double attempts);

/// As few digits as tell the number: "90", "70.1".
std::string plain(double value);

/// A sum in millions with its unit: "13.86百万".
std::string millions(double value, int decimals);

/// The finite number that makes up the whole text, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

} // namespace zelvor
