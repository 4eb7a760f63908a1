/*
 * Merges one frame's keyboard and joystick bits into a single set; the Ctrl query reads the
 * keyboard state left by the last poll.
 */
#include "game/scenes/frame_input.h"

#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "formats/dik_codes.h"

bool PollFrameInput(FrameInput& input) {
    if (!g_keyboard.Poll()) return false;
    if (JoystickPresent && !g_joystick.Poll()) return false;
    // A failed poll has returned by now, leaving the caller's bytes as they were.
    input.held = g_keyboard.now;
    input.pressed = g_keyboard.pressed;
    input.released = g_keyboard.released;
    if (JoystickPresent) {
        input.held |= g_joystick.now;
        input.pressed |= g_joystick.pressed;
        input.released |= g_joystick.released;
    }
    return true;
}

bool CtrlKeyHeld() {
    const platform::KeyState& keys = g_keyboard.state();
    return (keys[dik::kLeftControl] & 0x80) || (keys[dik::kRightControl] & 0x80);
}
