// The forms in which a column can hold a field, besides the plain one. Each serves both ways.
#pragma once

#include "league/box_score.h"
#include "league/columns/rows.h"

#include <array>
#include <charconv>
#include <string>

namespace zelvor::stored {

/// Sets a field when loading; when saving, the field is const and nothing happens.
template <class Field>
void restore(Field& field, [[maybe_unused]] auto&& value) {
    if constexpr (!std::is_const_v<Field>)
        field = std::forward<decltype(value)>(value);
}

template <class T>
bool isBlank(const T& field) {
    return field == T{};
}

/// Reserved columns that hold 0.
void zeros(auto& row, int first, int last) {
    for (int column = first; column <= last; ++column)
        row.constant(column, 0);
}

/// Consecutive columns.
void from(auto& row, int first, auto&... fields) {
    (row(first++, fields), ...);
}

/// One column for each element of a table.
void spread(auto& row, int first, auto& table) {
    for (auto& field : table)
        row(first++, field);
}

/// Unset while the field is 0, false or empty.
void orUnset(auto& row, int column, auto& field) {
    if (!row.template holds<cbor::Unset>(column, isBlank(field)))
        row(column, field);
}

/// A text, a list or a boolean that is 0 while it is empty or false.
void orZero(auto& row, int column, auto& field) {
    if (row.template holds<double>(column, isBlank(field)))
        row.constant(column, 0);
    else
        row(column, field);
}

/// A boolean as 1 or 0.
void flag(auto& row, int column, auto& field) {
    int number = field;
    row(column, number);
    restore(field, number != 0);
}

/// A boolean as 1 or unset.
void flagOrUnset(auto& row, int column, auto& field) {
    if (!row.template holds<cbor::Unset>(column, !field))
        flag(row, column, field);
}

/// The value of an optional whose members have columns from `first` on; null while it is unset.
auto* group(auto& row, int first, auto& optional) {
    if (!row.template holds<cbor::Unset>(first, !optional))
        restore(optional, std::decay_t<decltype(optional)>(std::in_place));
    return optional ? &*optional : nullptr;
}

/// The number that `std::to_string` would turn into exactly this text.
inline std::optional<int> spelledNumber(const std::string& text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::to_string(number) == text ? std::optional(number) : std::nullopt;
}

/// The thirteen counts of a box score, in the order of their columns.
inline constexpr std::array countedStats{
    &BoxScore::FieldGoalAttempts,
    &BoxScore::FieldGoalsMade,
    &BoxScore::ThreePointAttempts,
    &BoxScore::ThreePointersMade,
    &BoxScore::FreeThrowAttempts,
    &BoxScore::FreeThrowsMade,
    &BoxScore::OffensiveRebounds,
    &BoxScore::DefensiveRebounds,
    &BoxScore::Blocks,
    &BoxScore::Steals,
    &BoxScore::Assists,
    &BoxScore::Turnovers,
    &BoxScore::Points,
};

void counts(auto& row, int first, Is<BoxScore> auto& line) {
    for (const auto stat : countedStats)
        row(first++, line.*stat);
}

} // namespace zelvor::stored
