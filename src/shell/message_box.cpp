/*
 * Fills in an alert and opens it over the current screen, leaving that screen in place beneath.
 */
#include "shell/message_box.h"

#include "shell/app.h"

namespace zelvor {

AlertPage::AlertPage(std::string_view title, std::string_view message, std::string name)
    : Dialog(std::move(name), 520, 290) {
    Title.set(title);
    Alert.set(message);
    sheet.plate({230, 72, 60, 3}, theme::accent);
    // The box takes itself away; whoever opened it isn't told and needn't keep hold of it.
    Done.onPress([this] { remove(); });
}

void AddAlertPage(App& app, std::string_view title, std::string_view message) {
    app.screen.SplashAlert.putOver<AlertPage>(title, message);
}

} // namespace zelvor
