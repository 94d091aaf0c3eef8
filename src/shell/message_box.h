// The box that opens over a screen with a message, and waits to be dismissed.
#pragma once

#include "ui/controls.h"

namespace zelvor {

struct App;

struct AlertPage : ui::Dialog {
    AlertPage(std::string_view title, std::string_view message, std::string name = "AlertPage");

    ui::Text& Title = sheet.text("Title", {24, 22, 472, 42}, theme::title.centred());
    ui::Text& Alert =
        sheet.text("Alert", {32, 86, 456, 120}, theme::body.sized(18).centred().wrapped());
    ui::Button& Done = sheet.button("Done", {160, 218, 200, 52}, "确定", theme::accentButton);
};

void AddAlertPage(App& app, std::string_view title, std::string_view message);

} // namespace zelvor
