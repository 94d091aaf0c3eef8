/*
 * Moves a clock past a sorted list of running timers and ticks those that fall due. A timer is in
 * the list exactly while it has a due time: start inserts it and stop erases it. Handlers may
 * start and stop timers, so the front is looked up anew for each tick.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <cassert>

namespace zelvor {

void Scheduler::advance(Duration span) {
    const Duration end = now_ + span;
    while (!running_.empty() && *running_.front()->due_ <= end) {
        now_ = std::max(now_, *running_.front()->due_);
        tick(*running_.front());
    }
    now_ = end;
}

void Scheduler::catchUp(Duration time) {
    // With the clock already at its end, a repeating timer starts again from there. One with a
    // delay of 10 that was due at 10 ticks once at 35 and is next due at 45, where advance would
    // tick at 10, 20 and 30.
    now_ = std::max(now_, time);
    advance({});
}

bool Scheduler::handOver() {
    const auto next = std::ranges::find(running_, Timer::Kind::HandOver, &Timer::kind_);
    if (next == running_.end())
        return false;
    tick(**next);
    return true;
}

std::optional<Duration> Scheduler::idleTime() const {
    if (running_.empty())
        return std::nullopt;
    if (std::ranges::count(running_, Timer::Kind::HandOver, &Timer::kind_) > 0)
        return Duration{};
    return *running_.front()->due_ - now_;
}

void Scheduler::tick(Timer& timer) {
    timer.stop();
    ++timer.ticks_;
    // Restarted before its handler runs, so that the handler can stop it for good.
    if (timer.kind_ == Timer::Kind::Repeating)
        timer.start();
    const auto handler = timer.handler_; // it may destroy its own timer
    handler();
    if (afterTick)
        afterTick();
}

Timer::Timer(Scheduler& scheduler, Duration delay, Kind kind, std::function<void()> handler)
    : scheduler_(scheduler), delay_(delay), kind_(kind), handler_(std::move(handler)) {}

void Timer::start() {
    assert(delay_ > Duration{});
    if (running())
        return;
    due_ = scheduler_.now_ + delay_;
    auto& timers = scheduler_.running_;
    timers.insert(std::ranges::upper_bound(timers, due_, {}, &Timer::due_), this);
    if (scheduler_.onTimerStarted)
        scheduler_.onTimerStarted();
}

void Timer::stop() {
    if (running())
        std::erase(scheduler_.running_, this);
    due_.reset();
}

void Timer::reset() {
    stop();
    ticks_ = 0;
}

void Timer::setDelay(Duration delay) {
    delay_ = delay;
    if (running()) {
        stop();
        start();
    }
}

} // namespace zelvor
