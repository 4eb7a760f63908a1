// The millisecond clock and sleep, real or virtual.  On the virtual clock a
// sleep advances the time at once, so paced code runs at full speed in tests.
#pragma once

#include <cstdint>

namespace platform {

uint32_t TickCount();  // milliseconds, wraps like the system tick count
void SleepMs(uint32_t ms);

void UseVirtualClock(uint32_t start = 0);
void UseRealClock();
bool IsVirtualClock();
void AdvanceVirtualClock(uint32_t ms);
// The next sleep on the virtual clock wakes `ms` late, as a real sleep may.
void OversleepVirtualClock(uint32_t ms);

}  // namespace platform
