// Taps, drags, types and waits at random, and watches for anything that a player must never meet.
#pragma once

#include "driver/driver.h"

#include <map>
#include <set>

namespace zelvor {

class Monkey {
public:
    /// Half of its imports are of the file at `rosterAddress`.
    Monkey(Driver& game, std::uint64_t seed, std::string rosterAddress)
        : game_(game), random_(seed), rosterAddress_(std::move(rosterAddress)) {}

    /// Does one thing, then throws std::runtime_error if all is not well.
    void act();

    /// The names of the symbols that have been on the stage.
    const std::set<std::string>& symbolsSeen() const { return symbolsSeen_; }
    const std::string& lastAction() const { return lastAction_; }

private:
    /// A control that a finger could reach now.
    struct Target {
        std::string path;
        ui::Rect box;
        bool wayForward = false; ///< the accent button
    };

    void look();
    double appeal(const Target& target);
    void tapATarget();
    void importRoster();
    void stroke();
    void lendAScout();
    void checkTexts(const std::vector<Driver::Item>& items) const;
    void checkTables();
    ui::Point pointIn(ui::Rect box);

    Driver& game_;
    Random random_;
    std::string rosterAddress_;
    std::vector<Target> targets_;
    std::map<std::string, int> timesTapped_;
    std::set<std::string> symbolsSeen_;
    std::string lastAction_;
    int actions_ = 0;
    bool hurried_ = false; ///< Without spells of hurry it would never see a season end.
};

} // namespace zelvor
