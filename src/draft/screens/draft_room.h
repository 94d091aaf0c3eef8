// The draft as it is watched: a timer makes the computer's picks, and waits for the user's.
#pragma once

#include "draft/draft_order.h"
#include "platform/scheduler.h"

#include <string>

namespace zelvor {

struct App;

struct DraftRoom {
    explicit DraftRoom(App& app);

    Timer DraftTimer;
    DraftOrder order;
    std::string latestPick; ///< As the room tells it; empty before the first.
};

/// Opens the room and sets the picks going.
void TheDraft(App& app);

/// The user picks the rookie `PID`.
void FncRookiesBtn2Bio(App& app);

/// Whose turn it is.
std::string turnText(const App& app);
/// When and by whom a drafted rookie was taken.
std::string pickText(const League& league, const PlayerRecord& rookie);

} // namespace zelvor
