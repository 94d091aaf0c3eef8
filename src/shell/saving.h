// Saving, and the word that the player gets of trouble with the store.
#pragma once

namespace zelvor {

struct App;
struct StartUpReport;

/// Every save point calls this. A failure is told in a box that stays until it is dismissed.
bool saveData(App& app);

/// Tells what went wrong with the store at the start, if anything did.
void reportStartUp(App& app, const StartUpReport& report);

} // namespace zelvor
