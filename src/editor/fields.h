// One line of comma-separated text from outside: a line of a roster file, or a pasted stat line.
#pragma once

#include "league/enums.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

/// No figure of a stat line may pass this. Far beyond it, steals or turnovers would end every
/// possession, and a game would stay tied for ever.
inline constexpr double highestStatFigure = 50;
/// Nor an accuracy this. Accuracies are fractions of the shots tried: 0.392, never 39.2, which
/// would put nearly every shot in.
inline constexpr double highestAccuracy = 1;

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

enum class FieldFault {
    Missing, ///< The line ends before it.
    NotANumber,
    TooLow,
    TooHigh,
    Unknown, ///< Not one of the codes or whole numbers that it may hold.
};

/// The first field of a line that is not what it is read as, as the line runs.
struct FieldError {
    std::size_t field;
    FieldFault fault;
    double lowest = 0, highest = 0;          ///< Of a number, or of a whole number.
    std::span<const std::string_view> codes; ///< Of a code: the texts that it may hold.
};

/// Fields are numbered from 0. One that is not what it is read as makes the line unsound.
class Fields {
public:
    /// `line` must outlive this.
    explicit Fields(std::string_view line) : fields_(split(line, ',')) {}

    bool sound() const { return !error_; }
    const std::optional<FieldError>& error() const { return error_; }

    /// Empty if the line is too short.
    std::string_view view(std::size_t field) const;
    std::string text(std::size_t field) const { return std::string(view(field)); }

    /// A number in `lowest`..`highest`. An empty field counts 0; a missing one is unsound.
    double number(std::size_t field, double lowest, double highest);
    /// One of the whole numbers `lowest`..`highest`, as if each were a code.
    int wholeNumber(std::size_t field, int lowest, int highest);

    /// One of the texts of `E`.
    template <class E>
    E code(std::size_t field) {
        static constexpr auto codes = textsOf(E{});
        const std::optional<E> value = enumFrom<E>(view(field));
        if (!value)
            fail({.field = field, .fault = FieldFault::Unknown, .codes = codes});
        return value.value_or(E{});
    }

private:
    /// Keeps the one that comes first in the line, whatever the order of reading. A field past
    /// the end of the line is missing, whatever it would be else.
    void fail(FieldError error);
    /// Nothing if the field is missing or holds no number.
    std::optional<double> read(std::size_t field) const;

    std::vector<std::string_view> fields_;
    std::optional<FieldError> error_;
};

} // namespace zelvor
