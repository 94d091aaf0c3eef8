// The boxes that open over a screen: messages, the news, and word of trouble with the store.
#pragma once

#include <string_view>

namespace zelvor {

struct App;
struct StartUpReport;

void AddAlertPage(App& app, std::string_view title, std::string_view message);

/// Pages through `LeagueNews`, which it consumes.
void AddAlertList(App& app);

/// Every save point calls this. A failure is told in a box that stays until it is dismissed.
bool saveData(App& app);

/// Tells what went wrong with the store at the start, if anything did.
void reportStartUp(App& app, const StartUpReport& report);

} // namespace zelvor
