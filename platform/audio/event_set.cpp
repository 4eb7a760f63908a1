/*
 * Keeps the events as bits of one word under a mutex, so setting an event twice before it is taken
 * counts once.
 */
#include "platform/audio/event_set.h"

#include <bit>

namespace platform {

void EventSet::Set(int index) {
    if (index < 0 || index >= kMaxEvents) return;
    {
        std::lock_guard lock(mutex_);
        bits_ |= uint32_t(1) << index;
    }
    changed_.notify_all();
}

int EventSet::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return bits_ != 0; });
    int index = std::countr_zero(bits_);
    // Clears the lowest set bit: 0b1100 gives index 2 and leaves 0b1000 for the next call.
    bits_ &= bits_ - 1;
    return index;
}

std::optional<int> EventSet::TryTake() {
    std::lock_guard lock(mutex_);
    if (bits_ == 0) return std::nullopt;
    int index = std::countr_zero(bits_);
    bits_ &= bits_ - 1;
    return index;
}

void EventSet::Clear() {
    std::lock_guard lock(mutex_);
    bits_ = 0;
}

}  // namespace platform
