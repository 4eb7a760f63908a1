// The keyboard as the 256-byte state of DirectInput key codes.
//
// The system keyboard reads SDL's key state as it stands after the last event
// pump: the main loop's SDL_PollEvent (or SDL_PumpEvents) must run before a
// read, as it does once a pass.  A key is held when its byte has the high bit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace platform {

inline constexpr int kKeyStateSize = 256;
using KeyState = std::array<uint8_t, kKeyStateSize>;

enum class DeviceRead {
    kOk,
    kLost,    // input was taken away; acquire again (the state is not valid)
    kFailed,  // any other failure
};

class KeyboardDevice {
public:
    virtual ~KeyboardDevice() = default;
    virtual DeviceRead Read(KeyState& state) = 0;
    virtual bool Acquire() = 0;
};

// The system keyboard (or the scripted one while a ScriptedInput lives);
// null when the input service cannot be started.
std::unique_ptr<KeyboardDevice> OpenKeyboard();

// The DirectInput key code of an SDL scancode (0 for a key without one).
// The number-pad keys have codes apart from the cursor block.
uint8_t KeyCodeOfScancode(int sdlScancode);

}  // namespace platform
