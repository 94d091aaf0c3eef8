// One line of comma-separated text from outside: a line of a roster file, or a pasted stat line.
#pragma once

#include "league/enums.h"

#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

/// No figure of a stat line may pass this. Far beyond it, steals or turnovers would end every
/// possession, and a game would stay tied for ever.
inline constexpr double highestStatFigure = 50;

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Fields are numbered from 0. One that is not what it is read as makes the line unsound.
class Fields {
public:
    /// `line` must outlive this.
    explicit Fields(std::string_view line) : fields_(split(line, ',')) {}

    bool sound() const { return sound_; }

    /// Empty if the line is too short.
    std::string_view view(std::size_t field) const;
    std::string text(std::size_t field) const { return std::string(view(field)); }

    /// A number in `lowest`..`highest`. An empty field counts 0; a missing one is unsound.
    double number(std::size_t field, double lowest, double highest);
    int wholeNumber(std::size_t field, int lowest, int highest);

    /// One of the texts of `E`.
    template <class E>
    E code(std::size_t field) {
        const std::optional<E> value = enumFrom<E>(view(field));
        sound_ &= value.has_value();
        return value.value_or(E{});
    }

private:
    std::vector<std::string_view> fields_;
    bool sound_ = true;
};

} // namespace zelvor
