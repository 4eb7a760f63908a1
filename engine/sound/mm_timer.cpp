/*
 * Runs a callback at a period clamped to the timer's limits; ids skip 0 on wraparound because 0
 * marks a stopped timer.
 */
#include "engine/sound/mm_timer.h"

#include <algorithm>

namespace {
uint32_t g_nextTimerId = 1;
}

void MmTimer::Start(uint32_t periodMs, std::function<void()> callback) {
    Stop();
    if (!callback) callback = [this] { TimerProc(this); };
    timer_.Start(std::clamp(periodMs, periodMin, periodMax), std::move(callback));
    timerId = g_nextTimerId++;
    if (g_nextTimerId == 0) g_nextTimerId = 1;
}

void MmTimer::Stop() {
    timer_.Stop();
    timerId = 0;
}
