// A folder of numbered pictures of the game, taken as it is played by touch.
#pragma once

#include "driver/driver.h"

#include <set>

namespace zelvor {

class Album {
public:
    /// A button to tap, and the name of the picture of where it leads, if one is wanted.
    struct Stop {
        std::string_view button, picture = {};
    };

    Album(Driver& driver, std::filesystem::path folder);

    /// Takes no second picture of one name.
    void shoot(std::string_view name);
    void tour(std::initializer_list<Stop> stops);

    Driver& game;

private:
    std::filesystem::path folder_;
    std::set<std::string> taken_;
};

} // namespace zelvor
