/*
 * Turns figures into text and text into figures. Most of the printing goes through `fixed`, which
 * also supplies the "--" when `ratio` has no result.
 */
#include "data/numbers.h"

#include <fmt/format.h>

#include <charconv>

namespace zelvor {

std::string fixed(std::optional<double> value, int decimals) {
    if (!value || !std::isfinite(*value))
        return "--";
    // Rounding comes before formatting because the formatter would send an exact half to the even
    // digit: 0.125 to two decimals gives 0.13 here, not 0.12.
    const double scale = std::pow(10.0, decimals);
    // Adding 0 turns a negative zero into a plain one.
    return fmt::format("{:.{}f}", std::round(*value * scale) / scale + 0.0, decimals);
}

std::string withSign(double change, int decimals) {
    return (change > 0 ? "+" : "") + fixed(change, decimals);
}

std::string perGameText(double total, int games) {
    return fixed(ratio(total, games), 1);
}

std::string percentage(double made, double attempts) {
    const std::string text = fixed(ratio(made, attempts), 3);
    return text.starts_with("0.") ? text.substr(1) : text;
}

std::string plain(double value) {
    // Twelve digits hide the tail of binary fractions: 0.1 + 0.2 prints as "0.3".
    return fmt::format("{:.12g}", value + 0.0);
}

std::string millions(double value, int decimals) {
    return fixed(value, decimals) + "百万";
}

std::optional<double> parseNumber(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // std::from_chars takes a minus but no plus. "+-5" keeps its plus and so is refused, not read
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Text such as "inf" or "nan" parses without an error, hence the last test.
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace zelvor
