/*
 * Builds the on-screen strings for names, contract terms and heights.
 */
#include "league/person_text.h"

#include "data/numbers.h"

#include <cmath>

namespace zelvor {

std::string initialOf(std::string_view name) {
    // UTF-8 continuation bytes look like 10xxxxxx, so a three-byte character stays whole.
    const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    std::size_t length = 1;
    while (length < name.size() && continuesCharacter(name[length]))
        ++length;
    return std::string(name.substr(0, length));
}

std::string termsText(int years, double salary) {
    return std::to_string(years) + " 年, " + millions(salary, 2);
}

std::string HeightText(double heightCm) {
    const double inches = heightCm / 2.54;
    // 210 cm is 82.68 inches: 6 feet, then 10.68 inches, shown as 6'10.
    const double feet = std::floor(inches / 12);
    return plain(feet) + "'" + plain(std::floor(inches - feet * 12));
}

} // namespace zelvor
