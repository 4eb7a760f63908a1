// The display: a window (client area of the game's size, shown scaled by a
// whole factor), the whole screen (scaled and letter-boxed), or headless (no
// window, nothing drawn: tests and benchmarks).  It owns the primary surface,
// the picture the window shows, and shows it through the palette attached to
// that surface.  The desktop it runs on is emulated as a 256-colour desktop.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/video/palette.h"
#include "platform/video/surface.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

enum class DisplayMode : uint8_t { kHeadless, kWindowed, kFullScreen };

struct DisplayConfig {
    std::string title;  // window title (UTF-8)
    DisplayMode mode = DisplayMode::kWindowed;
    int32_t width = 320;  // client area in game pixels
    int32_t height = 240;
    int32_t scale = 0;       // windowed: 0 picks the largest whole factor that fits
    bool hideCursor = true;  // over the window
};

// What the window reports, in the order it happened.
enum class WindowEventType : uint8_t {
    kKeyDown,
    kKeyUp,
    kActivate,  // `active` tells whether the application is now active
    kClose,     // the user closed the window (or PostClose)
};

// Windows virtual-key codes of the keys the programs look at.
enum : int32_t {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_PAUSE = 0x13,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,  // VK_F1 + n - 1 for Fn, up to F12
    VK_F2 = 0x71,
};

struct WindowEvent {
    WindowEventType type = WindowEventType::kKeyDown;
    int32_t virtualKey = 0;  // Windows virtual-key code, 0 when the key has none
    int32_t scancode = 0;    // SDL scancode (platform::KeyCodeOfScancode gives the key code)
    bool repeat = false;     // a key held down repeating
    bool active = false;     // kActivate
};

// The desktop as the programs see it.
struct DesktopInfo {
    int32_t bitsPerPixel = 8;
    int32_t width = 0;
    int32_t height = 0;
};
DesktopInfo Desktop();
// Tests set another depth to see the start-up refused; 8 is the default.
void SetDesktopBitsPerPixel(int32_t bits);

// Where a width x height picture goes in an output of that size: scaled by
// the largest whole factor that fits (at least 1) and centred, the rest black.
Rect LetterBox(int32_t outputWidth, int32_t outputHeight, int32_t width, int32_t height);

class Display {
public:
    // Null when the window cannot be made (the reason goes to standard error).
    static std::unique_ptr<Display> Open(const DisplayConfig& config);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    DisplayMode mode() const { return config_.mode; }
    bool headless() const { return config_.mode == DisplayMode::kHeadless; }
    int32_t width() const { return config_.width; }
    int32_t height() const { return config_.height; }
    int32_t scale() const { return scale_; }  // window pixels per game pixel

    // What the window shows; the palette attached to it gives the colours.
    const std::shared_ptr<Surface>& primary() const { return primary_; }

    // Shows the primary surface.  Waits for the vertical blank first when
    // asked.  Headless: counts the frame and draws nothing.
    SurfaceResult Present(bool waitVerticalBlank = false);
    uint32_t presentCount() const { return presentCount_; }

    // The colours of the last frame shown (0xAARRGGBB, width x height); empty
    // while headless or before the first frame.
    const std::vector<uint32_t>& lastFrame() const { return frame_; }

    // The next event, false when none is waiting (never blocks).  Headless,
    // a SIGTERM or SIGINT received since the last poll comes as a close.
    bool PollEvent(WindowEvent& event);
    // Queues an event as if it came from the window (tests; Escape posting a close).
    void PostEvent(const WindowEvent& event) { queue_.push_back(event); }
    void PostClose() { PostEvent({WindowEventType::kClose}); }

    void SetTitle(const std::string& title);
    void SetCursorVisible(bool visible);

    SDL_Window* window() const { return window_; }

private:
    explicit Display(const DisplayConfig& config);
    bool OpenWindow();
    void Translate(const void* sdlEvent);
    // Puts the texture on the window, letter-boxed in its real output size.
    void Show();

    DisplayConfig config_;
    int32_t scale_ = 1;
    std::shared_ptr<Surface> primary_;
    std::vector<uint32_t> frame_;
    std::deque<WindowEvent> queue_;
    uint32_t presentCount_ = 0;
    bool videoStarted_ = false;
    bool catchesSignals_ = false;  // headless: SIGTERM and SIGINT become a close
    int vsync_ = -1;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace platform
