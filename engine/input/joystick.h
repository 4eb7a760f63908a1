// The first attached joystick, optional: without one Poll succeeds and
// leaves the bytes 0.  Directions come from the X and Y axes with a dead zone
// of +-500 on -1000 .. 1000.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/input/input_device.h"
#include "platform/input/joystick_device.h"

inline constexpr int32_t kJoystickDeadZone = 500;

class Joystick : public InputDevice {
public:
    // 1 with a joystick ready; 0 when none is attached or its set-up failed
    // (the game then goes on without one).
    int Init();
    void Release();
    int Poll();

private:
    std::unique_ptr<platform::JoystickDevice> device_;
};

extern Joystick g_joystick;
extern uint8_t JoystickPresent;  // an attached joystick was found and set up
