/*
 * Drives timers by moving the scheduler's clock by hand, so no test waits. Each tick adds a letter
 * to a log, whose order shows when the handlers ran.
 */
#include "platform/scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zelvor {
namespace {

using namespace std::chrono_literals;
using enum Timer::Kind;

// Handlers write to this fixture's log, and the tests' timers are locals, so they go before the
// scheduler they are tied to.
struct SchedulerTest : testing::Test {
    std::function<void()> note(char letter) {
        return [this, letter] { log += letter; };
    }

    Scheduler scheduler;
    std::string log;
};

TEST_F(SchedulerTest, TicksComeInTheOrderOfTheirTimes) {
    Timer once(scheduler, 50ms, OneTick, note('o')), often(scheduler, 20ms, Repeating, note('r'));
    once.start();
    often.start();
    scheduler.advance(10ms);
    once.start(); // already running
    scheduler.advance(90ms);
    // The repeating timer ticks at 20, 40, 60, 80 and 100 ms and the other at 50. Had its second
    // start counted, it would have ticked at 60.
    EXPECT_EQ(log, "rrorrr");

    often.stop();
    once.start();
    scheduler.advance(1s);
    EXPECT_EQ(once.ticks(), 2);
    EXPECT_EQ(often.ticks(), 5);
    often.reset();
    EXPECT_EQ(often.ticks(), 0);
    EXPECT_FALSE(scheduler.idleTime());
}

TEST_F(SchedulerTest, ANewDelayBeginsTheWaitAgain) {
    Timer timer(scheduler, 3500ms, OneTick, note('t'));
    timer.start();
    scheduler.advance(3s);
    // The new delay counts from now, so the tick comes 4500 ms after the start.
    timer.setDelay(1500ms);
    scheduler.advance(1499ms);
    EXPECT_EQ(log, "");
    scheduler.advance(1ms);
    EXPECT_EQ(log, "t");
}

TEST_F(SchedulerTest, ALateClockGivesOneTickAndOnlyHandOversSkipTheirWait) {
    Timer frames(scheduler, frameTime, Repeating, note('f')),
        next(scheduler, 5ms, HandOver, note('h'));
    frames.start();
    scheduler.catchUp(1s);
    next.start();
    // The hand-over is due at once, despite its delay of 5 ms.
    EXPECT_EQ(scheduler.idleTime(), 0ms);
    while (scheduler.handOver()) {
    }
    EXPECT_EQ(log, "fh");
    // The wait for the next frame counts from the late tick, with no missed frames to make up.
    EXPECT_EQ(scheduler.idleTime(), frameTime);
}

TEST_F(SchedulerTest, AHandlerMayDestroyItsTimer) {
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>(scheduler, 1ms, Repeating, [&] {
        // The handler still uses a capture after this, so it must outlive its timer during the
        // call.
        timer.reset();
        log += 'x';
    });
    timer->start();
    scheduler.advance(10ms);
    EXPECT_EQ(log, "x");
}

} // namespace
} // namespace zelvor
