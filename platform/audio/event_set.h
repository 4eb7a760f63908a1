// A small group of automatic-reset events that one thread waits on at once:
// a wait takes the lowest-numbered event that is set and clears it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

namespace platform {

class EventSet {
public:
    static constexpr int kMaxEvents = 32;

    void Set(int index);
    // Blocks until an event is set; returns its index.
    int Wait();
    // The lowest set event without waiting, or nullopt.
    std::optional<int> TryTake();
    void Clear();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    uint32_t bits_ = 0;
};

}  // namespace platform
