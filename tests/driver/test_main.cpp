/*
 * Runs the tests with an Offscreen alive until the last returns.
 */
#include "driver/offscreen.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    const zelvor::Offscreen offscreen;
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
