/*
 * Cuts a line into views of its text and reads them by position. A number reader that meets a bad
 * field returns 0 and lets the caller go on, while the fault goes to one shared error slot. The
 * caller can therefore read a whole line first and look at the error once afterwards.
 */
#include "editor/fields.h"

#include "data/numbers.h"

#include <algorithm>

namespace zelvor {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Two separators make three pieces, so "a,,b" fills the reserved room exactly.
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

void Fields::fail(FieldError error) {
    if (error.field >= fields_.size())
        error = {.field = error.field, .fault = FieldFault::Missing};
    // Strictly less, so the first fault recorded for a field stays.
    if (!error_ || error.field < error_->field)
        error_ = error;
}

std::optional<double> Fields::read(std::size_t field) const {
    if (field >= fields_.size())
        return std::nullopt;
    // Spaces and tabs alone count as empty too; the 0 must still pass the caller's bounds.
    const bool blank = view(field).find_first_not_of(" \t") == std::string_view::npos;
    return blank ? 0.0 : parseNumber(view(field));
}

double Fields::number(std::size_t field, double lowest, double highest) {
    const std::optional<double> value = read(field);
    if (!value) {
        fail({.field = field, .fault = FieldFault::NotANumber});
        return 0;
    }
    if (*value >= lowest && *value <= highest)
        return *value;
    fail({.field = field,
          .fault = *value < lowest ? FieldFault::TooLow : FieldFault::TooHigh,
          .lowest = lowest,
          .highest = highest});
    return 0;
}

int Fields::wholeNumber(std::size_t field, int lowest, int highest) {
    const std::optional<double> value = read(field);
    // The bounds keep the cast within int, and 3.5 is refused because its floor is 3.
    if (value && *value >= lowest && *value <= highest && *value == std::floor(*value))
        return static_cast<int>(*value);
    fail({.field = field,
          .fault = FieldFault::Unknown,
          .lowest = static_cast<double>(lowest),
          .highest = static_cast<double>(highest)});
    return 0;
}

} // namespace zelvor
