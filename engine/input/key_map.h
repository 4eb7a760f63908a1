// The keys and joystick buttons of the eight buttons.  The keyboard's and the
// joystick's initialisation install the defaults; LoadConfig then puts the
// configured values of "config.bin" in place.
#pragma once

#include <array>
#include <cstdint>

struct KeyMapTable {
    // DirectInput key codes of up, down, left, right, KEY_A, KEY_B, KEY_C,
    // KEY_D: entry i is the key of button bit (1 << i).  Codes of 256 and
    // above are unassigned.
    std::array<uint32_t, 8> keys;
    // Joystick buttons of KEY_A .. KEY_D; numbers of 32 and above are
    // unassigned.
    std::array<uint32_t, 4> buttons;
};

extern KeyMapTable KeyMap;

// Up 200, down 208, left 203, right 205 (the cursor keys); Z, X, C, V.
inline constexpr std::array<uint32_t, 8> kDefaultKeys = {200, 208, 203, 205, 44, 45, 46, 47};
inline constexpr std::array<uint32_t, 4> kDefaultButtons = {0, 1, 2, 3};
