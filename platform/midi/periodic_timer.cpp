/*
 * Calls a function periodically, either from a worker thread or from a clock moved by hand. Start
 * picks the route by whether a ManualTimers is current at that moment, and Stop undoes the same
 * route. The mutex guards only the stop flag that Stop sets and Run waits on; the tick runs
 * outside it.
 */
#include "platform/midi/periodic_timer.h"

#include <algorithm>
#include <chrono>

namespace platform {

namespace {
ManualTimers* g_manual = nullptr;
constexpr uint32_t kMaxCatchUpMs = 1000;
}  // namespace

void PeriodicTimer::Start(uint32_t periodMs, std::function<void()> tick) {
    Stop();
    tick_ = std::move(tick);
    period_ = std::max<uint32_t>(periodMs, 1);
    running_ = true;
    if (ManualTimers* manual = ManualTimers::Current()) {
        manualOwner_ = manual;
        manualElapsed_ = 0;
        manual->Add(this);
        return;
    }
    stopping_ = false;
    thread_ = std::thread([this] { Run(); });
}

void PeriodicTimer::Stop() {
    if (!running_) return;
    if (manualOwner_ != nullptr) {
        manualOwner_->Remove(this);
        manualOwner_ = nullptr;
    } else if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        stopSignal_.notify_all();
        thread_.join();
    }
    running_ = false;
}

void PeriodicTimer::Run() {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::milliseconds(period_);
    auto deadline = Clock::now() + period;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (stopSignal_.wait_until(lock, deadline, [this] { return stopping_; })) break;
        lock.unlock();
        tick_();
        // Counted from the last deadline, not from now, so a slow tick does not shift the rhythm:
        // with a period of 10, a tick due at 100 that ends at 125 is followed at once by the one
        // due at 110.
        deadline += period;
        auto now = Clock::now();
        if (now - deadline > period * kMaxCatchUpMs) deadline = now;
        lock.lock();
    }
}

ManualTimers::ManualTimers() : previous_(g_manual) {
    g_manual = this;
}

ManualTimers::~ManualTimers() {
    for (PeriodicTimer* timer : timers_) {
        // Cuts the tie, so that a later Stop returns early instead of calling into this destroyed
        // object.
        timer->manualOwner_ = nullptr;
        timer->running_ = false;
    }
    g_manual = previous_;
}

ManualTimers* ManualTimers::Current() {
    return g_manual;
}

void ManualTimers::Add(PeriodicTimer* timer) {
    timers_.push_back(timer);
}

void ManualTimers::Remove(PeriodicTimer* timer) {
    std::erase(timers_, timer);
}

int ManualTimers::running() const {
    return int(timers_.size());
}

void ManualTimers::Advance(uint32_t ms) {
    for (uint32_t i = 0; i < ms; ++i) {
        // A copy, since a tick may start or stop timers; the lookup below skips those stopped
        // meanwhile. Single milliseconds interleave the timers: periods 2 and 3 over 6 ms tick at
        // 2, 3, 4 and both at 6.
        std::vector<PeriodicTimer*> timers = timers_;
        for (PeriodicTimer* timer : timers) {
            if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
            if (++timer->manualElapsed_ < timer->period_) continue;
            timer->manualElapsed_ = 0;
            timer->tick_();
        }
    }
}

}  // namespace platform
