// A sensible manager's dealings, each done by touch: contracts, staff, scouting and the draft.
#pragma once

#include "driver/driver.h"

namespace zelvor {

/// Reads the league to decide, as a player reads the screens, and changes it only through them.
class FrontOffice {
public:
    explicit FrontOffice(Driver& game) : game_(game) {}

    // From the personnel menu.
    void fillRoster();
    void scoutAbroad();

    // From the list that each names.
    void keepExpiringPlayers();
    void fillVacantPosts();
    void scoutRookies();
    void bidForFreeAgents();
    void draftBestRookie();

    /// From the team menu, and back to it. Does nothing unless funds are ample.
    void upgradeFacility(int facility);

private:
    const League& league() { return game_.app().league; }

    void openProfile(int ident);
    void offerContract(PlayerId id, bool mayRaiseWage);
    void offerPost(CoachId id, StaffRole post);
    /// The best of the free agents who ask no more than `budget` and are not among `passedOver`.
    std::optional<PlayerId> bestFreeAgent(double budget, const std::vector<PlayerId>& passedOver);
    double spendable();

    Driver& game_;
};

/// Closes every message and news box. Throws if one tells of a failed save.
void dismissBoxes(Driver& game);

} // namespace zelvor
