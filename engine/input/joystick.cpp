/*
 * Turns the axes and four mapped buttons of an optional joystick into the button byte that
 * InputDevice::Update compares with the last poll. Init must run before configured buttons are put
 * into `KeyMap`, because it restores the defaults. After a failed Init there is no device, and
 * Poll succeeds without touching the bytes.
 */
#include "engine/input/joystick.h"

#include "engine/base/error.h"
#include "engine/input/key_map.h"

Joystick g_joystick;
uint8_t JoystickPresent = 0;

int Joystick::Init() {
    Clear();
    KeyMap.buttons = kDefaultButtons;
    device_.reset();
    int index = platform::FindJoystick();
    JoystickPresent = index >= 0 ? 1 : 0;
    if (index < 0) return 0;
    device_ = platform::OpenJoystick(index);
    if (!device_) {
        ErrorBox(-1, "ジョイスティックデバイスの取得に失敗");
        JoystickPresent = 0;
        return 0;
    }
    if (!device_->Acquire()) {
        ErrorBox(-1, "ジョイスティックの入力開始に失敗");
        device_.reset();
        JoystickPresent = 0;
        return 0;
    }
    return 1;
}

void Joystick::Release() {
    device_.reset();
    JoystickPresent = 0;
}

int Joystick::Poll() {
    if (!device_) return 1;
    platform::JoystickState state;
    switch (device_->Read(state)) {
        case platform::DeviceRead::kOk:
            break;
        case platform::DeviceRead::kLost:
            // Unplugged or taken away: every button counts as up this poll.
            device_->Acquire();
            // Update rather than Clear, so buttons held until now are reported as released.
            Update(0);
            return 1;
        case platform::DeviceRead::kFailed:
            ErrorBox(-1, "ジョイスティックの状態の取得に失敗");
            return 0;
    }
    uint8_t held = 0;
    // Strict comparisons: exactly 500 either way still counts as centred.
    if (state.y < -kJoystickDeadZone) held |= KEY_UP;
    if (state.y > kJoystickDeadZone) held |= KEY_DOWN;
    if (state.x < -kJoystickDeadZone) held |= KEY_LEFT;
    if (state.x > kJoystickDeadZone) held |= KEY_RIGHT;
    for (int i = 0; i < 4; ++i) {
        uint32_t button = KeyMap.buttons[i];
        // The range test comes first, so an unassigned number never indexes the array. Entry 2
        // sets 0x10 << 2 = 0x40, KEY_C.
        if (button < platform::kJoystickButtons && state.buttons[button] > 127) {
            held |= uint8_t(KEY_A << i);
        }
    }
    Update(held);
    return 1;
}
