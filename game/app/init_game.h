// The play globals and the engine's input and lists, set up once at start.
#pragma once

// 1, or 0 when the keyboard cannot be set up (the joystick is optional).
int InitGame();
