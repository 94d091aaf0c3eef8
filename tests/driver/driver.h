// Plays the real game without a window, by touch alone.
#pragma once

#include "shell/app.h"
#include "ui/snapshot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zelvor {

/// A path names a node from its symbol down: "MainMenuImg.MMInfo.Btn0". Among several of one name,
/// "RosterPlayerDisp[2]" is the third. Whatever cannot be done throws std::runtime_error.
class Driver {
public:
    struct Item {
        std::string path;
        ui::Rect box; ///< on the canvas
        std::string text;
        bool button = false;
    };

    Driver(std::filesystem::path storeFolder, std::uint64_t seed);

    App& app() { return *app_; }
    /// Quits without saving and starts again on the same store.
    void restart();

    /// Presses and releases the middle of what shows of a node. A covered button is an error.
    void tap(std::string_view path);
    void tapAt(ui::Point at);
    void touchDown(ui::Point at) { stage().touchDown(at); }
    void touchMove(ui::Point at) { stage().touchMove(at); }
    void touchUp(ui::Point at) { stage().touchUp(at); }
    /// Drags up or down by `distance`, resting before the release so that nothing glides.
    void drag(ui::Point from, double distance);
    /// Drags a row's list until all of the row shows.
    void scrollTo(std::string_view path);
    /// Replaces the text of a text box.
    void type(std::string_view path, std::string_view text);

    /// Moves timers and frames on without waiting.
    void wait(Duration span);
    /// Runs hand-over timers until there are none: plays out a simulated run of games.
    void settle();
    /// Waits in real time for something from outside, such as a download.
    void waitUntil(const std::function<bool()>& done);

    /// Null unless the node and all above it are visible. It may be scrolled out of sight.
    ui::Node* find(std::string_view path);
    ui::Node& node(std::string_view path);
    bool shows(std::string_view path) { return find(path) != nullptr; }
    /// What shows of a node through the masks above it, on the canvas; empty if none does.
    ui::Rect inSight(std::string_view path);
    std::string text(std::string_view path) { return node(path).content(); }
    /// How many nodes of this name lie on the stage.
    int count(std::string_view name);
    /// Every named thing in sight, from back to front.
    std::vector<Item> items();

    /// Paints a frame, at 1.5 pixels to the unit.
    const ui::Snapshot& paint();
    void shot(const std::filesystem::path& file);

    std::vector<std::string> openedLinks;
    /// Told of each `tap`, and of the real time that the game took to answer it.
    std::function<void(std::string_view path, Duration took)> afterTap;

private:
    ui::Stage& stage() { return app_->screen.stage; }

    std::filesystem::path storeFolder_;
    std::uint64_t seed_;
    std::unique_ptr<App> app_;
    ui::Snapshot snapshot_{1.5};
};

} // namespace zelvor
