/*
 * Turns window events into the state the main loop reads: g_active decides whether a frame runs,
 * and the quit flag ends the loop once no event is waiting. A close event posts the quit; Escape
 * only asks the window to close.
 */
#include "game/app/window_proc.h"

#include "engine/video/screen.h"
#include "world/play_globals.h"

uint32_t g_active = 0;

namespace {

bool g_quitPosted = false;
int g_quitCode = 0;

void OnKeyDown(int32_t virtualKey) {
    switch (virtualKey) {
        case platform::VK_ESCAPE:
            if (MainWindow) MainWindow->PostClose();
            // Frames stop at once, without waiting for the close event to be handled.
            g_active = 0;
            break;
        case platform::VK_SPACE:
            // SaveKeyView writes this switch to the profile when the main loop has ended.
            g_keyViewOn = !g_keyViewOn;
            break;
        case platform::VK_F2:
            SaveScreenshot(nullptr);
            break;
        default:
            break;
    }
}

}  // namespace

void PostQuitMessage(int code) {
    g_quitPosted = true;
    g_quitCode = code;
}

bool QuitPosted() {
    return g_quitPosted;
}

int QuitCode() {
    return g_quitCode;
}

// GameMain calls this first, so a quit posted in an earlier run does not end the next one.
void ResetMessageState() {
    g_quitPosted = false;
    g_quitCode = 0;
    g_active = 0;
}

void WndProc(const platform::WindowEvent& event) {
    switch (event.type) {
        case platform::WindowEventType::kClose:
            g_active = 0;
            if (g_screenSettings.windowed)
                CheckColorDepth(static_cast<int32_t>(ScreenBitsPerPixel));
            PostQuitMessage(0);
            break;
        case platform::WindowEventType::kActivate:
            g_active = event.active ? 1 : 0;
            // Set on activation only; losing the focus leaves the palette alone.
            if (g_active) SetPalette();
            break;
        case platform::WindowEventType::kKeyDown:
            OnKeyDown(event.virtualKey);
            break;
        case platform::WindowEventType::kKeyUp:
            break;
    }
}
