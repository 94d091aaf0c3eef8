/*
 * Numbers each picture by its place in the order of taking and drops a repeated name, so that
 * tours may ask for one as often as they like.
 */
#include "gallery/album.h"

#include <fmt/format.h>

namespace zelvor {

Album::Album(Driver& driver, std::filesystem::path folder)
    : game(driver), folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void Album::shoot(std::string_view name) {
    // Entered before it is counted, so the first picture is 001.
    if (taken_.emplace(name).second)
        game.shot(folder_ / fmt::format("{:03}-{}.png", taken_.size(), name));
}

void Album::tour(std::initializer_list<Stop> stops) {
    for (const auto& [button, picture] : stops) {
        game.tap(button);
        if (!picture.empty())
            shoot(picture);
    }
}

} // namespace zelvor
