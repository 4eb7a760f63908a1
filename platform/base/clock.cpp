/*
 * Reads and sleeps on the steady system clock, or on a counter that moves only through sleeps and
 * explicit advances. Atomics hold the shared state.
 */
#include "platform/base/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace platform {
namespace {

std::atomic<bool> g_virtual{false};
std::atomic<uint32_t> g_virtualNow{0};
std::atomic<uint32_t> g_oversleep{0};

}  // namespace

uint32_t TickCount() {
    if (g_virtual.load(std::memory_order_relaxed)) return g_virtualNow.load();
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Keeps the low 32 bits, so the count wraps after about 49.7 days.
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SleepMs(uint32_t ms) {
    if (g_virtual.load(std::memory_order_relaxed)) {
        // The extra delay is used up once: with 3 pending, two sleeps of 10 add 13 and then 10.
        g_virtualNow.fetch_add(ms + g_oversleep.exchange(0));
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void UseVirtualClock(uint32_t start) {
    g_virtualNow.store(start);
    g_oversleep.store(0);
    g_virtual.store(true);
}

void UseRealClock() {
    g_virtual.store(false);
}

bool IsVirtualClock() {
    return g_virtual.load();
}

void AdvanceVirtualClock(uint32_t ms) {
    g_virtualNow.fetch_add(ms);
}

void OversleepVirtualClock(uint32_t ms) {
    g_oversleep.store(ms);
}

}  // namespace platform
