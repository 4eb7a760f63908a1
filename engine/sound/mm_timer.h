// A periodic millisecond timer that calls OnTimer (or a given function) on
// the timer's own thread.  Stop waits until no call is running.  A class that
// overrides OnTimer stops the timer in its own destructor, before its members
// go (the base's destructor comes too late for them).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/midi/periodic_timer.h"

class MmTimer {
public:
    MmTimer() = default;
    virtual ~MmTimer() { Stop(); }
    MmTimer(const MmTimer&) = delete;
    MmTimer& operator=(const MmTimer&) = delete;

    // Stops first.  Without a callback the timer calls OnTimer.
    void Start(uint32_t periodMs, std::function<void()> callback = {});
    void Stop();
    virtual void OnTimer() {}
    static void TimerProc(MmTimer* timer) { timer->OnTimer(); }

    uint32_t timerId = 0;  // 0 when stopped
    uint32_t periodMin = 1;
    uint32_t periodMax = 1000000;

private:
    platform::PeriodicTimer timer_;
};
