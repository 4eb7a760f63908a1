// A periodic timer that calls its function on a thread of its own, every
// `period` milliseconds on absolute deadlines (late ticks are caught up, at
// most a second's worth).  While a ManualTimers lives, timers started get no
// thread: the program advances them by hand, so that they run
// deterministically.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class ManualTimers;

class PeriodicTimer {
public:
    PeriodicTimer() = default;
    ~PeriodicTimer() { Stop(); }
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

    // Stops a running timer first.  `period` 0 counts as 1.
    void Start(uint32_t periodMs, std::function<void()> tick);
    // When it returns no tick is running and none follows.  Must not be
    // called from the tick itself.
    void Stop();
    bool Running() const { return running_; }

private:
    friend class ManualTimers;
    void Run();

    std::function<void()> tick_;
    uint32_t period_ = 1;
    bool running_ = false;
    ManualTimers* manualOwner_ = nullptr;
    uint32_t manualElapsed_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable stopSignal_;
    bool stopping_ = false;
};

class ManualTimers {
public:
    ManualTimers();
    ~ManualTimers();
    ManualTimers(const ManualTimers&) = delete;
    ManualTimers& operator=(const ManualTimers&) = delete;

    static ManualTimers* Current();

    // Moves time on by `ms`: every running timer ticks once a period passed.
    void Advance(uint32_t ms);
    int running() const;

    void Add(PeriodicTimer* timer);
    void Remove(PeriodicTimer* timer);

private:
    std::vector<PeriodicTimer*> timers_;
    ManualTimers* previous_;
};

}  // namespace platform
