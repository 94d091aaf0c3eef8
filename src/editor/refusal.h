// Why the import refuses a roster file, in terms that the import page puts into words.
#pragma once

#include "editor/fields.h"

#include <concepts>
#include <string>
#include <variant>
#include <vector>

namespace zelvor {

enum class LineKind { Team, Player, Rookie, Coach, NewFranchiseLogo };
constexpr auto textsOf(LineKind) {
    return textTable("Team", "players", "Rookies", "Coaches", "NewFranchiseLogo");
}

/// A row of a default table, and the line of the file that wrote it, if one did.
struct FileRow {
    LineKind kind;
    std::string name;        ///< First and last name of a person, the club name of a team.
    std::optional<int> line; ///< As a text editor counts lines, from 1.
};

struct TooFewLines {
    int count; ///< Those that the import counts, the empty piece after a last line feed too.
};

/// Not one line of a kind that the import reads.
struct NothingToImport {};

struct NotUtf8 {
    int line; ///< Of the first byte that is not.
};

struct BadField {
    FileRow row;
    FieldError error;
    std::string text; ///< As the file gives it.
};

/// A line beyond the last team that the league has room for.
struct TooManyTeams {
    FileRow row;
};

/// A club with too few players to field, once the file's players have gone where it says.
struct TooFewPlayers {
    FileRow club;
    int players;
};

/// A player, rookie or coach who has a part in a game that could not end, and all that in his line
/// gives it to him.
struct Culprit {
    FileRow row;
    std::string what;
};

/// A league in which some five could hardly ever score, so that a tied game might never end.
struct NoWayToScore {
    std::optional<std::string> club; ///< Whose five they are, if they are one club's.
    std::vector<Culprit> culprits;   ///< Each person once.
};

using ImportRefusal = std::variant<TooFewLines, NothingToImport, NotUtf8, BadField, TooManyTeams,
                                   TooFewPlayers, NoWayToScore>;

/// What a step of the import makes of a file, or why it refuses it.
template <class T>
class Checked {
public:
    Checked(T value) : held_(std::in_place_index<0>, std::move(value)) {}
    template <class Cause>
    requires std::constructible_from<ImportRefusal, Cause> Checked(Cause cause)
        : held_(std::in_place_index<1>, std::move(cause)) {}

    explicit operator bool() const { return held_.index() == 0; }
    T& operator*() { return std::get<0>(held_); }
    const T& operator*() const { return std::get<0>(held_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    /// Only of a file that is refused.
    const ImportRefusal& refusal() const { return std::get<1>(held_); }
    /// Nothing if the file is refused.
    std::optional<T> accepted() && {
        return *this ? std::optional<T>(std::move(**this)) : std::nullopt;
    }

private:
    std::variant<T, ImportRefusal> held_;
};

} // namespace zelvor
