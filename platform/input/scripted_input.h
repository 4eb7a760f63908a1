// A keyboard and a joystick driven by the program itself, for tests: while a
// ScriptedInput lives, OpenKeyboard, FindJoystick and OpenJoystick use it
// instead of the system devices.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/input/joystick_device.h"
#include "platform/input/keyboard_device.h"

namespace platform {

class ScriptedInput {
public:
    ScriptedInput();
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // The innermost living ScriptedInput, or null.
    static ScriptedInput* Current();

    void SetKey(uint8_t code, bool down) { keys_[code] = down ? 0x80 : 0; }
    void ReleaseAllKeys() { keys_.fill(0); }
    // The next keyboard read gives this result once (kLost, kFailed).
    void FailNextKeyboardRead(DeviceRead result) { nextKeyboardRead_ = result; }
    void FailKeyboardOpen(bool fail) { failKeyboardOpen_ = fail; }

    void AttachJoystick(bool attached) { joystickAttached_ = attached; }
    void FailJoystickOpen(bool fail) { failJoystickOpen_ = fail; }
    void SetAxes(int32_t x, int32_t y) { joystick_.x = x, joystick_.y = y; }
    void SetButton(int button, bool down) { joystick_.buttons.at(button) = down ? 0x80 : 0; }
    void FailNextJoystickRead(DeviceRead result) { nextJoystickRead_ = result; }

    int acquireCount() const { return acquireCount_; }

    // Used by OpenKeyboard, FindJoystick and OpenJoystick.
    std::unique_ptr<KeyboardDevice> OpenKeyboardDevice();
    int FindJoystickDevice() const { return joystickAttached_ ? 0 : -1; }
    std::unique_ptr<JoystickDevice> OpenJoystickDevice(int index);

private:
    class Keyboard;
    class Joystick;

    KeyState keys_{};
    DeviceRead nextKeyboardRead_ = DeviceRead::kOk;
    bool failKeyboardOpen_ = false;
    bool joystickAttached_ = false;
    bool failJoystickOpen_ = false;
    JoystickState joystick_;
    DeviceRead nextJoystickRead_ = DeviceRead::kOk;
    int acquireCount_ = 0;
    ScriptedInput* previous_;
};

}  // namespace platform
