// One joystick: two axes scaled to -1000 .. 1000 and 32 button bytes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/input/keyboard_device.h"

namespace platform {

inline constexpr int kJoystickButtons = 32;
inline constexpr int32_t kAxisMin = -1000;
inline constexpr int32_t kAxisMax = 1000;

struct JoystickState {
    int32_t x = 0;
    int32_t y = 0;
    std::array<uint8_t, kJoystickButtons> buttons{};  // 0x80 when held
};

class JoystickDevice {
public:
    virtual ~JoystickDevice() = default;
    virtual DeviceRead Read(JoystickState& state) = 0;
    virtual bool Acquire() = 0;
};

// Index of the first attached joystick, or -1 when there is none.
int FindJoystick();
// Null when the joystick cannot be opened.
std::unique_ptr<JoystickDevice> OpenJoystick(int index);

// SDL's axis value (-32768 .. 32767) on the range -1000 .. 1000.
int32_t ScaleAxis(int16_t raw);

}  // namespace platform
