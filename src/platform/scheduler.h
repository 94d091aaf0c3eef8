// Timers, on a clock that the window moves in real time and tests move at will.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace zelvor {

using Duration = std::chrono::microseconds;

inline constexpr Duration frameTime{16'667};

class Timer;

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Moves the clock on, stopping at every tick that falls due on the way.
    void advance(Duration span);
    /// Sets the clock to `time` and gives each overdue timer one tick, however late it is.
    void catchUp(Duration time);
    /// Ticks the next hand-over timer without waiting for it. False if none is running.
    bool handOver();

    /// How long nothing will tick: zero while a hand-over waits, nothing while no timer runs.
    std::optional<Duration> idleTime() const;

    std::function<void()> onTimerStarted;
    std::function<void()> afterTick;

private:
    friend class Timer;

    void tick(Timer& timer);

    Duration now_{};
    std::vector<Timer*> running_; ///< Soonest first; equals in the order they were started.
};

class Timer {
public:
    enum class Kind {
        OneTick,   ///< Each start gives one tick.
        HandOver,  ///< One tick, which only passes work to the next event: nobody waits for it.
        Repeating, ///< Ticks until it is stopped.
    };

    /// Made stopped. The scheduler must outlive it.
    Timer(Scheduler& scheduler, Duration delay, Kind kind, std::function<void()> handler);
    ~Timer() { stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Changes nothing while the timer runs.
    void start();
    /// Keeps the count of ticks.
    void stop();
    /// Stops, and clears the count of ticks.
    void reset();
    /// A running timer begins its wait again.
    void setDelay(Duration delay);

    bool running() const { return due_.has_value(); }
    int ticks() const { return ticks_; }

private:
    friend class Scheduler;

    Scheduler& scheduler_;
    Duration delay_;
    Kind kind_;
    std::function<void()> handler_;
    std::optional<Duration> due_;
    int ticks_ = 0;
};

} // namespace zelvor
