#include "editor/fields.h"

#include "data/numbers.h"

#include <algorithm>

namespace zelvor {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    pieces.reserve(std::ranges::count(text, separator) + 1);
    for (std::size_t end = 0; (end = text.find(separator)) != text.npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Fields::view(std::size_t field) const {
    return field < fields_.size() ? fields_[field] : std::string_view();
}

double Fields::number(std::size_t field, double lowest, double highest) {
    const bool blank = view(field).find_first_not_of(" \t") == std::string_view::npos;
    const std::optional<double> value = blank ? 0.0 : parseNumber(view(field));
    if (field < fields_.size() && value && *value >= lowest && *value <= highest)
        return *value;
    sound_ = false;
    return 0;
}

int Fields::wholeNumber(std::size_t field, int lowest, int highest) {
    const double value = number(field, lowest, highest);
    sound_ &= value == std::floor(value);
    return static_cast<int>(value);
}

} // namespace zelvor
