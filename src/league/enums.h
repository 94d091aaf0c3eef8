// What every enumeration of the game can do: list its values, index a table, turn into its text.
#pragma once

#include "data/numbers.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zelvor {

/// An enumeration with texts declares `constexpr auto textsOf(E) { return textTable(...); }`,
/// one text for each value, in order.
constexpr auto textTable(auto... texts) {
    return std::array<std::string_view, sizeof...(texts)>{texts...};
}

/// An enumeration without texts specialises this.
template <class E>
inline constexpr std::size_t enumCount = textsOf(E{}).size();

/// The first `N` values, in order.
template <class E, std::size_t N = enumCount<E>>
constexpr std::array<E, N> allOf() {
    std::array<E, N> values{};
    for (std::size_t index = 0; index < N; ++index)
        values[index] = static_cast<E>(index);
    return values;
}

template <class E>
requires requires(E value) {
    textsOf(value);
}
constexpr std::string_view textOf(E value) {
    constexpr auto texts = textsOf(E{});
    return texts[static_cast<std::size_t>(value)];
}

/// The next (+1) or previous (-1) value, round and round.
template <class E>
constexpr E steppedRound(E value, int step) {
    return static_cast<E>(wrapped(static_cast<int>(value) + step, enumCount<E>));
}

template <class E>
constexpr std::optional<E> enumFrom(std::string_view text) {
    for (E value : allOf<E>())
        if (textOf(value) == text)
            return value;
    return std::nullopt;
}

/// One `T` for each of the first `N` values of `E`.
template <class E, class T, std::size_t N = enumCount<E>>
struct EnumArray {
    std::array<T, N> values{};

    static constexpr EnumArray filled(const T& value) {
        EnumArray table;
        table.values.fill(value);
        return table;
    }

    constexpr T& operator[](E key) { return values[indexOf(key)]; }
    constexpr const T& operator[](E key) const { return values[indexOf(key)]; }

    constexpr auto begin() { return values.begin(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto end() const { return values.end(); }
    static constexpr std::size_t size() { return N; }

    bool operator==(const EnumArray&) const = default;

private:
    static constexpr std::size_t indexOf(E key) {
        assert(static_cast<std::size_t>(key) < N);
        return static_cast<std::size_t>(key);
    }
};

} // namespace zelvor
