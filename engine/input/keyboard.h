// The keyboard, required by the game.  Poll reads the key state as SDL holds
// it after the last event pump, so the main loop pumps SDL events before the
// scenes poll (it does once a pass).
#pragma once

#include <memory>

#include "engine/input/input_device.h"
#include "platform/input/keyboard_device.h"

class Keyboard : public InputDevice {
public:
    // Clears the state, installs the default keys; 0 with a message box when
    // the keyboard cannot be opened.
    int Init();
    void Release();
    // 1, or 0 with a message box when the state cannot be read.
    int Poll();

    // The key state of the last successful poll (0x80: held).
    const platform::KeyState& state() const { return state_; }

private:
    std::unique_ptr<platform::KeyboardDevice> device_;
    platform::KeyState state_{};
};

extern Keyboard g_keyboard;
