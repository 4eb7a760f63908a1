// The game window's message handling: activation, closing and the keys
// Escape, Space and F2; and the quit message that ends the main loop.
#pragma once

#include <cstdint>

#include "platform/video/display.h"

// Nonzero while the application is active; scene frames run only then.
extern uint32_t g_active;

// The main loop leaves once every waiting message has been handled.
void PostQuitMessage(int code);
bool QuitPosted();
int QuitCode();
// Back to the state at start: no quit posted, not active.
void ResetMessageState();

void WndProc(const platform::WindowEvent& event);
