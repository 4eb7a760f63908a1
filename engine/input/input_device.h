// The state of an input device reduced to eight buttons: held now, pressed
// and released in the last poll.  Play records store the same three bytes.
#pragma once

#include <cstdint>

inline constexpr uint8_t KEY_UP = 0x01;
inline constexpr uint8_t KEY_DOWN = 0x02;
inline constexpr uint8_t KEY_LEFT = 0x04;
inline constexpr uint8_t KEY_RIGHT = 0x08;
inline constexpr uint8_t KEY_A = 0x10;  // the milda
inline constexpr uint8_t KEY_B = 0x20;
inline constexpr uint8_t KEY_C = 0x40;  // jump
inline constexpr uint8_t KEY_D = 0x80;  // pause

struct InputDevice {
    uint8_t now = 0;       // held at the last poll
    uint8_t pressed = 0;   // went down at the last poll
    uint8_t released = 0;  // went up at the last poll

    // Takes the buttons held now and works out what changed.
    void Update(uint8_t held) {
        uint8_t changed = now ^ held;
        pressed = changed & held;
        released = changed & now;
        now = held;
    }
    void Clear() { now = pressed = released = 0; }
};
