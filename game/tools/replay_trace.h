// One line of the replay trace a frame: the running scene, the play state,
// the player's state, position and speeds, the counters and flags of the
// world, the milda and the scroll position, tab-separated.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The column names, tab-separated.
std::string TraceHeader();
// The line after frame `frame` (doubles with %.17g).
std::string TraceLine(uint32_t frame);

// The names of the constants, "?" plus the number for a value without one.
std::string PlayStateName(int32_t playState);
std::string PlayerStateName(uint8_t state);
std::string MildaModeName(uint8_t mode);
// The class name of the current scene, "none" when there is none.
std::string_view CurrentSceneName();
