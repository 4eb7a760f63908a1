/*
 * Reads the whole key state and reduces it, through `KeyMap`, to the eight button bits. Init
 * restores the default keys, so configured ones must be installed after it. In contrast to the
 * joystick, a missing device makes Poll fail.
 */
#include "engine/input/keyboard.h"

#include "engine/base/error.h"
#include "engine/input/key_map.h"

Keyboard g_keyboard;
KeyMapTable KeyMap{kDefaultKeys, kDefaultButtons};

int Keyboard::Init() {
    Clear();
    state_.fill(0);
    KeyMap.keys = kDefaultKeys;
    device_ = platform::OpenKeyboard();
    if (!device_) {
        ErrorBox(-1, "DirectInputの生成に失敗");
        return 0;
    }
    if (!device_->Acquire()) {
        ErrorBox(-1, "キーボードの入力開始に失敗");
        device_.reset();
        return 0;
    }
    return 1;
}

void Keyboard::Release() {
    device_.reset();
}

int Keyboard::Poll() {
    if (!device_) {
        ErrorBox(-1, "キーボードの状態の取得に失敗");
        return 0;
    }
    switch (device_->Read(state_)) {
        case platform::DeviceRead::kOk:
            break;
        case platform::DeviceRead::kLost:
            // The state of this poll is unknown: every button counts as up.
            device_->Acquire();
            // Emptied as well, so that state() shows no key held; Update(0) then reports held
            // buttons as released.
            state_.fill(0);
            Update(0);
            return 1;
        case platform::DeviceRead::kFailed:
            ErrorBox(-1, "キーボードの状態の取得に失敗");
            return 0;
    }
    uint8_t held = 0;
    for (int i = 0; i < 8; ++i) {
        uint32_t code = KeyMap.keys[i];
        // Entry 2 is code 203 by default and sets 1 << 2 = 0x04, KEY_LEFT.
        if (code < platform::kKeyStateSize && state_[code] > 127) held |= uint8_t(1 << i);
    }
    Update(held);
    return 1;
}
