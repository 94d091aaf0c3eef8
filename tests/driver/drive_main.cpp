// zelvor-drive: the driver for developers and scripts. A command a line in, a JSON object out.
#include "driver/driver.h"
#include "driver/offscreen.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <iostream>
#include <sstream>

namespace zelvor {
namespace {

template <class T>
T argument(std::istream& line) {
    T value{};
    // A word that doesn't fit T and a line that has run out both put the stream into its fail
    // state, so they end in the same error.
    if (!(line >> value))
        throw std::runtime_error("an argument is missing or malformed");
    return value;
}

std::string restOf(std::istream& line) {
    std::string rest;
    // Drops the one separator left by the last argument, so further spaces belong to the text.
    line.ignore();
    std::getline(line, rest);
    return rest;
}

QJsonArray dump(Driver& driver) {
    QJsonArray items;
    for (const auto& [path, box, text, button] : driver.items())
        items.append(QJsonObject{{"path", QString::fromStdString(path)},
                                 {"x", box.x},
                                 {"y", box.y},
                                 {"w", box.w},
                                 {"h", box.h},
                                 {"text", QString::fromStdString(text)},
                                 {"button", button}});
    return items;
}

void touch(Driver& driver, std::istream& line) {
    const auto phase = argument<std::string>(line);
    // Braces fix the order of evaluation from left to right, so x is read before y; the arguments
    // of a function call would not promise that.
    const ui::Point at{argument<double>(line), argument<double>(line)};
    if (phase == "down")
        driver.touchDown(at);
    else if (phase == "move")
        driver.touchMove(at);
    else if (phase == "up")
        driver.touchUp(at);
    else
        throw std::runtime_error("a touch goes down, moves or goes up");
}

QJsonObject obey(Driver& driver, std::istream& line) {
    QJsonObject answer{{"ok", true}};
    const auto command = argument<std::string>(line);
    if (command == "tap") {
        driver.tap(argument<std::string>(line));
    } else if (command == "touch") {
        touch(driver, line);
    } else if (command == "type") {
        // The path ends at the first space, while the text is the rest of the line. It is read in
        // its own statement because both reads move the same stream.
        const auto path = argument<std::string>(line);
        driver.type(path, restOf(line));
    } else if (command == "wait") {
        // A negative number counts as 0, so time cannot be sent backwards.
        driver.wait(std::chrono::milliseconds(std::max(0, argument<int>(line))));
    } else if (command == "dump") {
        answer["items"] = dump(driver);
    } else if (command == "shot") {
        driver.shot(restOf(line));
    } else {
        throw std::runtime_error("unknown command " + command);
    }
    return answer;
}

void serve(Driver& driver) {
    for (std::string text; std::getline(std::cin, text);) {
        std::istringstream line(text);
        QJsonObject answer;
        try {
            // A failed command may have done part of its work; the driver is kept as it is and the
            // loop goes on.
            answer = obey(driver, line);
        } catch (const std::exception& error) {
            answer = {{"ok", false}, {"error", error.what()}};
        }
        // Compact JSON has no line breaks, so an answer is one line, and endl flushes it for a
        // caller that waits on the pipe.
        std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString()
                  << std::endl;
    }
}

} // namespace
} // namespace zelvor

int main(int argc, char** argv) {
    // Declared first, so it outlives the driver.
    const zelvor::Offscreen offscreen;
    QCommandLineParser options;
    options.addOption({"store", "The folder of the saves.", "DIR"});
    options.addOption({"seed", "The seed of all chance.", "N", "1"});
    options.process(QStringList(argv, argv + argc));
    // showHelp ends the process with code 2, so no driver is built without a folder.
    if (!options.isSet("store"))
        options.showHelp(2);

    // A seed that isn't a number becomes 0.
    zelvor::Driver driver(options.value("store").toStdString(),
                          options.value("seed").toULongLong());
    zelvor::serve(driver);
}
