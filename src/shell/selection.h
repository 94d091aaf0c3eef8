// Whom the lists, the side panel and the profiles are about.
#pragma once

#include "data/numbers.h"
#include "league/player_enums.h"

#include <optional>
#include <string_view>

namespace zelvor {

enum class PersonKind { Player, Coach };

/// One position, or all of them.
struct PositionFilter {
    std::optional<CourtPosition> only;

    bool admits(CourtPosition position) const { return !only || only == position; }
    std::string_view text() const { return only ? textOf(*only) : "All"; }

    /// One place on (+1) or back (-1) in the round All, PG, SG, SF, PF, C.
    void step(int direction) {
        const int from = only ? static_cast<int>(*only) + 1 : 0;
        const int place = wrapped(from + direction, enumCount<CourtPosition> + 1);
        only = place == 0 ? std::nullopt : std::optional(static_cast<CourtPosition>(place - 1));
    }
};

struct Selection {
    std::optional<int> PID; ///< A player, coach, rookie or prospect, by the list on show.
    PersonKind CoachOrplayer = PersonKind::Player;
    int row = 0; ///< Of the main list: the one tapped last, or 0 in a fresh list.
    PositionFilter AllPlayerSorter;
    std::string_view StatSorter = "总评"; ///< The key that ranks free agents or unemployed coaches.
    int homeCity = 0;                     ///< The row of `USCities` chosen for a new franchise.

    /// A fresh list opens on its first row; an empty one on nobody.
    void startList(PersonKind kind, std::optional<int> first) {
        CoachOrplayer = kind;
        PID = first;
        row = 0;
    }
};

} // namespace zelvor
