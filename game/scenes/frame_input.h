// The devices' input of one frame for the playing scenes: the keyboard and,
// when one is present, the joystick, OR-ed together.
#pragma once

#include <cstdint>

struct FrameInput {
    uint8_t held = 0, pressed = 0, released = 0;
};

// Polls the devices; false when a poll failed (the frame's input is lost).
bool PollFrameInput(FrameInput& input);

// A Ctrl key is down as of the last poll of the keyboard.
bool CtrlKeyHeld();
