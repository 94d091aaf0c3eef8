// How players and coaches are named and measured on screen.
#pragma once

#include <string>
#include <string_view>

namespace zelvor {

/// The first character, which may take several bytes; empty for an empty name.
std::string initialOf(std::string_view name);

/// "J. Doe", for a player or a coach: lists, box scores, records and news.
std::string shortName(const auto& person) {
    return initialOf(person.FirstName) + ". " + person.LastName;
}

/// "John Doe": profiles and the editor.
std::string fullName(const auto& person) {
    return person.FirstName + " " + person.LastName;
}

/// A contract or an offer: "3 年, 4.20百万".
std::string termsText(int years, double salary);

/// Whole feet and inches: "6'11".
std::string HeightText(double heightCm);

} // namespace zelvor
