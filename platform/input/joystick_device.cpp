/*
 * Finds, opens and polls a joystick through SDL, or hands the request to the current ScriptedInput
 * when there is one. Each open SdlJoystick keeps its own reference on SDL's joystick subsystem,
 * taken in OpenJoystick and given back in the destructor.
 */
#include "platform/input/joystick_device.h"

#include <SDL.h>

#include "platform/input/scripted_input.h"

namespace platform {

namespace {

class SdlJoystick : public JoystickDevice {
public:
    explicit SdlJoystick(SDL_Joystick* joystick) : joystick_(joystick) {}
    // The joystick is closed while the subsystem is still running; the order matters.
    ~SdlJoystick() override {
        SDL_JoystickClose(joystick_);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    DeviceRead Read(JoystickState& state) override {
        SDL_JoystickUpdate();
        if (!SDL_JoystickGetAttached(joystick_)) return DeviceRead::kLost;
        int axes = SDL_JoystickNumAxes(joystick_);
        // A missing axis reads as 0, the centre.
        state.x = axes > 0 ? ScaleAxis(SDL_JoystickGetAxis(joystick_, 0)) : 0;
        state.y = axes > 1 ? ScaleAxis(SDL_JoystickGetAxis(joystick_, 1)) : 0;
        int buttons = SDL_JoystickNumButtons(joystick_);
        for (int i = 0; i < kJoystickButtons; ++i) {
            state.buttons[i] = (i < buttons && SDL_JoystickGetButton(joystick_, i)) ? 0x80 : 0;
        }
        return DeviceRead::kOk;
    }
    bool Acquire() override { return SDL_JoystickGetAttached(joystick_); }

private:
    SDL_Joystick* joystick_;
};

}  // namespace

int32_t ScaleAxis(int16_t raw) {
    // -32768 .. 32767 onto -1000 .. 1000, rounded, 0 staying 0.
    int32_t shifted = int32_t(raw) + 32768;
    // Adding 32767, half the divisor, rounds to nearest. Raw 0 gives 65568767 / 65535 = 1000, so
    // 0; -32768 gives 0 - 1000, and 32767 gives 2000 - 1000. The largest product fits in 32 bits.
    return (shifted * 2000 + 32767) / 65535 - 1000;
}

int FindJoystick() {
    if (ScriptedInput* scripted = ScriptedInput::Current()) return scripted->FindJoystickDevice();
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return -1;
    int found = -1;
    int count = SDL_NumJoysticks();
    for (int i = 0; i < count && found < 0; ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) >= 0) found = i;
    }
    // Balances the start above; OpenJoystick starts the subsystem again for itself.
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    return found;
}

std::unique_ptr<JoystickDevice> OpenJoystick(int index) {
    if (ScriptedInput* scripted = ScriptedInput::Current()) {
        return scripted->OpenJoystickDevice(index);
    }
    if (index < 0 || SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return nullptr;
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    if (joystick == nullptr) {
        // No SdlJoystick exists to give the reference back, so it is done here.
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        return nullptr;
    }
    return std::make_unique<SdlJoystick>(joystick);
}

}  // namespace platform
