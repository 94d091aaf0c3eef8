/*
 * Creates the Qt application first, since widgets need it, then the game and its window, and runs
 * the event loop.
 */
#include "shell/app.h"
#include "ui/window.h"

#include <QApplication>

int main(int, char** argv) {
    // `QApplication` holds a reference to this count, so it must outlive the application object.
    int argc = 1; // the game has no command line
    const QApplication application(argc, argv);
    QApplication::setApplicationName("zelvor");
    QApplication::setApplicationDisplayName("Basketball Zelvor");
    QApplication::setDesktopFileName("zelvor");

    zelvor::App app(zelvor::userDataFolder(), zelvor::Random::seededBySystem());
    zelvor::ui::Window window(app.screen.stage, app.scheduler);
    window.setWindowTitle(QApplication::applicationDisplayName());
    window.show();
    return QApplication::exec();
}
