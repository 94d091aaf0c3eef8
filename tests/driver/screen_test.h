// The fixture of tests that play the game: a first start, at the main menu.
#pragma once

#include "driver/driver.h"
#include "driver/openings.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace zelvor {

using namespace std::chrono_literals;

class ScreenTest : public testing::Test {
protected:
    App& app() { return game.app(); }
    League& league() { return game.app().league; }

    TemporaryFolder folder;
    Driver game{folder.path(), 1};
};

} // namespace zelvor
